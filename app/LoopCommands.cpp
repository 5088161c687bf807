// The dialog's commands Show Hint and Play Hint, and the tray decisions.

#include "app/LoopController.h"

#include "app/GameReader.h"
#include "app/Guarded.h"
#include "app/HintView.h"
#include "app/LoopState.h"
#include "app/LoopView.h"
#include "app/ShotAdvisor.h"
#include "app/TimerService.h"
#include "settings/ProgramSettings.h"

void LoopController::OnShowHint() noexcept
{
    Guarded([&] { ShowHint(); });
}

void LoopController::ShowHint()
{
    if (!m_reader.IsGameAreaKnown() || autoPlay || !m_stepReady)
        return;
    const std::string state = m_reader.ReadGameState();
    m_hint.SetStateFlags(state);
    UpdateCounters(state);
    const std::vector<int32_t> actions = m_advisor.Decide(state);
    if (m_advisor.IsSearching())
        m_timers.StartTimer(IDT_HINT_WAIT, kSearchPollMs); // shown when the search ends
    else
        m_hint.SetHint(actions);
}

void LoopController::OnPlayHint() noexcept
{
    Guarded([&] { PlayHint(); });
}

void LoopController::PlayHint()
{
    if (!m_reader.IsGameAreaKnown() || autoPlay || !m_stepReady)
        return;
    m_playHintTime = CurrentPlatform().TickCount();
    playHintPending = true;
    SwitchAutoPlay();
    // Auto-play could not start (the game area was lost): no request lives,
    // so a later AutoPlay is not taken for one.
    if (!autoPlay)
        playHintPending = false;
}

// ---------------------------------------------------------------- tray

void LoopController::OnSysCommand(uint32_t command) noexcept
{
    // The low four bits of a system command are the system's own.
    if ((command & 0xFFF0u) == kSysCommandMinimise && ProgramSettings.minimizeToTray)
        Guarded([&] { m_timers.StartTimer(IDT_TRAY_HIDE, kTrayHideDelayMs); });
}

void LoopController::OnTrayNotify(uint32_t iconId, uint32_t mouseMessage) noexcept
{
    if (iconId != kTrayIconId)
        return;
    Guarded([&] {
        if (mouseMessage == kTrayRightButtonDown || mouseMessage == kTrayContextMenu) {
            m_view.ShowTrayMenu();
        } else if (mouseMessage == kTrayLeftDoubleClick) {
            m_view.RestoreWindow();
            m_view.RemoveTrayIcon();
            m_view.BringToFront();
        }
    });
}

void LoopController::OnRestore() noexcept
{
    Guarded([&] {
        m_view.RestoreWindow();
        m_view.RemoveTrayIcon();
    });
}
