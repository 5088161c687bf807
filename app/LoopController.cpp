#include "app/LoopController.h"

#include "app/ActivityText.h"
#include "app/AutoPlayClock.h"
#include "app/GameReader.h"
#include "app/Guarded.h"
#include "app/HintView.h"
#include "app/LoopState.h"
#include "app/LoopView.h"
#include "app/ShotAdvisor.h"
#include "app/TimerService.h"
#include "engine/Engine.h"
#include "settings/ProgramSettings.h"

#include <algorithm>
#include <chrono>

const char* const kBugReportClass = "libBRDlg";
const char* const kBugReportTitle = "Send Bug Report";

namespace {

constexpr int32_t kCursorLiftOnStart = 25;

// Marks an auto-play step as running for the life of a scope.
class StepScope {
public:
    explicit StepScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~StepScope() { m_flag = false; }
    StepScope(const StepScope&) = delete;
    StepScope& operator=(const StepScope&) = delete;

private:
    bool& m_flag;
};

} // namespace

LoopController::LoopController(GameReader& reader, ShotAdvisor& advisor, HintView& hint, LoopView& view,
                               TimerService& timers)
    : m_reader(reader), m_advisor(advisor), m_hint(hint), m_view(view), m_timers(timers)
{
}

void LoopController::Start()
{
    m_stepReady = true;
    m_clockEnabled = false;
    m_counters.Show(m_view);
    m_timers.StartTimer(IDT_MONITOR, kMonitorPeriodMs);
    m_timers.StartTimer(IDT_CLOCK_ENABLE, kClockEnableDelayMs);
}

void LoopController::Stop() noexcept
{
    Guarded([&] {
        if (autoPlay)
            SwitchAutoPlay();
    });
    Guarded([&] {
        for (MainDialogTimer id : kMainDialogTimers)
            m_timers.StopTimer(int(id));
    });
}

uint32_t LoopController::StepPeriodMs() const
{
    return ::StepPeriodMs(ProgramSettings.playSpeed);
}

void LoopController::SetActivity(const std::string& text)
{
    if (m_noticeShown && CurrentPlatform().TickCount() - m_noticeTime < kNoticeHoldMs)
        return;
    m_noticeShown = false;
    m_view.SetText(kActivityLine, text);
}

void LoopController::UpdateCounters(const std::string& state)
{
    if (m_counters.Update(state, m_reader, m_view))
        ShowNotice(kCountersUnreadable);
}

void LoopController::ShowNotice(const std::string& text) noexcept
{
    Guarded([&] {
        m_view.SetText(kActivityLine, text);
        m_noticeShown = true;
        m_noticeTime = CurrentPlatform().TickCount();
    });
}

// ---------------------------------------------------------------- dispatch

void LoopController::OnTimer(int id) noexcept
{
    Guarded([&] {
        switch (id) {
        case IDT_TRAY_HIDE:
            m_timers.StopTimer(IDT_TRAY_HIDE);
            m_view.HideToTray();
            break;
        case IDT_MONITOR:
            MonitorTimer();
            break;
        case IDT_AUTOPLAY_STEP:
            StepTimer();
            break;
        case IDT_PLAY_TIME:
            // Play on to the end of this game, then stop (see AutoPlayStep).
            m_timers.StopTimer(IDT_PLAY_TIME);
            ProgramSettings.alwaysPlayAgain = false;
            break;
        case IDT_CLOCK:
            ClockTimer();
            break;
        case IDT_CLOCK_ENABLE:
            m_timers.StopTimer(IDT_CLOCK_ENABLE);
            m_clockEnabled = true;
            break;
        case IDT_KEEP_FOREGROUND:
            KeepForegroundTimer();
            break;
        case IDT_HINT_WAIT:
            HintWaitTimer();
            break;
        case IDT_SHOT_WAIT:
            ShotWaitTimer();
            break;
        default:
            break;
        }
    });
}

// ---------------------------------------------------------------- auto-play switch

void LoopController::ToggleAutoPlay() noexcept
{
    Guarded([&] { SwitchAutoPlay(); });
}

