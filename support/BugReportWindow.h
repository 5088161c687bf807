#pragma once
// The "Send Bug Report" window of the support library: the user describes
// the problem, and the report, with the program and Windows versions, the
// settings file and a picture of the game window, is saved as a mail file
// to send from any mail program. Nothing is sent from here.

#include <windows.h>

#include <string>

// Control ids of the window's template.
enum BugReportControl {
    kBugReportDescription = 1001,
    kBugReportAttachments = 1002,
    kBugReportSavedPath = 1003,
    kBugReportStatus = 1004,
};
constexpr int kBugReportTemplate = 100;
constexpr const char* kBugReportClass = "libBRDlg";
constexpr const char* kBugReportTitle = "Send Bug Report";

struct BugReportPlace {
    std::string folder;     // where reports go; empty: "Keelmate Reports" in the user's documents
    bool openFolder = true; // show the saved file in its folder
};

// Shows the window until the user closes it; a second request while one is
// open brings that one to the front. resources holds the template;
// gameWindow may be null.
void ShowBugReport(HINSTANCE resources, const char* topic, HWND gameWindow, const BugReportPlace& place);
