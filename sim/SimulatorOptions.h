#pragma once
// The simulator program's command line:
//   --seed N  --games N  --speed 1..10  --disturbances all|none|waiting,overlays,weapons
//   --zoomed  --wrong-size  --log FILE  --at X,Y (the window's top-left on screen)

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
};

// False, with a message for the user in `error`, on an unknown option or a bad value.
bool ParseSimulatorOptions(const std::vector<std::string>& arguments, SimulatorOptions& out, std::string& error);

} // namespace sim
