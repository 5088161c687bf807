#pragma once
// A click changes what the game shows only once the game has drawn its
// answer. A reading taken before that shows the screen as it was, and the
// engine answers it with the same actions: the shot would fall on a cell
// already fired at, the button's click on whatever the next screen has
// there. The guard holds back the actions just performed while the reading is
// the one they were performed on, for kRepeatAfterMs; a game that still
// shows that reading then has lost the click, and it is performed again.

#include "engine/ShotPoint.h"

#include <cstdint>
#include <string>
#include <vector>

constexpr uint32_t kRepeatAfterMs = 3000;

// What a step acts on: the screen-state string and, for a shot, the cell.
// Two shots on one state string are different when their cells differ (the
// board changed and the engine chose again).
struct ActedReading {
    std::string state;
    std::vector<int32_t> actions;
    ShotPoint shot; // compared only when the actions fire

    bool operator==(const ActedReading& other) const;
};

class RepeatGuard {
public:
    // The actions were performed on this reading less than kRepeatAfterMs ago.
    bool Holds(const ActedReading& reading, uint32_t nowMs) const;
    // The actions (none: nothing is recorded) were handed to the reader now.
    void Performed(const ActedReading& reading, uint32_t nowMs);

private:
    ActedReading m_last;
    uint32_t m_at = 0;
};
