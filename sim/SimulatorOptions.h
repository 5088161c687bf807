#pragma once
// The simulator program's command line:
//   --seed N  --games N  --speed 1..10  --disturbances all|none|waiting,overlays,weapons
//   --fleets uniform|edge|no-touch|favourite|mix (how the opponent places the fleet)
//   --zoomed  --wrong-size  --log FILE  --at X,Y (the window's top-left on screen)
//   --scale S (the page drawn S times its size, as a browser does on a screen
//   scaled by S: 1.25, 1.5...)

#include "sim/GameModel.h"

#include <string>
#include <vector>

namespace sim {

struct SimulatorOptions {
    GameOptions game;
    bool zoomed = false;    // the page starts zoomed in until Ctrl+0
    bool wrongSize = false; // the page area starts smaller than the game's page until the window is resized
    std::string logPath;    // JSON lines; none when empty
    int windowX = 0;
    int windowY = 0;
    double scale = 1.0; // the page's display scale
};

// False, with a message for the user in `error`, on an unknown option or a bad value.
bool ParseSimulatorOptions(const std::vector<std::string>& arguments, SimulatorOptions& out, std::string& error);

} // namespace sim
