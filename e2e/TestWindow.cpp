// A stand-in top-level window for the end-to-end checks: a plain 800 x 600
// window with the class name and title given on the command line, shown for
// the given number of milliseconds and then closed. It lets a check put a
// window on the desktop that Keelmate watches for (a browser showing no
// game, the bug-report window) and take it away again.
//
// Usage: TestWindow.exe <class> <title> <milliseconds>

#include <windows.h>

#include <cstdlib>

namespace {

constexpr UINT_PTR kLifetimeTimer = 1;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TIMER:
        if (wParam == kLifetimeTimer)
            DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = argv[1];
    if (!RegisterClassA(&windowClass))
        return 1;
    HWND window = CreateWindowExA(0, argv[1], argv[2], WS_OVERLAPPEDWINDOW | WS_VISIBLE, 440, 40, 800, 600, nullptr,
                                  nullptr, instance, nullptr);
    if (!window)
        return 1;
    SetTimer(window, kLifetimeTimer, UINT(std::strtoul(argv[3], nullptr, 10)), nullptr);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
