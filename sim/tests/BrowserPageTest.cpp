#include "sim/BrowserPage.h"

#include "image/SmoothScale.h"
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

CxImage GamePage(int kind = 4, double scale = 1.0)
{
    CxImage page;
    PaintGamePage(DefaultSituation(kind), scale, page);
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
        double scale = 1.0;
    };
    const Case cases[] = {
        {848, 600, false, 100, 200, true, 100, 200},
        {848, 600, true, 100, 200, true, 80, 160},    // 125 %: everything further out
        {424, 300, false, 100, 200, true, 200, 400},  // half size: stretched back to the game's page
        {848, 600, false, 848, 10, false, 0, 0},      // right of the page area
        {848, 600, false, -1, 10, false, 0, 0},
        {1272, 900, false, 150, 300, true, 100, 200, 1.5}, // 150 %: the page fits at 1272 x 900
        {1272, 900, true, 150, 300, true, 80, 160, 1.5},
        {1060, 750, false, 1059, 749, true, 847, 599, 1.25},
    };
    for (const Case& c : cases) {
        BrowserPage page(c.width, c.height, c.zoomed, c.scale);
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

TEST(BrowserPageTest, AtItsScaleTheScaledPageIsShownPixelForPixel)
{
    const CxImage game = GamePage(4, 1.5);
    BrowserPage page(1272, 900, false, 1.5);
    EXPECT_EQ(page.FitWidth(), 1272);
    EXPECT_EQ(page.FitHeight(), 900);
    EXPECT_TRUE(page.SizeFits());
    EXPECT_FALSE(BrowserPage(kPageWidth, kPageHeight, false, 1.5).SizeFits()) << "100 % does not fit at 150 %";
    CxImage shown;
    page.Render(game, shown);
    ASSERT_EQ(shown.Width(), 1272);
    ASSERT_EQ(shown.Height(), 900);
    for (int y = 0; y < 900; ++y)
        ASSERT_EQ(std::memcmp(shown.RowBits(uint32_t(y)), game.RowBits(uint32_t(y)), size_t(3 * 1272)), 0)
            << "row " << y;
}

TEST(BrowserPageTest, AWrongPageSizeStretchesTheGameButNotTheHomeButton)
{
    for (double scale : {1.0, 1.5}) {
        SCOPED_TRACE(scale);
        const CxImage game = GamePage(4, scale);
        const int width = ScaledLength(840, scale), height = ScaledLength(580, scale);
        BrowserPage page(width, height, false, scale);
        EXPECT_FALSE(page.SizeFits());
        CxImage shown;
        page.Render(game, shown);
        ASSERT_EQ(shown.Width(), width);
        ASSERT_EQ(shown.Height(), height);
        // The home button keeps its size at the page area's top right.
        const PageRect home = HomeButtonRect();
        const int dx = width - page.FitWidth();
        for (int y = ScaledLength(home.top, scale); y < ScaledLength(home.bottom + 1, scale); ++y)
            for (int x = ScaledLength(home.left, scale); x < ScaledLength(home.right + 1, scale); ++x)
                ASSERT_EQ(PixelOf(shown, x + dx, y), PixelOf(game, x, y)) << x << "," << y;
        page.SetSize(page.FitWidth(), page.FitHeight());
        EXPECT_TRUE(page.SizeFits());
    }
}