void LoopController::SwitchAutoPlay()
{
    if (!autoPlay && !m_reader.LocateGameArea())
        return; // nothing to play: no change, no message
    autoPlay = !autoPlay;
    Platform& platform = CurrentPlatform();

    if (autoPlay) {
        if (!playHintPending) {
            // Lift the cursor off the button, so the game is not covered by it.
            const ScreenPoint c = platform.CursorPosition();
            platform.SetCursorPosition(ScreenPoint{c.x, c.y - kCursorLiftOnStart});
        }
        m_timers.StartTimer(IDT_AUTOPLAY_STEP, kFirstStepMs);
        StartPlayTimeLimit();
        m_autoPlayStart = platform.LocalTime();
        m_timers.StartTimer(IDT_CLOCK, kClockMs);
    } else {
        playHintPending = false;
        m_timers.StopTimer(IDT_AUTOPLAY_STEP);
        m_timers.StopTimer(IDT_PLAY_TIME);
        m_timers.StopTimer(IDT_CLOCK);
    }

    // Undo an expired play time once its game has ended auto-play.
    if (ProgramSettings.playTime < kNoPlayTimeLimit && !ProgramSettings.alwaysPlayAgain)
        ProgramSettings.alwaysPlayAgain = true;

    if (autoPlay) {
        if (!m_reader.IsGameWindowForeground())
            m_reader.ActivateGameWindow();
        m_timers.StartTimer(IDT_KEEP_FOREGROUND, kForegroundCheckMs);
    } else {
        m_timers.StopTimer(IDT_KEEP_FOREGROUND);
    }
    m_view.SetAutoPlayLook(autoPlay);
}

void LoopController::StartPlayTimeLimit()
{
    if (ProgramSettings.playTime == kNoPlayTimeLimit) {
        m_timers.StopTimer(IDT_PLAY_TIME);
        return;
    }
    if (const auto elapse = PlayTimeLimitMs(ProgramSettings.playTime))
        m_timers.StartTimer(IDT_PLAY_TIME, *elapse);
}

// ---------------------------------------------------------------- watching

void LoopController::MonitorTimer()
{
    m_timers.StopTimer(IDT_MONITOR);
    const auto start = std::chrono::steady_clock::now();
    const int64_t grabBefore = m_reader.GrabMicroseconds();
    Guarded([&] { WatchGame(); });
    const int64_t totalUs =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
    const int64_t grabUs = m_reader.GrabMicroseconds() - grabBefore;
    m_lastTick = TickCosts{grabUs, std::max<int64_t>(totalUs - grabUs, 0)};
    m_timers.StartTimer(IDT_MONITOR, kMonitorPeriodMs);
}

void LoopController::WatchGame()
{
    // While the bug-report window is open the game is left alone.
    if (CurrentPlatform().FindTopLevelWindow(kBugReportClass, kBugReportTitle) != 0)
        return;
    if (m_reader.IsGameAreaKnown() || m_reader.LocateGameArea()) {
        MonitorTick();
        return;
    }
    ActivityFacts facts;
    facts.hasWindow = m_reader.HasGameWindow();
    facts.zoomPending = facts.hasWindow && m_reader.ZoomResetPending();
    facts.obstacle = facts.hasWindow ? m_reader.Obstacle() : ReadingObstacle::None;
    const uint32_t now = CurrentPlatform().TickCount();
    if (!facts.hasWindow || !m_searchingForGame) {
        m_searchingForGame = facts.hasWindow;
        m_noGameSince = now;
    }
    facts.msWithoutGame = now - m_noGameSince;
    SetActivity(ActivityText(facts));
}

void LoopController::MonitorTick()
{
    m_searchingForGame = false;
    if (!autoPlay) {
        const std::string state = m_reader.ReadGameState();
        UpdateCounters(state);
        m_hint.SetStateFlags(state);
        if (ProgramSettings.alwaysHint)
            m_hint.SetHint(m_advisor.Decide(state));
    }
    ActivityFacts facts;
    facts.hasWindow = facts.areaKnown = true;
    facts.searching = m_advisor.IsSearching();
    facts.playing = autoPlay;
    facts.obstacle = m_reader.Obstacle();
    SetActivity(ActivityText(facts));
}

// ---------------------------------------------------------------- playing

void LoopController::StepTimer()
{
    // A step tick that arrives while a step is being carried out (inside the
    // pauses between its clicks, which pump messages) leaves it alone; the
    // running step re-arms the timer when it ends.
    if (m_inStep)
        return;
    StepScope running(m_inStep);
    m_timers.StopTimer(IDT_AUTOPLAY_STEP);

    if (m_stepReady && !Guarded([&] { AutoPlayStep(); }))
        m_stepReady = true; // a failed step waits for no search
    Guarded([&] {
        // Auto-play stops when the game window is gone.
        if (autoPlay && !m_reader.HasGameWindow())
            SwitchAutoPlay();
    });
    Guarded([&] { CheckHoldToStop(); });
    if (autoPlay)
        m_timers.StartTimer(IDT_AUTOPLAY_STEP, StepPeriodMs());
}

