// The opponent's grid on the board screen: each cell is classified by
// counting marker colours in its picture, and the result goes to the
// engine's screenBoard, with every cell's centre as the point to click.

#include "screen/GameScreen.h"

#include "engine/Engine.h"
#include "pixels/ColourSearch.h"
#include "pixels/PageScale.h"
#include "pixels/WindowCapture.h"
#include "screen/ReaderColours.h"
#include "screen/ReaderState.h"

#include <algorithm>

namespace {

// Cell (row r, column c) is sampled in (x0 + 218 + 27c, y0 - 26 + 27r) to
// (x0 + 241 + 27c, y0 - 5 + 27r): 24 x 22 pixels at a pitch of 27.
constexpr int32_t kCellPitch = 27;
constexpr int32_t kCellLeft = 218;
constexpr int32_t kCellTop = -26;
constexpr int32_t kCellRight = 241;
constexpr int32_t kCellBottom = -5;

} // namespace

void GameScreen::ReadBoard()
{
    // At another page scale every cell and every count grows with the page.
    const double scale = readerState.pageScale;
    const int32_t hitPixels = ScaledCount(20, scale);
    // The mark is a cross of lines a pixel or two wide: smooth scaling blends
    // most of their pixels with the water, leaving a quarter or less pure.
    const int32_t markedPixels = scale == 1.0 ? hitPixels : std::max(1, hitPixels / 4);
    const int32_t sunkPixels = ScaledCount(2, scale);
    // Blended wave edges leave a few stray pixels of the miss blue on water
    // cells: at another scale a miss must show twice the count.
    const int32_t missPixels = scale == 1.0 ? 5 : ScaledCount(10, scale);
    Board& board = m_engine.screenBoard;
    board.clear();
    board.reserve(kBoardCells);
    const ReaderColours& colours = readerColours;
    for (int32_t row = 0; row < kBoardSide; ++row) {
        for (int32_t column = 0; column < kBoardSide; ++column) {
            const int32_t left = kCellLeft + kCellPitch * column, top = kCellTop + kCellPitch * row;
            const int32_t right = kCellRight + kCellPitch * column, bottom = kCellBottom + kCellPitch * row;
            const Rect cell = Layout(left, top, right, bottom);
            // The shot goes to the middle of the pixels wholly inside the cell.
            const Rect inner = InnerScaledRect(m_origin, left, top, right, bottom, scale);
            square s;
            s.x = inner.left + int32_t(inner.Width() / 2);
            s.y = inner.top + int32_t(inner.Height() / 2);
            // Independent tests: a cell may carry several markers at once.
            s.hit = CountColour(colours.hit, cell, 25) > hitPixels;
            s.marked = CountColour(colours.marked, cell, 25) > markedPixels;
            s.sunk = CountColour(colours.sunk, cell, 50) >= sunkPixels;
            s.miss = CountColour(colours.miss, cell, 20) >= missPixels;
            board.push_back(s);
        }
    }
}

void GameScreen::KeepBoardPicture(const Rect& rect)
{
    boardRect = rect;
    boardSnapshot = CaptureRegion(boardRect);
}
