/* Resource and command numbers of Keelmate.exe, shared by the resource
   script and the code. Plain #defines: the resource compiler reads this. */
#pragma once

/* Dialog templates */
#define IDD_MAIN 102

/* Menus: the main dialog's menu bar and the tray icon's menu */
#define IDR_MAIN_MENU 129
#define IDR_TRAY_MENU 137

/* Icons: the application, the play triangle, the open folder */
#define IDI_APP 128
#define IDI_PLAY 133
#define IDI_FOLDER 134

/* Main dialog items */
#define IDC_AUTOPLAY 1003
#define IDC_SHOW_HINT 1004
#define IDC_PLAY_HINT 1005
#define IDC_COLLAPSE 1006
#define IDC_DISPLAY 1009

/* Menu commands */
#define ID_OPTIONS_PROGRAM 32771
#define ID_OPTIONS_REQUEST_FEATURE 32772
#define ID_HELP_ABOUT 32774
#define ID_HELP_WEBSITE 32775
#define ID_HELP_BUG_REPORT 32777
#define ID_ROOMS_VANTOR 32778
#define ID_HELP_INSTRUCTIONS 32781
#define ID_OPTIONS_TEACH_SCREENS 32782
#define ID_OPTIONS_LEARN_FLEETS 32797
#define ID_OPTIONS_FORGET_FLEETS 32798
#define ID_TRAY_RESTORE 32789
#define ID_TRAY_OPTIONS 32791
#define ID_APP_EXIT_COMMAND 57665

/* The tray icon's notification message (WM_USER + 25) */
#define WM_TRAY_NOTIFY 1049

/* Diagnostic (WM_USER + 26): the main dialog answers with one figure of its
   running, chosen by wParam: the cost of its last monitor tick in
   microseconds (the screen grab, the rest of the tick), or the GDI objects,
   USER objects and kernel handles the process holds; -1 for any other wParam. */
#define WM_KEELMATE_DIAGNOSTIC 1050
#define DIAGNOSTIC_GRAB_US 0
#define DIAGNOSTIC_READ_US 1
#define DIAGNOSTIC_GDI_OBJECTS 2
#define DIAGNOSTIC_USER_OBJECTS 3
#define DIAGNOSTIC_KERNEL_HANDLES 4
