#pragma once
// The application object: exactly one exists, a global constructed before
// WinMain runs. WinMain calls its InitInstance, which does the program's
// whole work (the main dialog runs modally inside it); when InitInstance
// returns the program ends with the exit code it left.

#include "ui/framework/Win32.h"

class CApplication {
public:
    CApplication();
    virtual ~CApplication();
    CApplication(const CApplication&) = delete;
    CApplication& operator=(const CApplication&) = delete;

    // The program's work. Returning FALSE ends the program: there is no
    // message loop of the application's own.
    virtual BOOL InitInstance() = 0;

    // The one application object (null before it is constructed).
    static CApplication* Current();

    HINSTANCE Instance() const { return m_instance; }
    HWND MainWindow() const { return m_mainWindow; }
    void SetMainWindow(HWND window) { m_mainWindow = window; }
    // The process's exit code; 0 unless start-up failed.
    void SetExitCode(int code) { m_exitCode = code; }

    // Called by WinMain.
    int Run(HINSTANCE instance);

private:
    HINSTANCE m_instance = nullptr;
    HWND m_mainWindow = nullptr;
    int m_exitCode = 0;
};