void LoopController::AutoPlayStep()
{
    const std::string state = m_reader.ReadGameState();
    UpdateCounters(state);
    m_hint.SetStateFlags(state);
    // Without "Always play again" auto-play ends with the game, once the
    // counters above have taken it into account.
    if (!ProgramSettings.alwaysPlayAgain && IsGameOver(state)) {
        SwitchAutoPlay();
        return;
    }

    m_stepReady = false;
    const std::vector<int32_t> actions = m_advisor.Decide(state);
    if (m_advisor.IsSearching()) {
        // No further step until the shot wait has fired the result.
        m_timers.StartTimer(IDT_SHOT_WAIT, kSearchPollMs);
        return;
    }
    Perform(state, actions);
    m_stepReady = true;

    if (playHintPending) {
        // The hinted action has been played; or there was nothing to play for
        // three seconds: give up.
        const uint32_t sinceRequest = CurrentPlatform().TickCount() - m_playHintTime;
        if (!actions.empty() || sinceRequest >= kPlayHintGiveUpMs)
            SwitchAutoPlay();
    }
}

void LoopController::Perform(const std::string& state, const std::vector<int32_t>& actions)
{
    const ActedReading reading{state, actions, m_advisor.Shot()};
    const uint32_t now = CurrentPlatform().TickCount();
    if (m_repeats.Holds(reading, now))
        return; // the game has not yet drawn what these clicks did
    m_reader.PerformActions(actions);
    m_repeats.Performed(reading, now);
}

void LoopController::CheckHoldToStop()
{
    Platform& platform = CurrentPlatform();
    const bool held = IsMouseButtonDown(false) && autoPlay;
    const ScreenPoint cursor = held ? platform.CursorPosition() : ScreenPoint{};
    if (!m_hold.Sample(held, cursor, platform.TickCount()))
        return;
    // A hold that ends over the AutoPlay button is left to the button, which
    // switches auto-play off when it is released.
    const WindowHandle under = platform.WindowFromPoint(platform.CursorPosition());
    if (under != m_view.AutoPlayButtonWindow())
        SwitchAutoPlay();
}

void LoopController::ShotWaitTimer()
{
    if (m_inStep || m_advisor.IsSearching())
        return; // polls again in 20 ms
    StepScope running(m_inStep);
    m_timers.StopTimer(IDT_SHOT_WAIT);
    Guarded([&] {
        // Read again before the click: the area is located afresh and the
        // board as read is current.
        const std::string state = m_reader.ReadGameState();
        if (!m_advisor.Shot().IsCell())
            return;
        if (autoPlay)
            Perform(state, {kFireAction});
        if (playHintPending)
            SwitchAutoPlay(); // the hinted shot has been fired
    });
    m_stepReady = true;
    if (autoPlay)
        m_timers.StartTimer(IDT_AUTOPLAY_STEP, StepPeriodMs());
}

void LoopController::KeepForegroundTimer()
{
    m_timers.StopTimer(IDT_KEEP_FOREGROUND);
    uint32_t next = kForegroundCheckMs;
    Guarded([&] {
        if (m_reader.IsGameWindowForeground() || IsMouseButtonDown(false))
            return;
        if (!m_foregroundGrace) {
            // The user gets three seconds in another window.
            m_foregroundGrace = true;
            next = kForegroundGraceMs;
            return;
        }
        m_reader.ActivateGameWindow();
        m_foregroundGrace = false;
    });
    m_timers.StartTimer(IDT_KEEP_FOREGROUND, next);
}

void LoopController::ClockTimer()
{
    if (m_clockEnabled)
        m_view.SetText(kClockLine, ClockText(m_autoPlayStart, CurrentPlatform().LocalTime()));
}

// ---------------------------------------------------------------- Show Hint's wait

void LoopController::HintWaitTimer()
{
    if (m_advisor.IsSearching())
        return; // polls again in 20 ms
    m_timers.StopTimer(IDT_HINT_WAIT);
    const std::string state = m_reader.ReadGameState();
    if (m_advisor.Shot().IsCell()) {
        m_hint.SetStateFlags(state);
        m_hint.SetHint({kFireAction});
    }
}
