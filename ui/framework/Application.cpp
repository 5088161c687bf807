#include "ui/framework/Application.h"

namespace {
CApplication* theApplication = nullptr;
}

CApplication::CApplication() { theApplication = this; }

CApplication::~CApplication()
{
    if (theApplication == this)
        theApplication = nullptr;
}

CApplication* CApplication::Current() { return theApplication; }

int CApplication::Run(HINSTANCE instance)
{
    m_instance = instance;
    // Loads the common controls (version 6 through the manifest), which the
    // control subclassing lives in.
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    InitInstance();
    return m_exitCode;
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    CApplication* app = CApplication::Current();
    if (!app)
        return 1;
    try {
        return app->Run(instance);
    } catch (...) {
        // Nothing may escape into the system's start-up code.
        return 3;
    }
}
