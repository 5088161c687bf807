#include "ui/CBaseTemplateApp.h"

#include "BitmapIds.h"
#include "app/StartupCheck.h"
#include "platform/Win32Platform.h"
#include "resources/ResourceIds.h"
#include "screen/CaptureMethod.h"
#include "screen/GameScreen.h"
#include "screen/TemplatePack.h"
#include "ui/CBaseTemplateDlg.h"

#include <cstdlib>
#include <memory>

namespace {

// The one application object, constructed before WinMain.
CBaseTemplateApp theApp;
Win32Platform windowsPlatform;

std::vector<RequiredResource> RequiredResources()
{
    std::vector<RequiredResource> required = {
        {"dialog", IDD_MAIN}, {"menu", IDR_MAIN_MENU}, {"menu", IDR_TRAY_MENU},
        {"icon", IDI_APP},    {"icon", IDI_PLAY},      {"icon", IDI_FOLDER},
    };
    for (int id : kBitmapResourceIds)
        required.push_back({"bitmap", id});
    return required;
}

// The pictures and colours of a "templates" folder beside the program replace
// the built-in ones; what cannot be used is listed once, and the built-in
// pictures stay in force for those.
void LoadTemplatePackBesideProgram()
{
    const TemplateSource builtIn = ProgramBitmaps();
    const TemplatePack pack = ReadTemplatePack(ProgramPackFolder(), builtIn);
    InstallTemplatePack(pack, builtIn);
    const std::string problems = PackProblemMessage(pack);
    if (!problems.empty())
        MessageBoxA(nullptr, problems.c_str(), "Keelmate", MB_OK | MB_ICONWARNING);
}

bool ResourceExists(const RequiredResource& r)
{
    const char* type = r.kind == "dialog" ? MAKEINTRESOURCEA(5)     // RT_DIALOG
                       : r.kind == "menu" ? MAKEINTRESOURCEA(4)     // RT_MENU
                       : r.kind == "icon" ? MAKEINTRESOURCEA(14)    // RT_GROUP_ICON
                                          : MAKEINTRESOURCEA(2);    // RT_BITMAP
    return FindResourceA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(r.id), type) != nullptr;
}

} // namespace

BOOL CBaseTemplateApp::InitInstance()
{
    SetCurrentPlatform(&windowsPlatform);
    // Tests force one way of copying the game window, with no fallback.
    if (const char* capture = std::getenv("KEELMATE_CAPTURE"))
        ForceCaptureMethod(CaptureMethodFromName(capture));
    LoadTemplatePackBesideProgram();

    const std::vector<RequiredResource> required = RequiredResources();
    if (const RequiredResource* missing = FirstMissingResource(required, ResourceExists)) {
        MessageBoxA(nullptr, MissingResourceMessage(*missing).c_str(), "Keelmate", MB_OK | MB_ICONERROR);
        SetExitCode(1);
        return FALSE;
    }

    {
        auto dialog = std::make_unique<CBaseTemplateDlg>();
        SetMainWindow(nullptr);
        dialog->DoModal();
        // The window is gone. A search thread still running after the wait
        // works on the dialog's engine: the dialog is left for the process's
        // end to take, rather than destroyed under the thread.
        if (!dialog->SearchStopped())
            static_cast<void>(dialog.release());
    }
    SetCurrentPlatform(nullptr);
    return FALSE;
}
