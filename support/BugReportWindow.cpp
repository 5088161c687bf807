#include "support/BugReportWindow.h"

#include "image/CxImage.h"
#include "image/MemoryFile.h"
#include "platform/ProgramFolder.h"
#include "platform/Win32Platform.h"
#include "support/BugReportMail.h"
#include "support/ShellOpen.h"
#include "support/WebAddresses.h"

#include <shlobj.h>

#include <cstdio>
#include <vector>

namespace {

struct ReportState {
    std::string topic;
    BugReportPlace place;
    std::string picture; // BMP file bytes of the game window, empty when none
};

std::string ExecutablePath() { return ModulePath(nullptr); }

std::string ProgramVersion()
{
    std::string exe = ExecutablePath();
    std::string name = exe.substr(FolderOfPath(exe).size());
    DWORD ignored = 0;
    DWORD size = GetFileVersionInfoSizeA(exe.c_str(), &ignored);
    std::vector<char> block(size);
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT fixedSize = 0;
    if (size == 0 || !GetFileVersionInfoA(exe.c_str(), 0, size, block.data()) ||
        !VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &fixedSize) || !fixed)
        return name + ", no version recorded";
    char text[64];
    std::snprintf(text, sizeof text, " %u.%u.%u.%u", unsigned(HIWORD(fixed->dwFileVersionMS)),
                  unsigned(LOWORD(fixed->dwFileVersionMS)), unsigned(HIWORD(fixed->dwFileVersionLS)),
                  unsigned(LOWORD(fixed->dwFileVersionLS)));
    return name + text;
}

// The true version: GetVersionEx reports what the program's manifest asks for.
std::string WindowsVersion()
{
    using RtlGetVersionFn = LONG(WINAPI*)(OSVERSIONINFOW*);
    using WineVersionFn = const char*(CDECL*)();
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    auto rtlGetVersion =
        reinterpret_cast<RtlGetVersionFn>(reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlGetVersion")));
    OSVERSIONINFOW info = {};
    info.dwOSVersionInfoSize = sizeof info;
    if (!rtlGetVersion || rtlGetVersion(&info) != 0)
        return "unknown";
    char text[128];
    std::snprintf(text, sizeof text, "Windows %lu.%lu build %lu", info.dwMajorVersion, info.dwMinorVersion,
                  info.dwBuildNumber);
    std::string version = text;
    auto wineVersion =
        reinterpret_cast<WineVersionFn>(reinterpret_cast<void*>(GetProcAddress(ntdll, "wine_get_version")));
    if (wineVersion)
        version += std::string(" (Wine ") + wineVersion() + ")";
    return version;
}

bool ReadFileBytes(const std::string& path, std::string& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    char buffer[65536];
    size_t got;
    bytes.clear();
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, got);
    bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

// The game window as it is on screen, as BMP file bytes.
std::string PictureOf(HWND window)
{
    RECT r;
    if (!window || !IsWindow(window) || !GetWindowRect(window, &r))
        return std::string();
    CxImage image;
    Win32Platform platform;
    if (!platform.GrabScreen(WindowRect{r.left, r.top, r.right, r.bottom}, image))
        return std::string();
    MemoryFile file;
    if (!image.Encode(&file, CXIMAGE_FORMAT_BMP))
        return std::string();
    return std::string(file.bytes.begin(), file.bytes.end());
}

std::string SettingsPath() { return FolderOfPath(ExecutablePath()) + "Quillfen.ini"; }

std::string Utf8Of(const std::wstring& text)
{
    int bytes = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(size_t(bytes > 0 ? bytes : 0), '\0');
    if (bytes > 0)
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), &out[0], bytes, nullptr, nullptr);
    return out;
}

std::wstring ControlText(HWND dialog, int id)
{
    HWND control = GetDlgItem(dialog, id);
    int length = GetWindowTextLengthW(control);
    std::wstring text(size_t(length) + 1, L'\0');
    length = GetWindowTextW(control, &text[0], length + 1);
    text.resize(size_t(length > 0 ? length : 0));
    return text;
}

