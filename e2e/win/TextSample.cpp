// A reference rendering of one of the main dialog's text lines, for the
// end-to-end checks that read the dialog's lines back from a screenshot: a
// borderless window whose client area shows a part of a bitmap file (the
// dialog's skin under the line) with the text drawn over it the way the
// dialog draws its lines (gold, 10-point Arial at 96 dots per inch, one
// line, transparent). The same system under Wine renders both alike, so a
// line of the dialog equals the sample of the text it should show.
//
// Usage: TextSample.exe <title> <bitmap.bmp> <source x> <source y> <width> <height> <text> <milliseconds>
#include <windows.h>

#include <cstdlib>
#include <string>

namespace {

constexpr UINT_PTR kLifetimeTimer = 1;

struct Sample {
    HBITMAP skin = nullptr;
    int sourceX = 0;
    int sourceY = 0;
    std::string text;
};
Sample sample;

void Paint(HWND window)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    RECT client;
    GetClientRect(window, &client);
    HDC skinDc = CreateCompatibleDC(dc);
    HGDIOBJ oldBitmap = SelectObject(skinDc, sample.skin);
    BitBlt(dc, 0, 0, client.right, client.bottom, skinDc, sample.sourceX, sample.sourceY, SRCCOPY);
    SelectObject(skinDc, oldBitmap);
    DeleteDC(skinDc);
    HFONT font = CreateFontA(-MulDiv(10, 96, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                             "Arial");
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(238, 205, 124));
    DrawTextA(dc, sample.text.c_str(), int(sample.text.size()), &client, DT_SINGLELINE);
    SelectObject(dc, oldFont);
    DeleteObject(font);
    EndPaint(window, &ps);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        Paint(window);
        return 0;
    case WM_ERASEBKGND:
        return 1;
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
    if (argc != 9)
        return 2;
    sample.skin = static_cast<HBITMAP>(LoadImageA(nullptr, argv[2], IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    if (!sample.skin)
        return 1;
    sample.sourceX = std::atoi(argv[3]);
    sample.sourceY = std::atoi(argv[4]);
    sample.text = argv[7];
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = "KeelmateTextSample";
    if (!RegisterClassA(&windowClass))
        return 1;
    // Bottom left of the screen, clear of the dialog and the game.
    HWND window = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, windowClass.lpszClassName, argv[1],
                                  WS_POPUP | WS_VISIBLE, 0, GetSystemMetrics(SM_CYSCREEN) - 100, std::atoi(argv[5]),
                                  std::atoi(argv[6]), nullptr, nullptr, instance, nullptr);
    if (!window)
        return 1;
    SetTimer(window, kLifetimeTimer, UINT(std::atoi(argv[8])), nullptr);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    DeleteObject(sample.skin);
    return 0;
}
