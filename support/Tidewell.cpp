// Tidewell.dll: help, feature requests, the forum and bug reports for the
// program's Help and Options menus. Pages open with the desktop user's
// rights; nothing here talks to the network itself.
#include "support/BugReportWindow.h"
#include "support/ShellOpen.h"
#include "support/WebAddresses.h"

#include <windows.h>

#include <string>

#define TIDEWELL_EXPORT extern "C" __declspec(dllexport)

namespace {

HINSTANCE g_module = nullptr;

std::string LibraryFolder()
{
    char path[MAX_PATH * 4];
    DWORD length = GetModuleFileNameA(g_module, path, DWORD(sizeof path));
    std::string module(path, length < sizeof path ? length : 0);
    size_t backslash = module.find_last_of("\\/");
    return backslash == std::string::npos ? std::string() : module.substr(0, backslash);
}

} // namespace

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        g_module = module;
        DisableThreadLibraryCalls(module);
    }
    return TRUE;
}

TIDEWELL_EXPORT void RequestAFeature() { ShellOpenAsUser(kFeatureRequestAddress); }

TIDEWELL_EXPORT void Forum() { ShellOpenAsUser(kForumAddress); }

// The help page shipped beside the program.
TIDEWELL_EXPORT void HelpFile()
{
    std::string page = LibraryFolder() + "\\Keelmate Help.html";
    if (GetFileAttributesA(page.c_str()) == INVALID_FILE_ATTRIBUTES) {
        std::string text = "The help page is missing:\n" + page + "\n\nPlease reinstall Keelmate.";
        MessageBoxA(nullptr, text.c_str(), "Keelmate Help", MB_OK | MB_ICONWARNING);
        return;
    }
    ShellOpenAsUser(page);
}

TIDEWELL_EXPORT void BugReport(const char* topic, HWND window)
{
    try {
        ShowBugReport(g_module, topic, window, BugReportPlace());
    } catch (...) {
        // Nothing may cross into the program's message handler.
    }
}
