// The game simulator: a window that looks to Keelmate like a browser showing
// the game, for tests and demonstrations. Usage:
//   keelmate_simulator.exe [--seed N] [--games N] [--speed 1..10]
//       [--disturbances all|none|waiting,overlays,weapons] [--zoomed] [--wrong-size]
//       [--log FILE] [--at X,Y]

#include "sim/SimulatorOptions.h"
#include "sim/win/SimulatorWindow.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    std::vector<std::string> arguments;
    for (int i = 1; i < __argc; ++i)
        arguments.push_back(__argv[i]);
    sim::SimulatorOptions options;
    std::string error;
    if (!sim::ParseSimulatorOptions(arguments, options, error)) {
        std::fprintf(stderr, "keelmate_simulator: %s\n", error.c_str());
        return 2;
    }
    sim::SimulatorWindow window(options);
    if (!window.Create(instance)) {
        std::fprintf(stderr, "keelmate_simulator: cannot open the window or the log\n");
        return 1;
    }
    return window.Run();
}
