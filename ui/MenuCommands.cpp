#include "ui/MenuCommands.h"

#include "app/FleetLearning.h"
#include "screen/CaptureMethod.h"
#include "screen/GameScreen.h"
#include "screen/ReaderState.h"
#include "screen/TemplatePack.h"
#include "settings/ProgramSettings.h"
#include "support/ShellOpen.h"
#include "support/TidewellLibrary.h"
#include "support/WebAddresses.h"
#include "ui/CAboutDlg.h"
#include "ui/CProgramOptions.h"
#include "ui/CTeachScreensDlg.h"
#include "resources/DialogIds.h"

namespace {

void RunOptions(HWND mainDialog)
{
    CProgramOptions options(nullptr);
    if (options.DoModal() != IDOK)
        return;
    LoadSettings();
    // Unlike at start-up the dialog is not brought to the front.
    SetWindowPos(mainDialog, ProgramSettings.alwaysOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE);
}

void CheckLearning(HWND mainDialog)
{
    CheckMenuItem(GetMenu(mainDialog), ID_OPTIONS_LEARN_FLEETS,
                  MF_BYCOMMAND | (TheFleetLearning().On() ? MF_CHECKED : MF_UNCHECKED));
}

void ForgetFleets(HWND mainDialog)
{
    const std::string question = "Forget the " + std::to_string(TheFleetLearning().Fleets()) +
                                 " fleets learned? Counting starts afresh.";
    if (MessageBoxA(mainDialog, question.c_str(), "Keelmate", MB_YESNO | MB_ICONQUESTION) == IDYES)
        TheFleetLearning().Forget();
}

} // namespace

void PrepareMenuCommands(HWND mainDialog)
{
    CheckLearning(mainDialog);
    if (Tidewell().Load())
        return;
    HMENU menu = GetMenu(mainDialog);
    for (UINT id : {ID_OPTIONS_REQUEST_FEATURE, ID_HELP_WEBSITE, ID_HELP_INSTRUCTIONS, ID_HELP_BUG_REPORT})
        EnableMenuItem(menu, id, MF_BYCOMMAND | MF_GRAYED);
    DrawMenuBar(mainDialog);
}

bool HandleMenuCommand(HWND mainDialog, UINT id, uintptr_t gameWindow)
{
    switch (id) {
    case ID_OPTIONS_PROGRAM:
    case ID_TRAY_OPTIONS:
        RunOptions(mainDialog);
        return true;
    case ID_OPTIONS_REQUEST_FEATURE:
        Tidewell().RequestAFeature();
        return true;
    case ID_HELP_WEBSITE:
        Tidewell().Forum();
        return true;
    case ID_HELP_INSTRUCTIONS:
        Tidewell().HelpFile();
        return true;
    case ID_HELP_BUG_REPORT:
        // The report carries the pack in force, the page's scale and the way
        // the game window is copied on lines below its topic.
        Tidewell().BugReport(
            ("hlpmenu\n" + CurrentPackStatus() + "\n" + PageScaleStatus() + "\n" + CaptureStatus() + "\n" +
             TheFleetLearning().Status()).c_str(),
            gameWindow);
        return true;
    case ID_OPTIONS_LEARN_FLEETS:
        TheFleetLearning().SetOn(!TheFleetLearning().On());
        CheckLearning(mainDialog);
        return true;
    case ID_OPTIONS_FORGET_FLEETS:
        ForgetFleets(mainDialog);
        return true;
    case ID_OPTIONS_TEACH_SCREENS: {
        CTeachScreensDlg teach(mainDialog, gameWindow);
        teach.DoModal();
        return true;
    }
    case ID_ROOMS_VANTOR:
        ShellOpenAsUser(kGamePageAddress);
        return true;
    case ID_HELP_ABOUT: {
        CAboutDlg about(mainDialog);
        about.DoModal();
        return true;
    }
    default:
        return false;
    }
}
