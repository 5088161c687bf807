// CTransBmp drawn as the board display draws it: a picture made from a
// CxImage, painted through CBufferDC into a window on the screen, and read
// back from the screen.
#include "image/CxImage.h"
#include "ui/CBufferDC.h"
#include "ui/CTransBmp.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr uint32_t kBackground = RgbColour(10, 120, 200);
constexpr uint32_t kWhite = RgbColour(255, 255, 255);
constexpr uint32_t kInk = RgbColour(200, 30, 40);
constexpr int kWidth = 300;
constexpr int kHeight = 200;

std::function<void(HDC)> painter;

LRESULT CALLBACK PaintProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        CBufferDC buffer(window);
        HBRUSH brush = CreateSolidBrush(COLORREF(kBackground));
        FillRect(buffer.Dc(), &buffer.ClientRect(), brush);
        DeleteObject(brush);
        if (painter)
            painter(buffer.Dc());
        return 0;
    }
    if (message == WM_ERASEBKGND)
        return TRUE;
    return DefWindowProcA(window, message, wParam, lParam);
}

// A window on the screen filled with the background, over which paint draws;
// Pixel reads what the screen shows.
class ScreenWindow {
public:
    explicit ScreenWindow(std::function<void(HDC)> paint)
    {
        painter = std::move(paint);
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = PaintProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "TransBmpTest";
        RegisterClassA(&windowClass);
        m_window = CreateWindowExA(WS_EX_TOPMOST, "TransBmpTest", "", WS_POPUP | WS_VISIBLE, 0, 0, kWidth,
                                   kHeight, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        UpdateWindow(m_window);
        Read();
    }
    ~ScreenWindow()
    {
        DestroyWindow(m_window);
        painter = nullptr;
    }

    uint32_t Pixel(int x, int y) const { return m_pixels[size_t(y) * kWidth + size_t(x)]; }
    bool Shown() const { return m_window != nullptr; }

private:
    // The window's client area as 32-bit top-down pixels, as 0x00BBGGRR.
    void Read()
    {
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), kWidth, -kHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        HDC screen = GetDC(m_window);
        HBITMAP copy = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        HDC memory = CreateCompatibleDC(screen);
        HGDIOBJ previous = SelectObject(memory, copy);
        BitBlt(memory, 0, 0, kWidth, kHeight, screen, 0, 0, SRCCOPY);
        GdiFlush();
        const auto* quads = static_cast<const RGBQUAD*>(bits);
        m_pixels.resize(size_t(kWidth) * kHeight);
        for (size_t i = 0; i < m_pixels.size(); ++i)
            m_pixels[i] = RgbColour(quads[i].rgbRed, quads[i].rgbGreen, quads[i].rgbBlue);
        SelectObject(memory, previous);
        DeleteDC(memory);
        DeleteObject(copy);
        ReleaseDC(m_window, screen);
    }

    HWND m_window = nullptr;
    std::vector<uint32_t> m_pixels;
};

CxImage Picture(int width, int height, const std::function<uint32_t(int, int)>& colourAt)
{
    CxImage image;
    image.Create(uint32_t(width), uint32_t(height), 24);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetPixelAt(x, y, colourAt(x, y));
    return image;
}

::testing::AssertionResult Shows(const ScreenWindow& window, int x, int y, uint32_t want)
{
    const uint32_t got = window.Pixel(x, y);
    if (got == want)
        return ::testing::AssertionSuccess();
    char text[64];
    std::snprintf(text, sizeof text, "(%d, %d) shows %06X, want %06X", x, y, unsigned(got), unsigned(want));
    return ::testing::AssertionFailure() << text;
}

// Near-white in each channel, one step from pure white, in the image's own
// row and column coordinates (the picture's rows are stored bottom-up).
struct Spot {
    int x, y;
    uint32_t colour;
};
constexpr Spot kNearWhite[] = {
    {5, 5, RgbColour(254, 255, 255)},
    {17, 5, RgbColour(255, 254, 255)},
    {5, 17, RgbColour(255, 255, 254)},
};

