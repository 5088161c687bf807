#include "sim/EventLog.h"

namespace sim {

EventLog::~EventLog() { Close(); }

bool EventLog::Open(const std::string& path, uint32_t now)
{
    Close();
    m_start = now;
    if (path.empty())
        return true;
    m_file = std::fopen(path.c_str(), "wb");
    return m_file != nullptr;
}

void EventLog::Write(const GameEvent& event, uint32_t now)
{
    if (!m_file)
        return;
    const std::string line = event.ToJson(now - m_start) + "\n";
    std::fwrite(line.data(), 1, line.size(), m_file);
    std::fflush(m_file);
}

void EventLog::Write(const std::vector<GameEvent>& events, uint32_t now)
{
    for (const GameEvent& event : events)
        Write(event, now);
}

void EventLog::Close()
{
    if (m_file)
        std::fclose(m_file);
    m_file = nullptr;
}

} // namespace sim
