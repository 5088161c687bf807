#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Board.h"
#include "engine/EngineClock.h"
#include "engine/LearnedDraws.h"
#include "engine/ShotPoint.h"
#include "game/Actions.h"

// Time budget of one search, in ticks of EngineClock::tickCount.
constexpr uint32_t kSearchBudgetMs = 2000;
// Most layouts one search counts.
constexpr int kSearchSamples = 500;

// What one search did, for benchmarks and tests.
struct SearchReport {
    int samples = 0;       // layouts counted
    int64_t draws = 0;     // placement draws (r, c, o) made
    bool aborted = false;  // stopped by abortSearch
    bool outOfTime = false; // stopped by the time budget
};

// Decides the next action from the screen-state string and, on the player's
// turn, finds the cell to fire at with a background Monte-Carlo search over
// random fleet layouts that agree with the grid.
//
// Two threads share the state below without locks. The dialog's thread alone
// calls Decide and writes the inputs (engineState, engineBoard, startState,
// startBoard, shotState, shotBoard, searching := true, abortSearch); the
// search's inputs (engineState, engineBoard) only while searching is false.
// The search thread reads engineState, engineBoard and abortSearch, stores shot
// and then clears searching (release); a thread that sees searching false
// (acquire) sees that shot.
class Engine {
public:
    Engine();
    virtual ~Engine();

    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Action codes for the screen-state string `state` (33 positions, 'X' or
    // '.'): a game button to press, kFireAction when it is the player's turn
    // and a finished search has left a shot for the state and board now on
    // screen (`state`, screenBoard), or nothing. Starts a search when it is the
    // player's turn and the board or the state changed since the last one
    // started; a search stopped because the screen changed counts as no start,
    // so the next turn searches again even when the screen returns to its
    // position. Throws std::invalid_argument when `state` (or the engine's copy
    // of it) is too short for a position it reads.
    std::vector<int32_t> Decide(const std::string& state);

    // shot := (-1, -1).
    void ClearShot();

    // The search over engineBoard, or (-1, -1) when engineBoard is empty.
    ShotPoint FindShot();

    // The cell to fire at on `board`, scored with the flags of engineState and
    // engineBoard; (-1, -1) when aborted or when no cell is left. Throws
    // std::invalid_argument when engineState is shorter than 31 positions.
    ShotPoint Search(const Board& board, SearchReport* report = nullptr);

    std::atomic<ShotPoint> shot;
    std::atomic<bool> searching{false};
    std::atomic<bool> abortSearch{false};
    std::string engineState;
    std::string startState;
    Board screenBoard;
    Board engineBoard;
    Board startBoard;
    // The position the search that leaves `shot` works on: engineState and
    // engineBoard when it started. A shot is fired only while they are on screen.
    std::string shotState;
    Board shotBoard;

    // What was learned of the opponents' fleets, or null for the plain search
    // (learning off, or too few fleets learned: LearnedDrawsFor). The dialog's
    // thread sets `learned`; Decide copies it to engineLearned, which the
    // search reads, while no search runs.
    std::shared_ptr<const LearnedDraws> learned;
    std::shared_ptr<const LearnedDraws> engineLearned;

    // The clocks of the search; change only while no search runs.
    EngineClock clock = EngineClock::Real();

    // Called by Decide, when set, after it has compared the screen with the
    // running search's position and before it hands out a shot; empty in the
    // program. Tests use it to make a search finish at exactly that moment.
    std::function<void()> screenCompared;

    // Called by Decide, when set, just before it starts a search thread;
    // empty in the program. Tests make it throw as a thread that cannot be
    // started does.
    std::function<void()> threadStarting;
};

// Entry of the search thread: FindShot, publish shot, clear searching.
void SearchThread(Engine* engine);