TEST(TransBmp, DrawLeavesPureWhiteTransparentAndDrawsNearWhite)
{
    // 23 x 23: a one-pixel white border, a pure white hole at (11, 11), the
    // near-white spots, ink elsewhere.
    CxImage image = Picture(23, 23, [](int x, int y) {
        if (x == 0 || y == 0 || x == 22 || y == 22 || (x == 11 && y == 11))
            return kWhite;
        for (const Spot& s : kNearWhite)
            if (x == s.x && y == s.y)
                return s.colour;
        return kInk;
    });
    constexpr int left = 40, top = 30;
    ScreenWindow window([&](HDC dc) { CTransBmp::FromImage(image).Draw(dc, left, top); });
    ASSERT_TRUE(window.Shown());
    const int rows[] = {0, 22};
    for (int i = 0; i < 23; ++i) {
        for (int edge : rows) {
            EXPECT_TRUE(Shows(window, left + i, top + edge, kBackground));
            EXPECT_TRUE(Shows(window, left + edge, top + i, kBackground));
        }
    }
    EXPECT_TRUE(Shows(window, left + 11, top + 11, kBackground)) << "the white hole";
    EXPECT_TRUE(Shows(window, left + 1, top + 1, kInk));
    EXPECT_TRUE(Shows(window, left + 21, top + 21, kInk));
    EXPECT_TRUE(Shows(window, left + 10, top + 11, kInk));
    for (const Spot& s : kNearWhite)
        EXPECT_TRUE(Shows(window, left + s.x, top + (22 - s.y), s.colour)) << "near-white drawn";
    EXPECT_TRUE(Shows(window, left - 1, top + 5, kBackground));
    EXPECT_TRUE(Shows(window, left + 23, top + 5, kBackground));
}

TEST(TransBmp, DrawStretchedFillsExactlyItsRectangle)
{
    // 270 x 270, as the board picture: a white frame 20 pixels wide, a white
    // band across the middle, a near-white band beside it, ink elsewhere.
    constexpr uint32_t nearWhite = RgbColour(255, 255, 254);
    CxImage image = Picture(270, 270, [&](int x, int y) {
        if (x < 20 || y < 20 || x >= 250 || y >= 250 || (y >= 120 && y < 150))
            return kWhite;
        if (y >= 150 && y < 190)
            return nearWhite;
        return kInk;
    });
    constexpr int left = 40, top = 20, width = 210, height = 160;
    ScreenWindow window([&](HDC dc) { CTransBmp::FromImage(image).DrawStretched(dc, left, top, width, height); });
    ASSERT_TRUE(window.Shown());
    // Outside the rectangle, one pixel off each edge: untouched.
    for (int x = left - 1; x <= left + width; x += 10) {
        EXPECT_TRUE(Shows(window, x, top - 1, kBackground));
        EXPECT_TRUE(Shows(window, x, top + height, kBackground));
    }
    for (int y = top - 1; y <= top + height; y += 10) {
        EXPECT_TRUE(Shows(window, left - 1, y, kBackground));
        EXPECT_TRUE(Shows(window, left + width, y, kBackground));
    }
    // The image's rows are stored bottom-up: its row r lands near screen row
    // top + (269 - r) * 160 / 270. Samples are taken in the middle of each band.
    auto screenRow = [&](int imageRow) { return top + (269 - imageRow) * height / 270; };
    auto screenColumn = [&](int imageColumn) { return left + imageColumn * width / 270; };
    for (int column : {40, 135, 230}) {
        EXPECT_TRUE(Shows(window, screenColumn(column), screenRow(220), kInk));
        EXPECT_TRUE(Shows(window, screenColumn(column), screenRow(80), kInk));
        EXPECT_TRUE(Shows(window, screenColumn(column), screenRow(170), nearWhite)) << "near-white band";
        EXPECT_TRUE(Shows(window, screenColumn(column), screenRow(135), kBackground)) << "white band";
        EXPECT_TRUE(Shows(window, screenColumn(column), screenRow(5), kBackground)) << "white frame";
    }
    EXPECT_TRUE(Shows(window, screenColumn(5), screenRow(135), kBackground));
    EXPECT_TRUE(Shows(window, left, top, kBackground)) << "the frame's corner";
    EXPECT_TRUE(Shows(window, left + width - 1, top + height - 1, kBackground)) << "the frame's far corner";
}

} // namespace
