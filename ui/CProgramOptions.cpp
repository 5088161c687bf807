#include "ui/CProgramOptions.h"

#include "platform/ProgramFolder.h"
#include "settings/Config.h"
#include "settings/SoundFile.h"
#include "resources/DialogIds.h"

#include <commdlg.h>

#include <vector>

namespace {

std::string WindowText(HWND window)
{
    int length = GetWindowTextLengthA(window);
    std::vector<char> text(size_t(length) + 1, '\0');
    GetWindowTextA(window, text.data(), length + 1);
    return text.data();
}

} // namespace

CProgramOptions::CProgramOptions(HWND parent) : CModalDialog(IDD_PROGRAM_OPTIONS, parent) {}

BOOL CProgramOptions::OnInitDialog()
{
    CModalDialog::OnInitDialog();
    HWND slider = GetDlgItem(IDC_PLAY_SPEED);
    SendMessageA(slider, TBM_SETRANGE, FALSE, MAKELPARAM(kFastestSpeed, kSlowestSpeed));
    SendMessageA(slider, TBM_SETTICFREQ, 1, 0);
    SendMessageA(GetDlgItem(IDC_BROWSE_SOUND), BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(folderIcon));
    SendMessageA(GetDlgItem(IDC_PLAY_SOUND), BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(playIcon));
    HWND list = GetDlgItem(IDC_PLAY_TIME);
    for (const char* name : kPlayTimeNames)
        SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));

    m_form.Open();
    MembersToControls();
    ShowCaption(m_form.Values().playSpeed);
    ShowEnabled();
    return TRUE;
}

bool CProgramOptions::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message) {
    case WM_HSCROLL:
        OnSpeedMoved();
        return false; // and the default handling
    case WM_COMMAND:
        result = 0;
        switch (LOWORD(wParam)) {
        case IDC_PLAY_SOUND_ON_START:
            OnSoundBoxClicked();
            return true;
        case IDC_ALWAYS_PLAY_AGAIN:
            OnPlayAgainClicked();
            return true;
        case IDC_PLAY_TIME:
            if (HIWORD(wParam) != CBN_SELCHANGE)
                return false;
            OnPlayTimeChanged();
            return true;
        case IDC_PLAY_SOUND:
            OnPlaySound();
            return true;
        case IDC_BROWSE_SOUND:
            OnBrowse();
            return true;
        case IDC_DEFAULTS:
            OnDefaults();
            return true;
        case IDOK:
            OnOK();
            return true;
        }
        break;
    }
    return CModalDialog::OnMessage(message, wParam, lParam, result);
}

int32_t CProgramOptions::SliderPosition() const
{
    return int32_t(SendMessageA(GetDlgItem(IDC_PLAY_SPEED), TBM_GETPOS, 0, 0));
}

void CProgramOptions::ControlsToMembers()
{
    ProgramSettingsRecord& v = m_form.Values();
    v.alwaysOnTop = IsDlgButtonChecked(GetSafeHwnd(), IDC_ALWAYS_ON_TOP) == BST_CHECKED;
    v.alwaysHint = IsDlgButtonChecked(GetSafeHwnd(), IDC_ALWAYS_HINT) == BST_CHECKED;
    v.minimizeToTray = IsDlgButtonChecked(GetSafeHwnd(), IDC_MINIMIZE_TO_TRAY) == BST_CHECKED;
    v.alwaysPlayAgain = IsDlgButtonChecked(GetSafeHwnd(), IDC_ALWAYS_PLAY_AGAIN) == BST_CHECKED;
    v.playSoundOnStart = IsDlgButtonChecked(GetSafeHwnd(), IDC_PLAY_SOUND_ON_START) == BST_CHECKED;
    v.soundFile = WindowText(GetDlgItem(IDC_SOUND_FILE));
    v.playSpeed = SliderPosition();
    v.playTime = int32_t(SendMessageA(GetDlgItem(IDC_PLAY_TIME), CB_GETCURSEL, 0, 0));
}

