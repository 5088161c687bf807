#include "app/ActivityText.h"

std::string ObstacleText(ReadingObstacle obstacle)
{
    switch (obstacle) {
    case ReadingObstacle::CoveredByWindow: return "Covered by a window";
    case ReadingObstacle::CoveredByKeelmate: return "Covered by Keelmate";
    case ReadingObstacle::OffMonitors: return "Partly off screen";
    case ReadingObstacle::CaptureBlank: return "Blank window copy";
    case ReadingObstacle::CutByWindowEdge: return "Cut by window edge";
    case ReadingObstacle::None: break;
    }
    return std::string();
}

std::string ActivityText(const ActivityFacts& facts)
{
    if (!facts.hasWindow)
        return "Game Not Found";
    const std::string obstacle = ObstacleText(facts.obstacle);
    if (!obstacle.empty())
        return obstacle;
    if (!facts.areaKnown) {
        if (facts.msWithoutGame >= kTeachHintAfterMs)
            return "Use Teach screens...";
        return facts.zoomPending ? "searching for game area" : "Searching for game area";
    }
    if (facts.searching)
        return "Thinking...";
    return facts.playing ? "Playing..." : "Monitoring game...";
}
