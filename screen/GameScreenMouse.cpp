// Acting on the game the way a user would: move the system's pointer over a
// button or a cell of the game window and click, at a random point of the
// target, then put the pointer back where the user left it. Nothing is posted
// to the browser; the input is synthesised for the whole desktop.

#include "screen/GameScreen.h"

#include "engine/Engine.h"
#include "engine/Random.h"
#include "game/Actions.h"
#include "game/PlaySpeed.h"
#include "game/ScreenState.h"
#include "platform/MonitorLayout.h"
#include "platform/MouseMapping.h"
#include "platform/PointerAndWaiting.h"
#include "screen/ClickPermission.h"
#include "settings/ProgramSettings.h"

namespace {

// The second button of the pair follows the first one quickly.
constexpr uint32_t kPauseAfterFirstButtonMs = 250;
constexpr int32_t kShotHalfSize = 3;   // a shot is clicked in a 7 x 7 box around the cell centre
constexpr uint32_t kRestoreDelayMs = 20;

// Button records: down and up flags of buttons 0 (left), 1 (right), 2 (middle).
const uint32_t kButtonDown[3] = {kMouseLeftDown, kMouseRightDown, kMouseMiddleDown};
const uint32_t kButtonUp[3] = {kMouseLeftUp, kMouseRightUp, kMouseMiddleUp};

// A random offset below span; a span of 0 gives 0. The value is drawn in any
// case, so the sequence of the generator does not depend on the target.
int32_t RandomOffset(int32_t span)
{
    int32_t value = NextRandom();
    return span != 0 ? value % span : 0;
}

void SendOne(Platform& platform, const InputRecord& record)
{
    platform.SendInput(std::vector<InputRecord>{record});
}

} // namespace

bool WindowToScreen(WindowHandle window, Point point, Point& screen)
{
    WindowRect rect;
    if (!CurrentPlatform().WindowRectOf(window, rect))
        return false;
    screen = Point{rect.left + point.x, rect.top + point.y};
    return true;
}

bool PointInWindow(WindowHandle window, int32_t x, int32_t y)
{
    WindowRect rect;
    if (!CurrentPlatform().WindowRectOf(window, rect))
        return false;
    return x >= 0 && x <= rect.Width() && y >= 0 && y <= rect.Height();
}

void MoveMouseTo(int32_t x, int32_t y)
{
    Platform& platform = CurrentPlatform();
    SendOne(platform, AbsoluteMoveRecord(platform, x, y));
}

bool ClickInRect(WindowHandle window, const Rect& rect, int button, bool restorePointer, uint32_t restoreDelayMs,
                 uint32_t moveDelayMs)
{
    Platform& platform = CurrentPlatform();
    if (button < 0 || button > 2)
        return false;
    // Button 0 is always the primary one, whichever physical button that is.
    if (button != 2 && platform.MouseButtonsSwapped())
        button = 1 - button;

    // x first, then y; the right and bottom edges are never hit.
    Point target;
    target.x = rect.left + RandomOffset(rect.right - rect.left);
    target.y = rect.top + RandomOffset(rect.bottom - rect.top);

    if (!platform.IsWindow(window))
        return false;
    // Read the window's place now: a window closed a moment ago must not turn
    // its relative point into a click on whatever lies there on screen.
    Point screen;
    if (!WindowToScreen(window, target, screen) ||
        !PointOnMonitors(ScreenPoint{screen.x, screen.y}, platform.MonitorRects()))
        return false;
    ScreenPoint userPointer;
    if (restorePointer)
        userPointer = platform.CursorPosition();

    MoveMouseTo(screen.x, screen.y);
    platform.Sleep(moveDelayMs);
    // No move flag: the button acts where the pointer now is.
    SendOne(platform, InputRecord::MouseRecord(0, 0, kButtonDown[button]));
    platform.Sleep(8 + uint32_t(NextRandom() % 8));
    SendOne(platform, InputRecord::MouseRecord(0, 0, kButtonUp[button]));

    if (restorePointer) {
        platform.Sleep(restoreDelayMs);
        MoveMouseTo(userPointer.x, userPointer.y);
    }
    return true;
}

bool GameScreen::PerformActions(const std::vector<int32_t>& actions)
{
    // The user holding the primary button always wins over the program.
    if (!IsGameAreaKnown() || IsMouseButtonDown(false))
        return true;

    for (size_t i = 0; i < actions.size(); ++i) {
        const int32_t code = actions[i];
        // Anything may have run during the previous pause: look afresh.
        if (m_clickPermission == nullptr || !m_clickPermission->AutoPlay())
            return true;
        if (code == ClickAction(element::kPlayAgain) && !ProgramSettings.alwaysPlayAgain &&
            !m_clickPermission->PlayHintPending())
            return true;
        if (!IsGameWindowForeground())
            return true;

        if (code == kFireAction) {
            const ShotPoint shot = m_engine.shot.load();
            const Rect box{shot.x - kShotHalfSize, shot.y - kShotHalfSize, shot.x + kShotHalfSize,
                           shot.y + kShotHalfSize};
            // A shot at (0, 0) is no cell either: its box reaches past the window.
            if (shot.IsCell() && PointInWindow(m_window, box.left, box.top) &&
                PointInWindow(m_window, box.right, box.bottom) && AreaOnScreen(box))
                ClickInRect(m_window, box, 0, true, kRestoreDelayMs, 0);
        } else if (IsClickAction(code)) {
            const Rect& r = m_clickRects[size_t(code)];
            // The window's own copy shows a button a window in front of it
            // hides: the click would land on that window.
            if (PointInWindow(m_window, r.left, r.top) && PointInWindow(m_window, r.right, r.bottom) &&
                r.right > r.left && r.bottom > r.top && AreaOnScreen(r))
                ClickInRect(m_window, r, 0, true, kRestoreDelayMs, 0);
        }

        if (i + 1 < actions.size()) {
            WaitPumping(code == ClickAction(element::kFleetButton) ? kPauseAfterFirstButtonMs
                                                                   : StepPeriodMs(ProgramSettings.playSpeed));
        }
    }
    return true;
}
