#include "app/SkinLayout.h"

#include <gtest/gtest.h>

namespace {

void ExpectRect(const WindowRect& r, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    EXPECT_EQ(r, (WindowRect{left, top, right, bottom}))
        << "got (" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

TEST(SkinLayout, TextLinesOnTheFullSkin)
{
    const auto rects = TextLineRects(kSkinWidth, kSkinHeight);
    ExpectRect(rects[0], 9, 307, 152, 324);
    ExpectRect(rects[1], 168, 309, 227, 324);
    ExpectRect(rects[2], 9, 190, 111, 203);
    ExpectRect(rects[3], 112, 190, 222, 203);
    ExpectRect(rects[4], 9, 206, 222, 221);
}

TEST(SkinLayout, TextLinesFollowTheRightAndBottomEdges)
{
    // Collapsed: the status strip's lines stay in view at the bottom.
    const auto collapsed = TextLineRects(kSkinWidth, 96);
    ExpectRect(collapsed[0], 9, 75, 152, 92);
    ExpectRect(collapsed[1], 168, 77, 227, 92);
    // A wider window moves every line but the status line's left edge.
    const auto wide = TextLineRects(kSkinWidth + 10, kSkinHeight);
    ExpectRect(wide[0], 9, 307, 162, 324);
    ExpectRect(wide[4], 19, 206, 232, 221);
}

TEST(SkinLayout, FontHeightIsFixedAtNinetySixDotsPerInch)
{
    EXPECT_EQ(FontPixelHeight(10), -13);
    EXPECT_EQ(FontPixelHeight(8), -11); // 10.67 rounds up
    EXPECT_EQ(FontPixelHeight(9), -12);
    EXPECT_EQ(FontPixelHeight(12), -16);
}

TEST(SkinLayout, SkinRowFollowsTheCollapsedState)
{
    EXPECT_EQ(SkinSourceRow(true, kCollapseOffset), 0);
    EXPECT_EQ(SkinSourceRow(false, kCollapseOffset), 232);
    EXPECT_EQ(SkinSourceRow(false, 0), 0); // before the first collapse
}

TEST(SkinLayout, FaceChoiceOrder)
{
    struct Case {
        bool pressed, hover, disabled;
        int face;
    };
    const Case cases[] = {
        {false, false, false, 147}, {false, true, false, 148}, {true, false, false, 149},
        {true, true, false, 149},   {false, false, true, 163}, {false, true, true, 148},
        {true, true, true, 149},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pressed << c.hover << c.disabled);
        EXPECT_EQ(ChooseFace(kShowHintFaces, c.pressed, c.hover, c.disabled), c.face);
    }
}

TEST(SkinLayout, AutoPlayAndExpandedLooks)
{
    const AutoPlayLook playing = AutoPlayLookFor(true, true);
    EXPECT_EQ(playing.autoPlayFaces, kStopFaces);
    EXPECT_FALSE(playing.showHintEnabled);
    EXPECT_FALSE(playing.playHintEnabled);

    const AutoPlayLook idle = AutoPlayLookFor(false, true);
    EXPECT_EQ(idle.autoPlayFaces, kAutoPlayFaces);
    EXPECT_TRUE(idle.showHintEnabled);
    EXPECT_TRUE(idle.playHintEnabled);

    // Collapsed: Show Hint stays off, Play Hint comes back.
    const AutoPlayLook collapsed = AutoPlayLookFor(false, false);
    EXPECT_FALSE(collapsed.showHintEnabled);
    EXPECT_TRUE(collapsed.playHintEnabled);

    EXPECT_EQ(CollapseFacesFor(true), kCollapseFaces);
    EXPECT_EQ(CollapseFacesFor(false), kExpandFaces);
}

TEST(SkinLayout, CollapseAndExpandReturnToTheSamePlaces)
{
    CollapseGeometry start;
    start.dialog = {300, 200, 533, 587};
    for (size_t i = 0; i < kButtonPlaces.size(); ++i) {
        const ButtonPlace& p = kButtonPlaces[i];
        start.buttons[i] = {p.x, p.y, p.x + kButtonWidth, p.y + kButtonHeight};
    }
    const CollapseGeometry collapsed = ToggleCollapse(start, true);
    EXPECT_EQ(collapsed.dialog, (WindowRect{300, 200, 533, 355}));
    EXPECT_EQ(collapsed.buttons[0], (WindowRect{11, 1, 111, 35}));
    EXPECT_EQ(collapsed.buttons[3], (WindowRect{116, 36, 216, 70}));

    const CollapseGeometry again = ToggleCollapse(ToggleCollapse(collapsed, false), true);
    EXPECT_EQ(again.dialog, collapsed.dialog);
    const CollapseGeometry back = ToggleCollapse(collapsed, false);
    EXPECT_EQ(back.dialog, start.dialog);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(back.buttons[i], start.buttons[i]);
}

} // namespace
