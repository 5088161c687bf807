// Reads the resource use of the program that owns a top-level window, for the
// soak measure: GDI and USER objects, kernel handles, working set, and the
// cost of the program's last monitor tick. Usage:
//   ProcessProbe [--tick] "<window title>"
// Prints one line:
//   gdi=G user=U handles=H ws_kb=W grab_us=T read_us=R
// or with --tick only the tick's costs, "grab_us=T read_us=R": counting the
// program's objects costs it more than a tick does, so a measure of its
// processor time asks for nothing else.
// The counts come from the window's answers to WM_KEELMATE_DIAGNOSTIC (the
// program counts its own objects where Wine keeps no counters), else from the
// system; a figure neither can give is -1. Exit status 0 when the window was
// found, 1 otherwise.

#include <windows.h>
#include <psapi.h>

#include "resources/ResourceIds.h"

#include <cstdio>
#include <cstring>

namespace {

long long GuiObjects(HANDLE process, DWORD kind)
{
    SetLastError(0);
    const DWORD count = GetGuiResources(process, kind);
    return count == 0 && GetLastError() != 0 ? -1 : static_cast<long long>(count);
}

long long Diagnostic(HWND window, WPARAM figure)
{
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutA(window, WM_KEELMATE_DIAGNOSTIC, figure, 0, SMTO_ABORTIFHUNG, 5000, &answer))
        return -1;
    return static_cast<long long>(static_cast<LONG_PTR>(answer));
}

// The program's own count, else the system's.
long long Count(HWND window, WPARAM figure, long long fromSystem)
{
    const long long own = Diagnostic(window, figure);
    return own >= 0 ? own : fromSystem;
}

} // namespace

int main(int argc, char** argv)
{
    const bool tickOnly = argc == 3 && std::strcmp(argv[1], "--tick") == 0;
    if (argc != 2 && !tickOnly) {
        std::fprintf(stderr, "usage: ProcessProbe [--tick] \"<window title>\"\n");
        return 2;
    }
    const char* title = argv[argc - 1];
    HWND window = FindWindowA(nullptr, title);
    DWORD processId = 0;
    if (window)
        GetWindowThreadProcessId(window, &processId);
    HANDLE process = processId ? OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId) : nullptr;
    if (!process) {
        std::fprintf(stderr, "ProcessProbe: no window \"%s\"\n", title);
        return 1;
    }
    if (tickOnly) {
        std::printf("grab_us=%lld read_us=%lld\n", Diagnostic(window, DIAGNOSTIC_GRAB_US),
                    Diagnostic(window, DIAGNOSTIC_READ_US));
        CloseHandle(process);
        return 0;
    }

    DWORD handles = 0;
    const long long systemHandles = GetProcessHandleCount(process, &handles) && handles ? (long long)handles : -1;
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    const long long workingSetKb =
        GetProcessMemoryInfo(process, &memory, sizeof memory) ? static_cast<long long>(memory.WorkingSetSize / 1024) : -1;

    std::printf("gdi=%lld user=%lld handles=%lld ws_kb=%lld grab_us=%lld read_us=%lld\n",
                Count(window, DIAGNOSTIC_GDI_OBJECTS, GuiObjects(process, GR_GDIOBJECTS)),
                Count(window, DIAGNOSTIC_USER_OBJECTS, GuiObjects(process, GR_USEROBJECTS)),
                Count(window, DIAGNOSTIC_KERNEL_HANDLES, systemHandles), workingSetKb,
                Diagnostic(window, DIAGNOSTIC_GRAB_US), Diagnostic(window, DIAGNOSTIC_READ_US));
    CloseHandle(process);
    return 0;
}