void CProgramOptions::MembersToControls()
{
    const ProgramSettingsRecord& v = m_form.Values();
    HWND dialog = GetSafeHwnd();
    CheckDlgButton(dialog, IDC_ALWAYS_ON_TOP, v.alwaysOnTop ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dialog, IDC_ALWAYS_HINT, v.alwaysHint ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dialog, IDC_MINIMIZE_TO_TRAY, v.minimizeToTray ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dialog, IDC_ALWAYS_PLAY_AGAIN, v.alwaysPlayAgain ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dialog, IDC_PLAY_SOUND_ON_START, v.playSoundOnStart ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemTextA(dialog, IDC_SOUND_FILE, v.soundFile.c_str());
    SendMessageA(GetDlgItem(IDC_PLAY_SPEED), TBM_SETPOS, TRUE, v.playSpeed);
    // An index outside the list (a hand-edited file) selects nothing.
    WPARAM selection = v.playTime >= 0 && v.playTime < kPlayTimeEntries ? WPARAM(v.playTime) : WPARAM(-1);
    SendMessageA(GetDlgItem(IDC_PLAY_TIME), CB_SETCURSEL, selection, 0);
}

void CProgramOptions::ShowEnabled()
{
    OptionsEnabled e = m_form.Enabled();
    EnableWindow(GetDlgItem(IDC_SOUND_FILE), e.soundFile);
    EnableWindow(GetDlgItem(IDC_PLAY_SOUND), e.playButton);
    EnableWindow(GetDlgItem(IDC_BROWSE_SOUND), e.browseButton);
    EnableWindow(GetDlgItem(IDC_PLAY_TIME), e.playTimeList);
}

void CProgramOptions::ShowCaption(int32_t position)
{
    SetDlgItemTextA(GetSafeHwnd(), IDC_SPEED_GROUP, SpeedCaption(position).c_str());
}

void CProgramOptions::OnSoundBoxClicked()
{
    ControlsToMembers();
    ShowEnabled();
}

void CProgramOptions::OnPlayAgainClicked()
{
    bool wasSet = m_form.Values().alwaysPlayAgain;
    ControlsToMembers();
    m_form.AlwaysPlayAgainClicked(wasSet);
    MembersToControls();
    ShowEnabled();
}

void CProgramOptions::OnPlayTimeChanged()
{
    ControlsToMembers();
    m_form.PlayTimeSelected();
    MembersToControls();
    ShowEnabled();
}

void CProgramOptions::OnSpeedMoved() { ShowCaption(SliderPosition()); }

void CProgramOptions::OnPlaySound()
{
    ControlsToMembers();
    PlayAppSound(m_form.Values().soundFile);
}

void CProgramOptions::OnBrowse()
{
    // The list opens where the sound in the edit box is taken from: the
    // program's folder for a bare name, whatever folder the program was
    // started in. Only the sound files are listed: the initial name "*.wav"
    // alone does not filter the list on every system, the filter does.
    const std::string current = ResolveAppPath(GetAppFolder(), WindowText(GetDlgItem(IDC_SOUND_FILE)));
    const std::string folder = FolderOfPath(current);
    char file[MAX_PATH * 4] = "*.wav";
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = GetSafeHwnd();
    dialog.lpstrFilter = "Sound files (*.wav)\0*.wav\0";
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file;
    dialog.nMaxFile = DWORD(sizeof file);
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    dialog.lpstrDefExt = "wav";
    dialog.Flags = OFN_HIDEREADONLY | OFN_EXPLORER;
    if (!GetOpenFileNameA(&dialog))
        return;
    m_form.Values().soundFile = file;
    SetDlgItemTextA(GetSafeHwnd(), IDC_SOUND_FILE, file);
}

void CProgramOptions::OnDefaults()
{
    m_form.ApplyDefaults();
    ShowCaption(m_form.Values().playSpeed);
    MembersToControls();
    ShowEnabled();
}

void CProgramOptions::OnOK()
{
    ControlsToMembers();
    if (!m_form.Save()) {
        // The dialog stays open, so the user can fix the folder and try again.
        std::string message = SaveFailedMessage(CConfig().Path());
        MessageBoxA(GetSafeHwnd(), message.c_str(), kSaveFailedTitle, MB_OK | MB_ICONWARNING);
        return;
    }
    EndDialog(IDOK);
}
