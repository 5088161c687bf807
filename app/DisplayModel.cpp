#include "app/DisplayModel.h"


#include <algorithm>

PictureSize BoardPictureSize(const Rect& boardRect)
{
    const int64_t w = boardRect.Width();
    const int64_t h = boardRect.Height();
    if (w <= 0 || h <= 0)
        return {};
    return {int32_t(std::min<int64_t>(w, kBoardPictureMaxWidth)), int32_t(std::min<int64_t>(h, kBoardPictureMaxHeight))};
}

DisplayModel::DisplayModel()
{
    for (Point& p : m_elementPos)
        p = {60, 80};
    // Distinct places for the elements the hinted-button step tells apart.
    m_elementPos[element::kContinueButton] = {60, 60};
    m_elementPos[element::kPlayAgain] = {60, 60};
    m_elementPos[element::kShipsButton] = {60, 62};
    m_elementPos[element::kFleetButton] = {60, 61};
    m_elementPos[element::kWeaponSelect] = {60, 63};
    for (Point& p : m_lastHintPoints)
        p = {0, 0};
}

void DisplayModel::SetStateFlags(const std::string& state)
{
    if (state != m_stateFlags)
        m_changedSincePaint = true;
    m_stateFlags = state;
}

void DisplayModel::SetHint(const std::vector<int32_t>& actions, Point shot, const Rect& boardRect)
{
    m_changedSincePaint = true;
    m_paintsSinceHint = 0;
    m_hintPoints.fill(Point{});
    if (!actions.empty()) {
        const int32_t action = actions.front();
        if (action == kFireAction) {
            const int64_t w = boardRect.Width();
            const int64_t h = boardRect.Height();
            if (shot != Point{} && w > 0 && h > 0) {
                const double sx = double(std::min<int64_t>(w, kBoardPictureMaxWidth)) / double(w);
                const double sy = double(std::min<int64_t>(h, kBoardPictureMaxHeight)) / double(h);
                m_hintPoints[0] = {int32_t((shot.x - boardRect.left) * sx + kBoardPictureX),
                                   int32_t((shot.y - boardRect.top) * sy + kBoardPictureY)};
            }
        } else if (IsClickAction(action)) {
            m_hintPoints[0] = m_elementPos[size_t(action)];
        }
    }
    for (int k = 0; k < kHintPointCount; ++k)
        if (m_hintPoints[size_t(k)] != m_lastHintPoints[size_t(k)])
            m_blinkOff = false;
    m_lastHintPoints = m_hintPoints;
}

bool DisplayModel::PaintDue(bool alwaysHint) const
{
    if (m_changedSincePaint)
        return true;
    // With alwaysHint every paint shows or hides the marker in turn.
    return alwaysHint && std::any_of(m_hintPoints.begin(), m_hintPoints.end(),
                                     [](const Point& p) { return p.x >= 0 && p.y >= 0; });
}

DisplayPaint DisplayModel::PlanPaint(bool alwaysHint, const Rect& boardRect)
{
    DisplayPaint paint;
    m_changedSincePaint = false;
    if (m_stateFlags.empty())
        return paint;
    // An event screen replaces the board.
    for (int i = 0; i <= element::kPlayAgain && paint.element < 0; ++i)
        if (IsShown(m_stateFlags, i))
            paint.element = i;
    // A game button the hint points at replaces it too.
    for (int i = element::kPlayAgain; i <= element::kSparePosition && paint.element < 0; ++i)
        if (IsShown(m_stateFlags, i) && m_elementPos[size_t(i)] == m_hintPoints[0])
            paint.element = i;
    if (paint.element >= 0) {
        paint.elementCorner = m_elementPos[size_t(paint.element)];
    } else {
        paint.boardSize = BoardPictureSize(boardRect);
        paint.board = paint.boardSize.width > 0;
    }
    for (Point& point : m_hintPoints) {
        if (point.x < 0 || point.y < 0)
            continue;
        if (!m_blinkOff || !alwaysHint)
            paint.markers.push_back({point.x - kMarkerOffset, point.y - kMarkerOffset});
        if ((m_paintsSinceHint > 5 || !alwaysHint) && point != Point{}) {
            point = Point{};
            m_changedSincePaint = true; // the next paint takes the marker away
        }
    }
    ++m_paintsSinceHint;
    m_blinkOff = !m_blinkOff;
    return paint;
}
