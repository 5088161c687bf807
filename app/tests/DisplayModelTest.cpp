#include "app/DisplayModel.h"

#include <gtest/gtest.h>

namespace {

// The board screen's board rectangle for a game area origin (x0, y0).
Rect BoardRect(int32_t x0, int32_t y0) { return {x0 + 215, y0 - 29, x0 + 488, y0 + 242}; }

TEST(DisplayModel, ShotHintsMapCellsOntoTheScaledBoard)
{
    const int32_t x0 = 100, y0 = 80;
    struct Case {
        Point shot;
        Point hint;
    };
    // Cell centres 177 x 122, the first and the last cell of the grid.
    const Case cases[] = {
        {{x0 + 392, y0 + 93}, {136, 77}},
        {{x0 + 230, y0 - 15}, {12, 14}},
        {{x0 + 473, y0 + 228}, {198, 157}},
    };
    for (const Case& c : cases) {
        DisplayModel model;
        model.SetHint({kFireAction}, c.shot, BoardRect(x0, y0));
        EXPECT_EQ(model.HintPoint(0), c.hint) << model.HintPoint(0).x << ", " << model.HintPoint(0).y;
        for (int k = 1; k < kHintPointCount; ++k)
            EXPECT_EQ(model.HintPoint(k), Point{});
    }
}

TEST(DisplayModel, BoardPictureScale)
{
    EXPECT_EQ(BoardPictureSize({0, 0, 273, 271}).width, 210);
    EXPECT_EQ(BoardPictureSize({0, 0, 273, 271}).height, 160);
    EXPECT_EQ(BoardPictureSize({10, 10, 159, 129}).width, 150); // small boards are drawn 1:1
    EXPECT_EQ(BoardPictureSize({10, 10, 159, 129}).height, 120);
    EXPECT_EQ(BoardPictureSize({5, 5, 4, 4}).width, 0); // inverted: nothing

    // A 420 x 320 board halves the hint before the offsets.
    DisplayModel model;
    model.SetHint({kFireAction}, Point{200, 100}, Rect{0, 0, 419, 319});
    EXPECT_EQ(model.HintPoint(0), (Point{101, 56}));
}

TEST(DisplayModel, HintsWithoutAPoint)
{
    struct Case {
        std::vector<int32_t> actions;
        Point shot;
        Rect board;
    };
    const Case cases[] = {
        {{}, Point{10, 10}, Rect{0, 0, 273, 271}},
        {{kFireAction}, Point{}, Rect{0, 0, 273, 271}},
        {{kFireAction}, Point{10, 10}, Rect{5, 5, 4, 4}},
        {{33}, Point{10, 10}, Rect{0, 0, 273, 271}},
        {{-1}, Point{10, 10}, Rect{0, 0, 273, 271}},
    };
    for (const Case& c : cases) {
        DisplayModel model;
        model.SetStateFlags(ScreenStateWith({}));
        model.SetHint(c.actions, c.shot, c.board);
        EXPECT_EQ(model.HintPoint(0), Point{});
        EXPECT_TRUE(model.PlanPaint(true, c.board).markers.empty());
    }
}

TEST(DisplayModel, OnlyTheBackgroundBeforeTheFirstState)
{
    DisplayModel model;
    model.SetHint({3}, Point{}, Rect{});
    const DisplayPaint paint = model.PlanPaint(true, Rect{0, 0, 273, 271});
    EXPECT_EQ(paint.element, -1);
    EXPECT_FALSE(paint.board);
    EXPECT_TRUE(paint.markers.empty());
    EXPECT_FALSE(model.BlinkOff()); // the blink did not advance either
}

TEST(DisplayModel, WhatEachPaintDraws)
{
    const Rect board{0, 0, 273, 271};
    struct Case {
        std::string state;
        std::vector<int32_t> hint;
        int element;
        Point corner;
        bool board;
    };
    const Case cases[] = {
        // The first event screen wins, drawn at its place.
        {ScreenStateWith({3, 5}), {}, 3, {60, 80}, false},
        {ScreenStateWith({0, 8}), {}, 0, {60, 60}, false},
        // A hinted button replaces the board.
        {ScreenStateWith({10}), {10}, 10, {60, 61}, false},
        // The same state with a shot hint shows the board.
        {ScreenStateWith({10}), {kFireAction}, -1, {}, true},
        // A shown button that is not hinted leaves the board.
        {ScreenStateWith({11}), {10}, -1, {}, true},
        {ScreenStateWith({}), {}, -1, {}, true},
        // A string too short for the positions counts as not shown.
        {"..X", {}, 2, {60, 80}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        DisplayModel model;
        model.SetStateFlags(c.state);
        model.SetHint(c.hint, Point{100, 100}, board);
        const DisplayPaint paint = model.PlanPaint(true, board);
        EXPECT_EQ(paint.element, c.element);
        if (c.element >= 0) {
            EXPECT_EQ(paint.elementCorner, c.corner);
        }
        EXPECT_EQ(paint.board, c.board);
        if (c.board) {
            EXPECT_EQ(paint.boardSize.width, 210);
            EXPECT_EQ(paint.boardSize.height, 160);
        }
    }
}

TEST(DisplayModel, HintedButtonMarkerCorner)
{
    DisplayModel model;
    model.SetStateFlags(ScreenStateWith({10}));
    model.SetHint({10}, Point{}, Rect{});
    const DisplayPaint paint = model.PlanPaint(true, Rect{});
    ASSERT_EQ(paint.markers.size(), 1u);
    EXPECT_EQ(paint.markers[0], (Point{48, 49}));
}

// Paints in a row: whether the marker showed at each.
std::vector<bool> MarkerRun(DisplayModel& model, bool alwaysHint, int paints)
{
    std::vector<bool> shown;
    for (int i = 0; i < paints; ++i)
        shown.push_back(!model.PlanPaint(alwaysHint, Rect{0, 0, 273, 271}).markers.empty());
    return shown;
}

TEST(DisplayModel, MarkerBlinksAndGoesAfterTheSeventhPaint)
{
    DisplayModel model;
    model.SetStateFlags(ScreenStateWith({}));
    model.SetHint({kFireAction}, Point{100, 100}, Rect{0, 0, 273, 271});
    // Visible, hidden, ... the seventh paint is the last that may show it.
    EXPECT_EQ(MarkerRun(model, true, 10),
              (std::vector<bool>{true, false, true, false, true, false, true, false, false, false}));
    EXPECT_EQ(model.HintPoint(0), Point{});
}

TEST(DisplayModel, WithoutAlwaysHintTheMarkerShowsOnceWhateverThePhase)
{
    const Rect board{0, 0, 273, 271};
    DisplayModel model;
    model.SetStateFlags(ScreenStateWith({}));
    model.SetHint({kFireAction}, Point{100, 100}, board);
    EXPECT_EQ(MarkerRun(model, false, 1), (std::vector<bool>{true}));
    // The same hint again keeps the hidden phase; it shows all the same, once.
    model.SetHint({kFireAction}, Point{100, 100}, board);
    ASSERT_TRUE(model.BlinkOff());
    EXPECT_EQ(MarkerRun(model, false, 3), (std::vector<bool>{true, false, false}));
}

TEST(DisplayModel, OnlyAMovedHintRestartsTheBlink)
{
    const Rect board{0, 0, 273, 271};
    DisplayModel model;
    model.SetStateFlags(ScreenStateWith({}));
    model.SetHint({kFireAction}, Point{100, 100}, board);
    model.PlanPaint(true, board);
    ASSERT_TRUE(model.BlinkOff());
    // Same point: the hidden phase goes on.
    model.SetHint({kFireAction}, Point{100, 100}, board);
    EXPECT_TRUE(model.BlinkOff());
    EXPECT_TRUE(model.PlanPaint(true, board).markers.empty());
    model.PlanPaint(true, board);
    ASSERT_TRUE(model.BlinkOff());
    // Another point: visible at the next paint.
    model.SetHint({kFireAction}, Point{150, 100}, board);
    EXPECT_FALSE(model.BlinkOff());
    EXPECT_FALSE(model.PlanPaint(true, board).markers.empty());
}

// The loop reports the screen every tick; the display is painted again only
// when the paint would differ from the last one.
TEST(DisplayModel, APaintIsDueOnlyWhenItWouldShowSomethingNew)
{
    const Rect board{0, 0, 273, 271};
    for (bool alwaysHint : {false, true}) {
        SCOPED_TRACE(alwaysHint ? "alwaysHint" : "hint once");
        DisplayModel model;
        EXPECT_TRUE(model.PaintDue(alwaysHint)); // nothing painted yet
        model.SetStateFlags(ScreenStateWith({}));
        model.PlanPaint(alwaysHint, board);
        model.SetStateFlags(ScreenStateWith({}));
        EXPECT_FALSE(model.PaintDue(alwaysHint)) << "the same string again";
        model.SetStateFlags(ScreenStateWith({10}));
        EXPECT_TRUE(model.PaintDue(alwaysHint)) << "a new string";
        model.PlanPaint(alwaysHint, board);

        // A hint: due until the paint that takes its marker away.
        model.SetHint({kFireAction}, Point{100, 100}, board);
        int paints = 0;
        while (model.PaintDue(alwaysHint) && paints < 20) {
            model.PlanPaint(alwaysHint, board);
            ++paints;
        }
        EXPECT_EQ(paints, alwaysHint ? 8 : 2) << "shown (blinking for seven paints), then taken away";
        EXPECT_EQ(model.HintPoint(0), Point{});
        EXPECT_TRUE(model.PlanPaint(alwaysHint, board).markers.empty());
    }
}

} // namespace
