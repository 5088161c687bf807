// Tidewell.dll: help, feature requests, the forum and bug reports for the
// program's Help and Options menus. Pages open with the desktop user's
// rights; nothing here talks to the network itself.
#include "platform/ProgramFolder.h"
#include "platform/Win32Platform.h"
#include "support/BugReportWindow.h"
#include "support/ShellOpen.h"
#include "support/WebAddresses.h"

#include <windows.h>

#include <string>

#define TIDEWELL_EXPORT extern "C" __declspec(dllexport)

namespace {

HINSTANCE g_module = nullptr;

// The folder this library was loaded from, with its trailing separator.
std::string LibraryFolder()
{
    return FolderOfPath(ModulePath(g_module));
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
    std::string page = LibraryFolder() + "Keelmate Help.html";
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
