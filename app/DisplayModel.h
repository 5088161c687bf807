#pragma once
// What the hint board display shows, decided without drawing: the state
// string, the hint marker's points and its blinking, and for each paint
// which picture goes where. The Win32 display draws what PlanPaint returns.

#include "game/Actions.h"
#include "game/ScreenState.h"
#include "pixels/Geometry.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr int kHintPointCount = 5;

// The board picture is drawn at (1, 6), scaled down to at most 210 x 160.
constexpr int32_t kBoardPictureX = 1;
constexpr int32_t kBoardPictureY = 6;
constexpr int32_t kBoardPictureMaxWidth = 210;
constexpr int32_t kBoardPictureMaxHeight = 160;
// The marker's top-left corner lies this far left of and above its point.
constexpr int32_t kMarkerOffset = 12;
// The display's background is the skin from this pixel on.
constexpr int32_t kDisplaySkinX = 8;
constexpr int32_t kDisplaySkinY = 11;
// The marker bitmap.
constexpr int kMarkerBitmapId = 158;

// Size of the board picture for the rectangle it was taken from; 0 x 0 for
// an empty (inverted) rectangle.
struct PictureSize {
    int32_t width = 0;
    int32_t height = 0;
};
PictureSize BoardPictureSize(const Rect& boardRect);

// One paint's content, over the skin background.
struct DisplayPaint {
    int element = -1;            // the element snapshot drawn, -1 for none
    Point elementCorner;         // its top-left corner
    bool board = false;          // the board picture is drawn, stretched
    PictureSize boardSize;       // at (kBoardPictureX, kBoardPictureY)
    std::vector<Point> markers;  // top-left corners of the markers drawn
};

class DisplayModel {
public:
    DisplayModel();

    // The latest screen-state string.
    void SetStateFlags(const std::string& state);
    // Places the marker for the first action: a cell of the board picture
    // for the fire action (shot in game-window pixels, boardRect the
    // rectangle the picture was taken from), an element's position for codes
    // 0..31. Other codes and an empty list show no marker. A point that
    // differs from the previous hint's starts the blink in its visible phase.
    void SetHint(const std::vector<int32_t>& actions, Point shot, const Rect& boardRect);
    // Decides one paint and advances the blink: the marker shows on every
    // other paint while alwaysHint is on and goes after the sixth paint
    // since the last hint; with alwaysHint off it shows once and goes.
    DisplayPaint PlanPaint(bool alwaysHint, const Rect& boardRect);
    // Whether a new paint would show anything the last one did not: a new
    // state string or hint, a marker to take away, or one blinking. A board
    // picture taken again is the display's own to compare.
    bool PaintDue(bool alwaysHint) const;

    const std::string& StateFlags() const { return m_stateFlags; }
    Point HintPoint(int k) const { return m_hintPoints[size_t(k)]; }
    Point ElementPosition(int element) const { return m_elementPos[size_t(element)]; }
    bool BlinkOff() const { return m_blinkOff; }
    int32_t PaintsSinceHint() const { return m_paintsSinceHint; }

private:
    std::string m_stateFlags;
    std::array<Point, kHintPointCount> m_hintPoints{};
    std::array<Point, kScreenStateLength> m_elementPos{};
    // The display is one per process; its blink state lives with it.
    bool m_blinkOff = false;
    int32_t m_paintsSinceHint = 0;
    std::array<Point, kHintPointCount> m_lastHintPoints{};
    bool m_changedSincePaint = true;
};
