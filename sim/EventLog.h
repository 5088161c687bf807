#pragma once
// The simulator's event log: one JSON object per line, each stamped with the
// milliseconds since the log was opened, flushed line by line so a reader
// can follow a running game.

#include "sim/GameEvent.h"

#include <cstdio>
#include <string>
#include <vector>

namespace sim {

class EventLog {
public:
    EventLog() = default;
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // Starts a new file (an empty path logs nothing); false when it cannot be created.
    bool Open(const std::string& path, uint32_t now);
    bool IsOpen() const { return m_file != nullptr; }
    void Write(const GameEvent& event, uint32_t now);
    void Write(const std::vector<GameEvent>& events, uint32_t now);
    void Close();

private:
    std::FILE* m_file = nullptr;
    uint32_t m_start = 0;
};

} // namespace sim
