#pragma once
// The game loop of the main dialog, free of the window system: the timer
// ticks that watch the game, play it, keep it in front and keep the clock;
// the AutoPlay, Show Hint and Play Hint commands; the counters; the tray
// decisions. The dialog owns one controller and forwards its WM_TIMER
// messages, commands and tray notifications to it; the controller answers
// through the narrow interfaces it was given.
//
// Every entry point runs on the dialog's thread and lets no exception out: a
// failure ends the work of that tick or command and leaves the loop running.

#include "app/GameCounters.h"
#include "app/HoldToStop.h"
#include "app/RepeatGuard.h"
#include "platform/Platform.h"

#include <cstdint>
#include <string>
#include <vector>

class GameReader;
class HintView;
class LoopView;
class ShotAdvisor;
class TimerService;

constexpr int kActivityLine = 0;
constexpr int kClockLine = 1;
constexpr uint32_t kPlayHintGiveUpMs = 3000;
constexpr uint32_t kNoticeHoldMs = 10000;
// Said when a game-over screen's score or tokens could not be read.
constexpr const char* kCountersUnreadable = "Counters unreadable";

// The system command and tray notification values the dialog passes on.
constexpr uint32_t kSysCommandMinimise = 0xF020; // SC_MINIMIZE
constexpr uint32_t kTrayIconId = 1;
constexpr uint32_t kTrayRightButtonDown = 0x0204;  // WM_RBUTTONDOWN
constexpr uint32_t kTrayContextMenu = 0x007B;      // WM_CONTEXTMENU
constexpr uint32_t kTrayLeftDoubleClick = 0x0203;  // WM_LBUTTONDBLCLK

// The support library's bug-report window, during which the game is not read.
extern const char* const kBugReportClass;
extern const char* const kBugReportTitle;

// What the last monitor tick cost, in microseconds: the screen grabs, and
// the rest of the tick (finding the game area, reading the screen, advice).
struct TickCosts {
    int64_t grabUs = 0;
    int64_t readUs = 0;
};

class LoopController {
public:
    LoopController(GameReader& reader, ShotAdvisor& advisor, HintView& hint, LoopView& view, TimerService& timers);
    virtual ~LoopController() = default;

    LoopController(const LoopController&) = delete;
    LoopController& operator=(const LoopController&) = delete;

    // The end of the dialog's initialisation: the counter lines, and the
    // monitor and clock-enable timers started.
    void Start();

    // The dialog is closing: auto-play is switched off, so a step paused
    // between its clicks clicks no more, and every timer is stopped, so no
    // tick starts new work (a new search among it) while the dialog goes.
    void Stop() noexcept;

    // WM_TIMER: dispatches on the timer id; unknown ids are ignored.
    void OnTimer(int id) noexcept;

    // ---- commands ----
    void ToggleAutoPlay() noexcept; // 1003 AutoPlay
    void OnShowHint() noexcept;     // 1004
    void OnPlayHint() noexcept;     // 1005

    // ---- tray ----
    // WM_SYSCOMMAND: a minimise with minimizeToTray set hides the dialog to
    // the tray 100 ms later. The dialog passes the command on in every case.
    void OnSysCommand(uint32_t command) noexcept;
    void OnTrayNotify(uint32_t iconId, uint32_t mouseMessage) noexcept;
    void OnRestore() noexcept; // tray menu command 32789

    // ---- state, for the dialog and for tests ----
    const GameCounters& Counters() const { return m_counters; }
    bool StepReady() const { return m_stepReady; }
    bool ClockEnabled() const { return m_clockEnabled; }
    bool ForegroundGrace() const { return m_foregroundGrace; }
    TickCosts LastTickCosts() const { return m_lastTick; }

    // A message for the user on the activity line, held there for
    // kNoticeHoldMs before the loop's own activity takes the line again
    // (said once: "Can't save settings here" at start-up).
    void ShowNotice(const std::string& text) noexcept;

private:
    void StartPlayTimeLimit();
    void SwitchAutoPlay();
    void MonitorTimer();
    void WatchGame();
    void MonitorTick();
    void StepTimer();
    void AutoPlayStep();
    // Hands the actions for this reading to the reader, unless they were
    // handed over for the same reading moments ago (RepeatGuard).
    void Perform(const std::string& state, const std::vector<int32_t>& actions);
    void CheckHoldToStop();
    void KeepForegroundTimer();
    void ClockTimer();
    void HintWaitTimer();
    void ShotWaitTimer();
    void ShowHint();
    void PlayHint();
    uint32_t StepPeriodMs() const;
    void SetActivity(const std::string& text); // unless a notice still holds the line
    void UpdateCounters(const std::string& state);

    GameReader& m_reader;
    ShotAdvisor& m_advisor;
    HintView& m_hint;
    LoopView& m_view;
    TimerService& m_timers;

    GameCounters m_counters;
    HoldToStop m_hold;
    RepeatGuard m_repeats;
    bool m_stepReady = true;       // no auto-play step waits for a search
    bool m_clockEnabled = false;   // the clock line may be written
    bool m_foregroundGrace = false; // the game window was given 3 s to come back
    bool m_inStep = false;          // an auto-play step or shot wait is on the stack
    uint32_t m_playHintTime = 0;    // tick of the last Play Hint request
    LocalDateTime m_autoPlayStart;  // local time auto-play was last switched on
    bool m_searchingForGame = false; // the chosen window has shown no game since m_noGameSince
    uint32_t m_noGameSince = 0;
    TickCosts m_lastTick;
    bool m_noticeShown = false;    // a notice holds the activity line...
    uint32_t m_noticeTime = 0;     // ...since this tick
};
