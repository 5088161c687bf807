#pragma once
// Resource and control numbers of the options dialog, the about box and the
// menu commands; shared by the resource script and the code.

#define IDD_ABOUTBOX 100
#define IDD_PROGRAM_OPTIONS 130
#define IDI_APPLICATION_ICON 128
#define IDI_PLAY 133
#define IDI_FOLDER 134

// Options dialog controls.
#define IDC_SPEED_GROUP 1001
#define IDC_PLAY_SOUND 1036
#define IDC_BROWSE_SOUND 1037
#define IDC_SOUND_FILE 1040
#define IDC_PLAY_TIME 1041
#define IDC_ALWAYS_PLAY_AGAIN 1042
#define IDC_ALWAYS_ON_TOP 1043
#define IDC_ALWAYS_HINT 1044
#define IDC_PLAY_SPEED 1045
#define IDC_PLAY_SOUND_ON_START 1047
#define IDC_DEFAULTS 1161
#define IDC_MINIMIZE_TO_TRAY 1263

// About box: the hidden statics that mark the two links, and the notices.
#define IDC_SECOND_NOTICE 999
#define IDC_FIRST_NOTICE 1000
#define IDC_WEBSITE_LINK 1062
#define IDC_CONTACT_LINK 1063

// Menu commands (menus 129 and 137).
#define ID_PROGRAM_OPTIONS 32771
#define ID_REQUEST_FEATURE 32772
#define ID_ABOUT 32774
#define ID_WEBSITE 32775
#define ID_BUG_REPORT 32777
#define ID_GAME_PAGE 32778
#define ID_INSTRUCTIONS 32781
#define ID_TRAY_OPTIONS 32791
