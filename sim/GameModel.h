#pragma once
// The game as the simulator plays it, free of any window: the lobby and the
// waiting screens, the fleet screen, the battle against a hidden random fleet
// with the opponent firing back between the player's turns, buttons over the
// board and special weapons now and then, the round-won and game-over
// screens, and Play Again. It answers clicks given in page pixels of the
// 848 x 600 game page, moves on with a millisecond clock the caller drives,
// and hands out the situation the scene renderer draws and the events the
// simulator logs.
//
// All randomness comes from one generator with the C runtime's contract,
// seeded from the options, so a seed replays the same games everywhere.

#include "engine/Random.h"
#include "sim/FleetPopulation.h"
#include "sim/GameEvent.h"
#include "sim/ScenePainter.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace sim {

// What the game puts in the player's way besides the battle itself.
enum Disturbance : uint32_t {
    kWaitingScreens = 1u << 0, // lobby, waiting for an opponent, the message box
    kOverlayButtons = 1u << 1, // a button over the board to be pressed before play goes on
    kSpecialWeapons = 1u << 2, // a weapon offered on the shelf, armed with a click, fired with a shot
    kAllDisturbances = kWaitingScreens | kOverlayButtons | kSpecialWeapons,
};

// "all", "none" or a comma-separated list of "waiting", "overlays",
// "weapons"; false for an unknown word.
bool ParseDisturbances(const std::string& text, uint32_t& out);
std::string DisturbanceNames(uint32_t disturbances);

struct GameOptions {
    uint32_t seed = 1;
    int games = 3;   // games offered; after the last, the harbour closes (0: no end)
    int speed = 1;   // 1 (fastest) .. 10: multiplies every delay of the game
    uint32_t disturbances = kAllDisturbances;
    Population population = Population::Uniform; // how the opponent places the fleet
};

enum class Phase { Lobby, Waiting, Message, Fleet, Board, RoundWon, GameOver, Closed };

// The screen kind (1..7) the reader recognises for a phase.
int KindOf(Phase phase);
const char* PhaseName(Phase phase);

enum class ClickTarget { Nothing, Element, Cell };

struct ClickResult {
    ClickTarget target = ClickTarget::Nothing;
    int element = -1; // screen-state position of the element hit
    int cell = -1;    // row * 10 + column of the opponent's grid
    bool legal = false;
    std::string why;  // what a legal click did, or why the click was refused
};

// The log entry of a click: where it landed on screen and on the game page
// (onPage false: outside the page area), the screen kind it landed on, what
// it hit and whether the game took it.
GameEvent ClickLogEntry(int screenX, int screenY, bool onPage, int pageX, int pageY, int kind,
                     const ClickResult& result);

class GameModel {
public:
    static constexpr int kShips = 6;

    explicit GameModel(const GameOptions& options);

    // Shows the first screen; `now` is the clock the later calls continue.
    void Start(uint32_t now);
    // Lets the game's own time pass (waiting screens, the opponent's turn).
    void Update(uint32_t now);
    // A primary click at a page point.
    ClickResult Click(int pageX, int pageY, uint32_t now);

    // What the page shows now.
    GameSituation Situation() const;
    // Grows with every change of what the page shows.
    uint64_t Revision() const { return m_revision; }
    // Events since the last call, oldest first.
    std::vector<GameEvent> TakeEvents();

    Phase CurrentPhase() const { return m_phase; }
    bool PlayersTurn() const { return m_playersTurn; }
    int GamesStarted() const { return m_gamesStarted; }
    int GamesFinished() const { return m_gamesFinished; }
    int Shots() const { return m_shots; }
    // Ship index (0..5, in the fleet's order) on each cell of the hidden fleet, -1 for water.
    const std::array<int, 100>& ShipAt() const { return m_shipAt; }
    const std::array<CellState, 100>& Cells() const { return m_cells; }
    int OverlayShown() const { return m_overlay; }   // 3..6, or -1
    int WeaponOffered() const { return m_weapon; }   // 22..30, or -1
    bool WeaponArmed() const { return m_weaponArmed; }
    // The page rectangle a click on element `position` must land in on this screen.
    PageRect HotArea(int position) const;

private:
    void Show(Phase phase, uint32_t now);
    void StartGame(uint32_t now);
    void PlaceFleet();
    void GiveTurn(bool player, uint32_t now);
    void BeginPlayersTurn();
    ClickResult ClickElement(int position, uint32_t now);
    ClickResult Fire(int cell, uint32_t now);
    // Fires at one cell; 0 miss, 1 hit, 2 sunk, -1 already fired at.
    int Strike(int cell);
    std::vector<int> WeaponArea(int cell) const;
    int CellAt(int pageX, int pageY) const;
    std::vector<int> ElementsShown() const;
    int Random(int range) { return m_random.Next() % range; }
    uint32_t Delay(int units) const { return uint32_t(units) * 250u * uint32_t(m_options.speed); }
    void Changed() { ++m_revision; }
    void Emit(GameEvent event) { m_events.push_back(std::move(event)); }

    GameOptions m_options;
    RandomSequence m_random;
    Phase m_phase = Phase::Lobby;
    uint64_t m_revision = 0;
    std::vector<GameEvent> m_events;

    // Timed change: due when the clock reaches m_dueTick.
    bool m_timerArmed = false;
    uint32_t m_dueTick = 0;

    int m_gamesStarted = 0;
    int m_gamesFinished = 0;
    bool m_continueShown = false; // the waiting screen's button
    bool m_fleetPlaced = false;   // the fleet screen's first button was pressed

    std::array<int, 100> m_shipAt{};
    std::array<int, kShips> m_hitsOn{};
    std::array<CellState, 100> m_cells{};
    bool m_playersTurn = false;
    int m_shots = 0;
    int m_hits = 0;
    int m_overlay = -1;
    int m_weapon = -1;
    bool m_weaponArmed = false;
    int m_score = 0;
    int m_tokens = 0;
    // Pictures chosen for this game among the alternatives the game draws.
    int m_anchorVariant = 0;
    int m_buttonVariant = 0;
};

} // namespace sim
