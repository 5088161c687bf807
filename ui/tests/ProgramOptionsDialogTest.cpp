#include "platform/SimDesktop.h"
#include "settings/ProgramSettings.h"
#include "testsupport/TempFolder.h"
#include "ui/CProgramOptions.h"
#include "resources/DialogIds.h"
#include "ui/MenuCommands.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

// The main dialog's icons, which the options dialog's buttons show.
HICON playIcon = static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_PLAY), IMAGE_ICON, 16, 16, 0));
HICON folderIcon =
    static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_FOLDER), IMAGE_ICON, 16, 16, 0));

namespace {

// Waits for a visible top-level window of the dialog class with that title.
HWND WaitForDialog(const char* title)
{
    for (int i = 0; i < 500; ++i) {
        HWND window = FindWindowA("#32770", title);
        if (window && IsWindowVisible(window))
            return window;
        Sleep(20);
    }
    return nullptr;
}

std::string Text(HWND dialog, int id)
{
    char text[512] = "";
    GetDlgItemTextA(dialog, id, text, int(sizeof text));
    return text;
}

bool Checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }
bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }
LRESULT Selection(HWND dialog) { return SendMessageA(GetDlgItem(dialog, IDC_PLAY_TIME), CB_GETCURSEL, 0, 0); }

// What a user's click on a box does: the box toggles, the dialog hears of it.
void ClickBox(HWND dialog, int id)
{
    CheckDlgButton(dialog, id, Checked(dialog, id) ? BST_UNCHECKED : BST_CHECKED);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(GetDlgItem(dialog, id)));
}

void Press(HWND dialog, int id)
{
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(GetDlgItem(dialog, id)));
}

void ChoosePlayTime(HWND dialog, int index)
{
    HWND list = GetDlgItem(dialog, IDC_PLAY_TIME);
    SendMessageA(list, CB_SETCURSEL, WPARAM(index), 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_PLAY_TIME, CBN_SELCHANGE), LPARAM(list));
}

void MoveSlider(HWND dialog, int position)
{
    HWND slider = GetDlgItem(dialog, IDC_PLAY_SPEED);
    SendMessageA(slider, TBM_SETPOS, TRUE, position);
    SendMessageA(dialog, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, position), LPARAM(slider));
}

// The options dialog of a program installed in a fresh folder, run modally
// on this thread while another thread plays the user.
class ProgramOptionsDialogTest : public testing::Test {
protected:
    ProgramOptionsDialogTest() : m_use(m_desktop)
    {
        m_desktop.SetModuleFileName(m_folder.WindowsFile("Keelmate.exe"));
        ProgramSettings = ProgramSettingsRecord();
    }

    INT_PTR Run(const std::function<void(HWND)>& user)
    {
        bool found = false;
        std::thread thread([&] {
            HWND dialog = WaitForDialog("Program options");
            found = dialog != nullptr;
            if (dialog)
                user(dialog);
        });
        CProgramOptions options;
        INT_PTR result = options.DoModal();
        thread.join();
        EXPECT_TRUE(found);
        return result;
    }

    std::string ReadIni() const { return m_folder.Read("Quillfen.ini"); }

    TempFolder m_folder;
    SimDesktop m_desktop;
    ScopedPlatform m_use;
};

