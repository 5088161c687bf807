#pragma once
// Resource and control numbers of the options dialog and the about box;
// shared by the resource script and the code. Icons and menu commands are
// the program's (ResourceIds.h).

#include "resources/ResourceIds.h"

#define IDD_ABOUTBOX 100
#define IDD_PROGRAM_OPTIONS 130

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
// About box: the template pack in force and the scale the game's page is read at.
#define IDC_PACK_STATUS 1064
#define IDC_SCALE_STATUS 1065
// About box: what was learned of the opponents' fleets.
#define IDC_LEARNED_STATUS 1066


// Teach screens dialog: the hidden static that marks the picture's area, the
// list of screen kinds, the cut button, the hint and the report.
#define IDD_TEACH_SCREENS 131
#define IDC_TEACH_PICTURE 1070
#define IDC_TEACH_KIND 1071
#define IDC_TEACH_CUT 1072
#define IDC_TEACH_HINT 1073
#define IDC_TEACH_REPORT 1074
