#include "engine/Engine.h"

#include <stdexcept>
#include <thread>

#include "engine/Fleet.h"
#include "engine/LayoutSampler.h"
#include "engine/LearnedLayoutSampler.h"
#include "engine/Random.h"
#include "engine/ShotScoring.h"
#include "game/ScreenState.h"

static_assert(std::atomic<ShotPoint>::is_always_lock_free, "shot must be published without a lock");

namespace {

using namespace element;

// The game events: the first one on screen is clicked and ends Decide.
constexpr int kLastEvent = kPlayAgain;

// Unlike IsShown, a string too short for the position is refused: Decide
// and the search need every position they read.
bool Shown(const std::string& state, int position)
{
    if (position >= static_cast<int>(state.size())) {
        throw std::invalid_argument("screen state too short: position " + std::to_string(position) + " missing");
    }
    return state[position] == kShown;
}

ShotPoint PointOf(const square& cell)
{
    return ShotPoint{cell.x, cell.y};
}

} // namespace

Engine::Engine()
{
    ClearShot();
}

Engine::~Engine()
{
    // The search thread works on this object; let it stop before it goes.
    // It polls the flag between draws, so this takes moments.
    abortSearch.store(true);
    while (searching.load(std::memory_order_acquire)) {
        std::this_thread::yield();
    }
}

void Engine::ClearShot()
{
    shot.store(ShotPoint{}, std::memory_order_release);
}

std::vector<int32_t> Engine::Decide(const std::string& state)
{
    const bool idle = !searching.load(std::memory_order_acquire);
    if (idle) {
        engineState = state;
        engineBoard = screenBoard;
        engineLearned = learned;
    }
    const bool changed = startState != engineState || BoardsDiffer(engineBoard, startBoard);
    if (BoardsDiffer(screenBoard, startBoard) || startState != state) {
        abortSearch.store(true);
        if (!idle) {
            // The running search stops without a shot. Forget the position it
            // was started for: should the screen come back to it (a banner for
            // one tick, a lamp misread once), that position must be searched
            // again, or the turn would pass with nothing to fire.
            startState.clear();
            startBoard.clear();
        }
    }
    if (screenCompared) {
        screenCompared();
    }

    for (int p = 0; p <= kLastEvent; ++p) {
        if (Shown(state, p)) {
            startState.clear();
            return {ClickAction(p)};
        }
    }
    if (!Shown(state, kWeaponBanner)) {
        for (int p = kFirstWeapon; p <= kLastWeapon; ++p) {
            if (Shown(state, p)) {
                return {ClickAction(kWeaponSelect)};
            }
        }
    }
    if (Shown(state, kFleetButton)) {
        if (Shown(state, kShipsButton)) {
            return {ClickAction(kFleetButton), ClickAction(kShipsButton)};
        }
        return {ClickAction(kFleetButton)};
    }

    if (!(Shown(engineState, kTurnLampFirstShade) && Shown(engineState, kTurnLampSecondShade))) {
        return {};
    }
    bool started = false;
    if (!searching.load(std::memory_order_acquire) && changed) {
        // The search reads up to the last weapon position: refuse a short
        // string here, on the caller's thread, rather than on the search's.
        Shown(engineState, kLastWeapon);
        startState = engineState;
        startBoard = engineBoard;
        shotState = engineState;
        shotBoard = engineBoard;
        ClearShot();
        abortSearch.store(false);
        searching.store(true, std::memory_order_release);
        started = true;
        try {
            if (threadStarting) {
                threadStarting();
            }
            std::thread(SearchThread, this).detach();
        } catch (...) {
            // No thread (out of resources): no search ran, so the position
            // is forgotten and the next call tries again.
            startState.clear();
            startBoard.clear();
            searching.store(false, std::memory_order_release);
        }
    }
    // The call that starts a search never fires, even when the new search is
    // quick enough to have published its shot already: the fire code comes
    // from a later call. A search may finish at any moment of this call, so
    // its shot goes out only while the position it was computed for is still
    // the one on screen; otherwise it could fall on a cell fired at since.
    if (!started && shot.load(std::memory_order_acquire).IsCell() && shotState == state &&
        !BoardsDiffer(shotBoard, screenBoard)) {
        return {kFireAction};
    }
    return {};
}

ShotPoint Engine::FindShot()
{
    if (engineBoard.empty()) {
        return ShotPoint{};
    }
    return Search(engineBoard);
}

ShotPoint Engine::Search(const Board& board, SearchReport* report)
{
    Shown(engineState, kLastWeapon); // refuses a string without every position read below
    std::vector<int> afloat;
    for (const FleetShip& ship : kFleet) {
        if (Shown(engineState, ship.statePosition)) {
            afloat.push_back(ship.length);
        }
    }
    const ScoringRules rules = ScoringRules::For(engineState, engineBoard);

    SeedRandom(clock.calendarSeconds());
    const SearchTimer timer(clock.tickCount, kSearchBudgetMs);
    if (board.size() != static_cast<size_t>(kBoardCells)) {
        return ShotPoint{};
    }

    RandomSequence random = RandomSequence::OfThisThread();
    const LayoutRules layoutRules = LayoutRules::FromBoard(board, std::move(afloat));
    SampleTally tally;
    if (engineLearned) {
        tally = LearnedLayoutSampler(layoutRules, *engineLearned, abortSearch, timer).Run(random, kSearchSamples);
    } else {
        tally = LayoutSampler(layoutRules, abortSearch, timer).Run(random, kSearchSamples);
    }
    if (report) {
        report->samples = tally.samples;
        report->draws = tally.draws;
        report->aborted = tally.aborted;
        report->outOfTime = tally.outOfTime;
    }
    ShotPoint answer;
    if (!tally.aborted) {
        int chosen = ChooseScoredCell(tally.counts, rules);
        if (chosen >= 0) {
            answer = PointOf(board[chosen]);
        } else {
            // Nothing scored: any cell not yet fired at.
            std::vector<int> untouched;
            for (int i = 0; i < kBoardCells; ++i) {
                if (board[i].IsUntouched()) {
                    untouched.push_back(i);
                }
            }
            if (!untouched.empty()) {
                answer = PointOf(board[untouched[random.Next() % untouched.size()]]);
            }
        }
    }
    random.StoreAsThisThread();
    return answer;
}

void SearchThread(Engine* engine)
{
    ShotPoint found;
    try {
        found = engine->FindShot();
    } catch (...) {
        // Decide refuses the states the search cannot read; nothing else throws.
    }
    engine->shot.store(found, std::memory_order_release);
    engine->searching.store(false, std::memory_order_release);
}
