// Reads the resource use of the program that owns a top-level window, for the
// soak measure: GDI and USER objects, kernel handles, working set, CPU time,
// and (when the window answers WM_KEELMATE_TICK_COSTS) the cost of the
// program's last monitor tick. Usage:
//   ProcessProbe "<window title>"
// Prints one line:
//   gdi=G user=U handles=H ws_kb=W cpu_ms=C grab_us=T read_us=R
// A figure the system cannot give is -1 (Wine implements no GetGuiResources;
// a window that does not answer the message has no tick costs). Exit status 0
// when the window was found, 1 otherwise.

#include <windows.h>
#include <psapi.h>

#include "resources/ResourceIds.h"

#include <cstdio>

namespace {

long long GuiObjects(HANDLE process, DWORD kind)
{
    SetLastError(0);
    const DWORD count = GetGuiResources(process, kind);
    return count == 0 && GetLastError() != 0 ? -1 : static_cast<long long>(count);
}

long long Milliseconds(const FILETIME& time)
{
    ULARGE_INTEGER value;
    value.LowPart = time.dwLowDateTime;
    value.HighPart = time.dwHighDateTime;
    return static_cast<long long>(value.QuadPart / 10000);
}

long long TickCost(HWND window, WPARAM part)
{
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutA(window, WM_KEELMATE_TICK_COSTS, part, 0, SMTO_ABORTIFHUNG, 2000, &answer))
        return -1;
    return static_cast<long long>(static_cast<LONG_PTR>(answer));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: ProcessProbe \"<window title>\"\n");
        return 2;
    }
    HWND window = FindWindowA(nullptr, argv[1]);
    DWORD processId = 0;
    if (window)
        GetWindowThreadProcessId(window, &processId);
    HANDLE process = processId ? OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId) : nullptr;
    if (!process) {
        std::fprintf(stderr, "ProcessProbe: no window \"%s\"\n", argv[1]);
        return 1;
    }

    DWORD handles = 0;
    const long long handleCount = GetProcessHandleCount(process, &handles) ? static_cast<long long>(handles) : -1;
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    const long long workingSetKb =
        GetProcessMemoryInfo(process, &memory, sizeof memory) ? static_cast<long long>(memory.WorkingSetSize / 1024) : -1;
    FILETIME created, exited, kernel, user;
    const long long cpuMs =
        GetProcessTimes(process, &created, &exited, &kernel, &user) ? Milliseconds(kernel) + Milliseconds(user) : -1;

    std::printf("gdi=%lld user=%lld handles=%lld ws_kb=%lld cpu_ms=%lld grab_us=%lld read_us=%lld\n",
                GuiObjects(process, GR_GDIOBJECTS), GuiObjects(process, GR_USEROBJECTS), handleCount, workingSetKb,
                cpuMs, TickCost(window, TICK_COST_GRAB), TickCost(window, TICK_COST_READ));
    CloseHandle(process);
    return 0;
}
