#include "app/DpiSizing.h"
#include "app/SkinLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(DpiSizing, AverageDropsTheHalf)
{
    EXPECT_EQ(AverageDpi(96, 96), 96);
    EXPECT_EQ(AverageDpi(96, 97), 96);
    EXPECT_EQ(AverageDpi(120, 121), 120);
    EXPECT_EQ(AverageDpi(144, 144), 144);
}

TEST(DpiSizing, WindowSizesByTable)
{
    struct Case {
        int32_t dpi;
        bool outerFixed;
        int32_t width, height;
    };
    const Case cases[] = {
        {72, false, 227, 328},  {96, false, 227, 328},  {97, true, 233, 387},  {120, true, 233, 387},
        {121, true, 233, 396},  {144, true, 233, 396},  {145, true, 233, 455}, {192, true, 233, 455},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dpi " << c.dpi);
        const DialogSize size = DialogSizeForDpi(c.dpi, kSkinWidth, kSkinHeight);
        EXPECT_EQ(size.outerFixed, c.outerFixed);
        const ScreenSize s = c.outerFixed ? size.outer : size.client;
        EXPECT_EQ(s.width, c.width);
        EXPECT_EQ(s.height, c.height);
    }
}

TEST(DpiSizing, DisplayGrowsAboveNinetySix)
{
    EXPECT_EQ(DialogSizeForDpi(96, kSkinWidth, kSkinHeight).display, (WindowRect{8, 11, 220, 188}));
    EXPECT_EQ(DialogSizeForDpi(120, kSkinWidth, kSkinHeight).display, (WindowRect{8, 11, 228, 191}));
}

TEST(DpiSizing, WindowGrowsUntilTheClientAreaShowsTheSkin)
{
    struct Case {
        const char* what;
        ScreenSize client, expected;
    };
    const ScreenSize skin{kSkinWidth, kSkinHeight}, outer{233, 396};
    const Case cases[] = {
        {"room to spare", {227, 340}, {233, 396}},
        {"exactly the skin", {227, 328}, {233, 396}},
        {"a menu bar on two lines", {227, 302}, {233, 422}},
        {"a wider frame", {221, 328}, {239, 396}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScreenSize got = OuterSizeShowing(skin, outer, c.client);
        EXPECT_EQ(got.width, c.expected.width);
        EXPECT_EQ(got.height, c.expected.height);
    }
}

} // namespace
