#pragma once
// Why the game window's pixels cannot be trusted at this moment; the status
// line names it while it lasts.

enum class ReadingObstacle {
    None,
    CoveredByWindow,   // another program's window in front of what is read
    CoveredByKeelmate, // Keelmate's own dialog in front of it
    OffMonitors,       // partly beyond the edge of the monitors
    CaptureBlank,      // every way of copying the window gives one colour
    CutByWindowEdge,   // beyond the game window's own edge (a window smaller than the page)
};