std::string ReportFolder(const BugReportPlace& place)
{
    if (!place.folder.empty())
        return place.folder;
    char documents[MAX_PATH];
    if (SUCCEEDED(SHGetFolderPathA(nullptr, CSIDL_PERSONAL | CSIDL_FLAG_CREATE, nullptr, 0, documents))) {
        std::string folder = std::string(documents) + "\\Keelmate Reports";
        if (CreateDirectoryA(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS)
            return folder;
    }
    char temp[MAX_PATH + 1];
    DWORD length = GetTempPathA(DWORD(sizeof temp), temp);
    std::string folder(temp, length < sizeof temp ? length : 0);
    if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/'))
        folder.pop_back();
    return folder;
}

LocalDateTime Now()
{
    SYSTEMTIME t;
    GetLocalTime(&t);
    LocalDateTime when;
    when.year = t.wYear;
    when.month = t.wMonth;
    when.day = t.wDay;
    when.hour = t.wHour;
    when.minute = t.wMinute;
    when.second = t.wSecond;
    when.milliseconds = t.wMilliseconds;
    return when;
}

std::string AttachmentList(const ReportState& state)
{
    std::string list = "- the program's version and the Windows version\r\n";
    if (GetFileAttributesA(SettingsPath().c_str()) != INVALID_FILE_ATTRIBUTES)
        list += "- the settings file Quillfen.ini\r\n";
    list += state.picture.empty() ? "- (no game window was found, so no picture of it)\r\n"
                                  : "- a picture of the game window\r\n";
    return list;
}

// Writes the report; the saved file's path, or empty with why in error.
std::string SaveReport(HWND dialog, const ReportState& state, std::string& error)
{
    BugReportFacts facts;
    facts.topic = state.topic;
    facts.description = Utf8Of(ControlText(dialog, kBugReportDescription));
    facts.programVersion = ProgramVersion();
    facts.windowsVersion = WindowsVersion();
    std::string settings;
    if (ReadFileBytes(SettingsPath(), settings))
        facts.attachments.push_back({"Quillfen.ini", "text/plain", settings});
    if (!state.picture.empty())
        facts.attachments.push_back({"game window.bmp", "image/bmp", state.picture});
    std::string mail = ComposeBugReportMail(facts);

    std::string folder = ReportFolder(state.place);
    std::string path = folder + "\\" + BugReportFileName(Now());
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = "The report could not be created in " + folder + ".";
        return std::string();
    }
    bool ok = std::fwrite(mail.data(), 1, mail.size(), file) == mail.size();
    ok = std::fclose(file) == 0 && ok;
    if (!ok) {
        DeleteFileA(path.c_str());
        error = "The report could not be written to " + folder + ". Is the disk full?";
        return std::string();
    }
    return path;
}

void OnSave(HWND dialog, const ReportState& state)
{
    std::string error;
    std::string path = SaveReport(dialog, state, error);
    if (path.empty()) {
        SetDlgItemTextA(dialog, kBugReportStatus, error.c_str());
        return;
    }
    SetDlgItemTextA(dialog, kBugReportSavedPath, path.c_str());
    std::string status = std::string("Saved. Send this file to ") + kSupportMailText +
                         ": open it in your mail program, or attach it to a mail.";
    SetDlgItemTextA(dialog, kBugReportStatus, status.c_str());
    if (state.place.openFolder)
        ShellOpenAsUser("explorer.exe", "/select,\"" + path + "\"");
}

INT_PTR CALLBACK BugReportProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    try {
        switch (message) {
        case WM_INITDIALOG: {
            SetWindowLongPtrA(dialog, DWLP_USER, lParam);
            const ReportState* state = reinterpret_cast<const ReportState*>(lParam);
            SetDlgItemTextA(dialog, kBugReportAttachments, AttachmentList(*state).c_str());
            SetFocus(GetDlgItem(dialog, kBugReportDescription));
            return FALSE; // the focus is set
        }
        case WM_COMMAND: {
            auto* state = reinterpret_cast<const ReportState*>(GetWindowLongPtrA(dialog, DWLP_USER));
            if (LOWORD(wParam) == IDOK && state) {
                OnSave(dialog, *state);
                return TRUE;
            }
            if (LOWORD(wParam) == IDCANCEL) {
                EndDialog(dialog, IDCANCEL);
                return TRUE;
            }
            return FALSE;
        }
        default:
            return FALSE;
        }
    } catch (...) {
        return FALSE;
    }
}

// The window class the program looks for while a report is being written.
bool RegisterReportClass(HINSTANCE resources)
{
    WNDCLASSEXA existing = {};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExA(resources, kBugReportClass, &existing))
        return true;
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = DefDlgProcA;
    wc.cbWndExtra = DLGWINDOWEXTRA;
    wc.hInstance = resources;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kBugReportClass;
    return RegisterClassExA(&wc) != 0;
}

} // namespace

void ShowBugReport(HINSTANCE resources, const char* topic, HWND gameWindow, const BugReportPlace& place)
{
    if (HWND open = FindWindowA(kBugReportClass, kBugReportTitle)) {
        SetForegroundWindow(open);
        return;
    }
    if (!RegisterReportClass(resources))
        return;
    ReportState state;
    state.topic = topic ? topic : "";
    state.place = place;
    // Taken before the window opens, so the window is not in the picture.
    state.picture = PictureOf(gameWindow);
    DialogBoxParamA(resources, MAKEINTRESOURCEA(kBugReportTemplate), nullptr, BugReportProc,
                    reinterpret_cast<LPARAM>(&state));
}
