// The game simulator: a window that looks to Keelmate like a browser showing
// the game, for tests and demonstrations. Usage:
//   keelmate_simulator.exe [--seed N] [--games N] [--speed 1..10]
//       [--disturbances all|none|waiting,overlays,weapons] [--fleets uniform|edge|no-touch|favourite|mix]
//       [--zoomed] [--wrong-size]
//       [--log FILE] [--at X,Y] [--scale S]

#include "sim/SimulatorOptions.h"
#include "sim/win/SimulatorWindow.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A browser works in physical pixels on every monitor (per-monitor aware),
// so the system reports and takes its window sizes unscaled at any dots per
// inch. Looked up by name: older systems lack the call.
void BeAwareOfDpi()
{
    using SetContext = BOOL(WINAPI*)(HANDLE);
    HMODULE user = GetModuleHandleA("user32.dll");
    auto set = user ? reinterpret_cast<SetContext>(
                          reinterpret_cast<void*>(GetProcAddress(user, "SetProcessDpiAwarenessContext")))
                    : nullptr;
    const HANDLE perMonitorV2 = reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-4));
    const HANDLE perMonitor = reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-3));
    if (set && (set(perMonitorV2) || set(perMonitor)))
        return;
    SetProcessDPIAware();
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    BeAwareOfDpi();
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
