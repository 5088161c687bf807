#include "testsupport/TempFolder.h"
#include "support/BugReportWindow.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// A plain red window standing in for the game.
class RedWindow {
public:
    RedWindow()
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hbrBackground = m_brush;
        wc.lpszClassName = "KeelmateTestGame";
        RegisterClassA(&wc);
        m_window = CreateWindowExA(0, "KeelmateTestGame", "Game", WS_POPUP | WS_VISIBLE, 40, 40, 160, 120, nullptr,
                                   nullptr, wc.hInstance, nullptr);
        UpdateWindow(m_window);
    }
    ~RedWindow()
    {
        DestroyWindow(m_window);
        DeleteObject(m_brush);
    }
    HWND get() const { return m_window; }

private:
    HBRUSH m_brush = CreateSolidBrush(RGB(255, 0, 0));
    HWND m_window = nullptr;
};

std::string TextOf(HWND dialog, int id)
{
    char text[4096] = "";
    GetDlgItemTextA(dialog, id, text, int(sizeof text));
    return text;
}

struct Seen {
    bool found = false;
    std::string attachments;
    std::string savedPath;
    std::string status;
};

// Opens the window on this thread while another one fills it in, saves and
// closes it, as a user would.
Seen ReportWith(HWND game, const std::string& folder)
{
    Seen seen;
    std::thread user([&] {
        HWND dialog = nullptr;
        // Shown once its initialisation has filled it in.
        for (int i = 0; i < 500 && !(dialog && IsWindowVisible(dialog)); ++i) {
            dialog = FindWindowA(kBugReportClass, kBugReportTitle);
            Sleep(20);
        }
        seen.found = dialog != nullptr;
        if (!dialog)
            return;
        seen.attachments = TextOf(dialog, kBugReportAttachments);
        SetDlgItemTextW(dialog, kBugReportDescription, L"The ships vanish \u00e9\r\nafter a hit.");
        SendMessageA(dialog, WM_COMMAND, IDOK, 0);
        seen.savedPath = TextOf(dialog, kBugReportSavedPath);
        seen.status = TextOf(dialog, kBugReportStatus);
        SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    BugReportPlace place;
    place.folder = folder;
    place.openFolder = false;
    ShowBugReport(GetModuleHandleA(nullptr), "hlpmenu", game, place);
    user.join();
    return seen;
}

TEST(BugReportWindow, SavesAMailWithThePictureOfTheGame)
{
    TempFolder folder;
    RedWindow game;
    Seen seen = ReportWith(game.get(), folder.WindowsPath());
    ASSERT_TRUE(seen.found);
    EXPECT_NE(seen.attachments.find("a picture of the game window"), std::string::npos);
    ASSERT_FALSE(seen.savedPath.empty());
    EXPECT_EQ(seen.savedPath.rfind(folder.WindowsPath() + "\\Keelmate bug report ", 0), 0u) << seen.savedPath;
    EXPECT_NE(seen.status.find("Saved"), std::string::npos);
    EXPECT_EQ(FindWindowA(kBugReportClass, kBugReportTitle), nullptr);

    std::vector<std::string> files = folder.Files();
    ASSERT_EQ(files.size(), 1u);
    std::string mail = folder.Read(files[0]);
    EXPECT_EQ(mail.rfind("To: support@keelmate.example\r\n", 0), 0u);
    EXPECT_NE(mail.find("filename=\"game window.bmp\""), std::string::npos);
    // "BM" and the start of the file header, base64 encoded: a BMP file.
    EXPECT_NE(mail.find("\r\n\r\nQk"), std::string::npos);
}

TEST(BugReportWindow, WithoutAGameWindowThereIsNoPicture)
{
    TempFolder folder;
    Seen seen = ReportWith(nullptr, folder.WindowsPath());
    ASSERT_TRUE(seen.found);
    EXPECT_NE(seen.attachments.find("no game window"), std::string::npos);
    ASSERT_EQ(folder.Files().size(), 1u);
    EXPECT_EQ(folder.Read(folder.Files()[0]).find("game window.bmp"), std::string::npos);
}

TEST(BugReportWindow, UnwritableFolderIsReported)
{
    TempFolder folder;
    Seen seen = ReportWith(nullptr, folder.WindowsPath() + "\\missing");
    ASSERT_TRUE(seen.found);
    EXPECT_TRUE(seen.savedPath.empty());
    EXPECT_NE(seen.status.find("could not be created"), std::string::npos);
}

} // namespace