TEST_F(ProgramOptionsDialogTest, OpensWithTheSettingsAndOkSavesTheChanges)
{
    INT_PTR result = Run([](HWND dialog) {
        EXPECT_TRUE(Checked(dialog, IDC_ALWAYS_ON_TOP));
        EXPECT_TRUE(Checked(dialog, IDC_ALWAYS_HINT));
        EXPECT_FALSE(Checked(dialog, IDC_MINIMIZE_TO_TRAY));
        EXPECT_TRUE(Checked(dialog, IDC_ALWAYS_PLAY_AGAIN));
        EXPECT_FALSE(Checked(dialog, IDC_PLAY_SOUND_ON_START));
        EXPECT_EQ(Selection(dialog), 6);
        EXPECT_EQ(Text(dialog, IDC_SPEED_GROUP), "Play Speed        4  ");
        EXPECT_EQ(Text(dialog, IDC_SOUND_FILE), "Quillfen.wav");
        EXPECT_FALSE(Enabled(dialog, IDC_SOUND_FILE));
        EXPECT_FALSE(Enabled(dialog, IDC_PLAY_SOUND));
        EXPECT_FALSE(Enabled(dialog, IDC_BROWSE_SOUND));
        EXPECT_TRUE(Enabled(dialog, IDC_PLAY_TIME));

        MoveSlider(dialog, 10);
        EXPECT_EQ(Text(dialog, IDC_SPEED_GROUP), "Play Speed        10  ");
        ChoosePlayTime(dialog, 2);
        ClickBox(dialog, IDC_ALWAYS_PLAY_AGAIN); // cleared: never stop
        EXPECT_EQ(Selection(dialog), 6);
        EXPECT_FALSE(Enabled(dialog, IDC_PLAY_TIME));
        ClickBox(dialog, IDC_PLAY_SOUND_ON_START);
        EXPECT_TRUE(Enabled(dialog, IDC_SOUND_FILE));
        EXPECT_TRUE(Enabled(dialog, IDC_PLAY_SOUND));
        EXPECT_TRUE(Enabled(dialog, IDC_BROWSE_SOUND));
        Press(dialog, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(ReadIni(), "[SPEED]\r\nPlaySpeed:=10\r\n[GENERAL]\r\nAlwaysHint:=1\r\nMinimizeToTray:=0\r\n"
                         "AlwaysOnTop:=1\r\n[AUTO-PLAY]\r\nAlwaysPlayAgain:=0\r\nPlayTime:=6\r\n[SOUND]\r\n"
                         "PlaySoundOnStart2:=1\r\nSoundFile:=Quillfen.wav\r\n");
}

TEST_F(ProgramOptionsDialogTest, PlayTimeChoiceKeepsPlayAgainAndDefaultThenCancelWritesNothing)
{
    const std::string stored = "[SPEED]\r\nPlaySpeed:=7\r\n[AUTO-PLAY]\r\nAlwaysPlayAgain:=1\r\nPlayTime:=1\r\n";
    m_folder.Write("Quillfen.ini", stored);
    LoadSettings();
    INT_PTR result = Run([](HWND dialog) {
        EXPECT_EQ(Text(dialog, IDC_SPEED_GROUP), "Play Speed        7  ");
        EXPECT_EQ(Selection(dialog), 1);
        ChoosePlayTime(dialog, 3);
        EXPECT_TRUE(Checked(dialog, IDC_ALWAYS_PLAY_AGAIN));
        ClickBox(dialog, IDC_ALWAYS_ON_TOP);
        Press(dialog, IDC_DEFAULTS);
        EXPECT_TRUE(Checked(dialog, IDC_ALWAYS_ON_TOP));
        EXPECT_EQ(Selection(dialog), 6);
        EXPECT_EQ(Text(dialog, IDC_SPEED_GROUP), "Play Speed        4  ");
        EXPECT_EQ(SendMessageA(GetDlgItem(dialog, IDC_PLAY_SPEED), TBM_GETPOS, 0, 0), 4);
        Press(dialog, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(ReadIni(), stored);
    EXPECT_EQ(ProgramSettings.playSpeed, 7);
}

TEST_F(ProgramOptionsDialogTest, FailedSaveIsReportedAndTheDialogStaysOpen)
{
    const std::string stored = "[SPEED]\r\nPlaySpeed:=5\r\n";
    m_folder.Write("Quillfen.ini", stored);
    SetFileAttributesA(m_folder.WindowsFile("Quillfen.ini").c_str(), FILE_ATTRIBUTE_READONLY);
    std::string message;
    bool stillOpen = false;
    INT_PTR result = Run([&](HWND dialog) {
        MoveSlider(dialog, 9);
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), LPARAM(GetDlgItem(dialog, IDOK)));
        HWND box = WaitForDialog(kSaveFailedTitle);
        ASSERT_NE(box, nullptr);
        char text[1024] = "";
        GetDlgItemTextA(box, 0xFFFF, text, int(sizeof text)); // the message box's text
        message = text;
        SendMessageA(box, WM_COMMAND, IDOK, 0);
        Sleep(100);
        stillOpen = IsWindow(dialog) && IsWindowVisible(dialog);
        Press(dialog, IDCANCEL);
    });
    SetFileAttributesA(m_folder.WindowsFile("Quillfen.ini").c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(stillOpen);
    EXPECT_NE(message.find("Quillfen.ini"), std::string::npos) << message;
    EXPECT_EQ(ReadIni(), stored);
}

// No Tidewell.dll beside this test program: its four items are greyed, the
// others stay usable.
TEST(MenuCommands, MissingSupportLibraryGreysItsItems)
{
    HMENU bar = CreateMenu();
    HMENU help = CreatePopupMenu();
    for (UINT id : {ID_OPTIONS_PROGRAM, ID_OPTIONS_REQUEST_FEATURE, ID_ROOMS_VANTOR, ID_HELP_ABOUT, ID_HELP_WEBSITE,
                    ID_HELP_INSTRUCTIONS, ID_HELP_BUG_REPORT})
        AppendMenuA(help, MF_STRING, id, "item");
    AppendMenuA(bar, MF_POPUP, UINT_PTR(help), "Help");
    HWND window = CreateWindowExA(0, "STATIC", "menus", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, bar,
                                  GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    PrepareMenuCommands(window);
    for (UINT id : {ID_OPTIONS_REQUEST_FEATURE, ID_HELP_WEBSITE, ID_HELP_INSTRUCTIONS, ID_HELP_BUG_REPORT})
        EXPECT_TRUE(GetMenuState(bar, id, MF_BYCOMMAND) & MF_GRAYED) << id;
    for (UINT id : {ID_OPTIONS_PROGRAM, ID_ROOMS_VANTOR, ID_HELP_ABOUT})
        EXPECT_FALSE(GetMenuState(bar, id, MF_BYCOMMAND) & MF_GRAYED) << id;
    DestroyWindow(window);
}

} // namespace
