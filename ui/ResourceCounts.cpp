#include "ui/ResourceCounts.h"

namespace {

// GDI tables hold at most 65536 entries; a handle's low word is its index.
constexpr unsigned kGdiTableSize = 0x10000;
// Kernel handles are multiples of 4; the scan ends after this many free
// slots in a row past the last open handle.
constexpr unsigned kFreeHandlesAtEnd = 4096;

BOOL CALLBACK CountChildWindow(HWND, LPARAM count)
{
    ++*reinterpret_cast<long long*>(count);
    return TRUE;
}

BOOL CALLBACK CountOwnWindow(HWND window, LPARAM count)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == GetCurrentProcessId()) {
        ++*reinterpret_cast<long long*>(count);
        EnumChildWindows(window, CountChildWindow, count);
    }
    return TRUE;
}

} // namespace

long long GdiObjectsInUse()
{
    SetLastError(0);
    if (const DWORD count = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS))
        return count;
    // An index alone (high word 0) names whichever object holds that entry.
    long long count = 0;
    for (unsigned index = 1; index < kGdiTableSize; ++index)
        if (GetObjectType(reinterpret_cast<HGDIOBJ>(static_cast<ULONG_PTR>(index))) != 0)
            ++count;
    return count;
}

long long UserObjectsInUse()
{
    if (const DWORD count = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS))
        return count;
    long long count = 0;
    EnumWindows(CountOwnWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}

long long KernelHandlesInUse()
{
    DWORD handles = 0;
    if (GetProcessHandleCount(GetCurrentProcess(), &handles) && handles != 0)
        return handles;
    long long count = 0;
    unsigned freeInARow = 0;
    for (ULONG_PTR value = 4; freeInARow < kFreeHandlesAtEnd; value += 4) {
        DWORD flags = 0;
        if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) {
            ++count;
            freeInARow = 0;
        } else {
            ++freeInARow;
        }
    }
    return count;
}
