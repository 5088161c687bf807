#pragma once

#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Board.h"
#include "engine/CellMask.h"
#include "engine/EngineClock.h"
#include "engine/ShotPoint.h"
#include "game/ScreenState.h"

// Lets test failures show a point as (x, y).
inline void PrintTo(const ShotPoint& point, std::ostream* out)
{
    *out << "(" << point.x << ", " << point.y << ")";
}

// A board drawn as ten rows of ten characters:
//   '.' untouched   'o' miss   'X' open hit   'S' sunk (hit and sunk)   'm' marked
// Cell (row, column) has its centre at (100 + 20 * column, 200 + 20 * row).
Board BoardFromPicture(const std::vector<std::string>& rows);

// The cells of ships drawn on ten rows of ten characters, any letter a ship
// cell (A the 5, B and C the 4s, D and E the 3s, F the 2), '.' water.
CellMask CellsOf(const std::vector<std::string>& rows);

// The index of the cell whose centre is `point`, or -1.
int CellAt(const Board& board, ShotPoint point);

// Screen state of the player's turn with the given ships afloat (their fleet
// bars' positions) and any further positions shown.
std::string TurnState(std::initializer_list<int> afloat, std::initializer_list<int> more = {});

// A clock driven by the test: a fixed seed for every search, and a tick count
// that starts just below the 32-bit wrap and advances by `msPerReading` on
// every reading (0: time stands still, so only an abort can end a search
// that cannot finish its layouts).
class FakeClock {
public:
    explicit FakeClock(uint32_t seed, uint32_t msPerReading = 0);

    EngineClock Clock() const;
    uint32_t StartTick() const { return kStartTick; }
    uint32_t Now() const { return m_shared->now.load(); }
    int SeedReadings() const { return m_shared->seedReadings.load(); }

private:
    static constexpr uint32_t kStartTick = 0xFFFFFC00u;

    struct Shared {
        std::atomic<uint32_t> now{kStartTick};
        std::atomic<int> seedReadings{0};
        uint32_t seed = 0;
        uint32_t step = 0;
    };
    std::shared_ptr<Shared> m_shared;
};

// A clock that holds a search on one reading of its tick count until the
// test lets it go, with a fixed seed for every search. Reading number
// `heldReading` waits for Release(): 1 is the search's start, so the search
// then looks at abortSearch before its first layout; 2 follows its first
// layout, after which it reports the budget spent and the search answers from
// that layout without looking at abortSearch again. From then on every reading
// returns the same tick, so later searches run all their samples.
class HeldClock {
public:
    HeldClock(uint32_t seed, int heldReading);
    // Lets a held search go, so that an engine outliving a failed test can stop.
    ~HeldClock();

    HeldClock(const HeldClock&) = delete;
    HeldClock& operator=(const HeldClock&) = delete;

    EngineClock Clock() const;
    void Release();
    // Waits (20 s at most) until a search is held at the reading.
    bool WaitUntilHolding() const;

private:
    struct Shared {
        std::atomic<int> readings{0};
        std::atomic<bool> holding{false};
        std::atomic<bool> released{false};
        uint32_t seed = 0;
        int heldReading = 1;
    };
    std::shared_ptr<Shared> m_shared;
};

// The search written the plain way, cell by cell on copies of the board, with
// the same bounds on hopeless layouts as the engine and no time budget. The
// engine's answers must match it draw for draw. `draws`, when given, receives
// the number of placement draws (r, c, o) it made.
ShotPoint ReferenceSearch(const Board& board, const std::string& state, uint32_t seed, int64_t* draws = nullptr);
