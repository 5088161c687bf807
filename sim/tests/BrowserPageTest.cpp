#include "sim/BrowserPage.h"

#include "sim/ScenePainter.h"
#include <cstring>

#include <gtest/gtest.h>

using namespace sim;

namespace {

uint32_t PixelOf(const CxImage& image, int x, int y)
{
    const uint8_t* p = image.RowBits(uint32_t(image.Height() - 1 - y)) + 3 * x;
    return RgbColour(p[2], p[1], p[0]);
}

CxImage GamePage(int kind = 4)
{
    CxImage page;
    PaintGamePage(DefaultSituation(kind), page);
    return page;
}

} // namespace

TEST(BrowserPageTest, PointsMapThroughZoomAndPageSize)
{
    struct Case {
        int width, height;
        bool zoomed;
        int x, y;
        bool inside;
        int gameX, gameY;
    };
    const Case cases[] = {
        {848, 600, false, 100, 200, true, 100, 200},
        {848, 600, true, 100, 200, true, 80, 160},    // 125 %: everything further out
        {424, 300, false, 100, 200, true, 200, 400},  // half size: stretched back to the game's page
        {848, 600, false, 848, 10, false, 0, 0},      // right of the page area
        {848, 600, false, -1, 10, false, 0, 0},
    };
    for (const Case& c : cases) {
        BrowserPage page(c.width, c.height, c.zoomed);
        int gx = -1, gy = -1;
        ASSERT_EQ(page.ToGamePage(c.x, c.y, gx, gy), c.inside) << c.x << "," << c.y;
        if (c.inside) {
            EXPECT_EQ(gx, c.gameX);
            EXPECT_EQ(gy, c.gameY);
        }
    }
}

TEST(BrowserPageTest, AtTheGamesSizeThePageIsShownPixelForPixel)
{
    const CxImage game = GamePage();
    BrowserPage page(kPageWidth, kPageHeight, false);
    EXPECT_TRUE(page.SizeFits());
    CxImage shown;
    page.Render(game, shown);
    ASSERT_EQ(shown.Width(), kPageWidth);
    ASSERT_EQ(shown.Height(), kPageHeight);
    for (int y = 0; y < kPageHeight; ++y)
        ASSERT_EQ(std::memcmp(shown.RowBits(uint32_t(y)), game.RowBits(uint32_t(y)), size_t(3 * kPageWidth)), 0)
            << "row " << y;
}

TEST(BrowserPageTest, OnlyTheZoomResetUndoesTheZoom)
{
    const CxImage game = GamePage();
    BrowserPage page(kPageWidth, kPageHeight, true);
    CxImage zoomed;
    page.Render(game, zoomed);
    // The game page's pixel (400, 300) shows at (500, 375).
    EXPECT_EQ(PixelOf(zoomed, 500, 375), PixelOf(game, 400, 300));
    page.SetSize(kPageWidth, kPageHeight);
    EXPECT_TRUE(page.Zoomed()) << "a resize leaves the zoom alone";
    EXPECT_TRUE(page.ResetZoom());
    EXPECT_FALSE(page.ResetZoom()) << "once reset, nothing more changes";
    CxImage reset;
    page.Render(game, reset);
    EXPECT_EQ(PixelOf(reset, 400, 300), PixelOf(game, 400, 300));
}

TEST(BrowserPageTest, AWrongPageSizeStretchesTheGameButNotTheHomeButton)
{
    const CxImage game = GamePage();
    BrowserPage page(840, 580, false);
    EXPECT_FALSE(page.SizeFits());
    CxImage shown;
    page.Render(game, shown);
    ASSERT_EQ(shown.Width(), 840);
    ASSERT_EQ(shown.Height(), 580);
    // The home button keeps its size at the page area's top right.
    const PageRect home = HomeButtonRect();
    const int dx = 840 - kPageWidth;
    for (int y = home.top; y <= home.bottom; ++y)
        for (int x = home.left; x <= home.right; ++x)
            ASSERT_EQ(PixelOf(shown, x + dx, y), PixelOf(game, x, y)) << x << "," << y;
    page.SetSize(kPageWidth, kPageHeight);
    EXPECT_TRUE(page.SizeFits());
}
