// Resource ids of VantorClient.exe. The numbers are fixed: window sizes, hit areas and the
// edition profile refer to them.
#pragma once

// Icon and menu
#define IDR_MAINFRAME                128
#define IDR_TRAY_MENU                172

// Dialog templates
#define IDD_LOGIN                    102
#define IDD_COMPANION                147
#define IDD_GAME                     160

// Controls
#define IDC_HOME_BUTTON              1000
#define IDC_PAYMENT_BUTTON           1001
#define IDC_FORUM_BUTTON             1002
#define IDC_SUPPORT_BUTTON           1003
#define IDC_CLOSE_BUTTON             1004
#define IDC_MINIMIZE_BUTTON          1005
#define IDC_LOGIN_BROWSER            1009
#define IDC_LOADING_LABEL            1011
#define IDC_GAME_BROWSER             1012

// Tray menu commands
#define ID_TRAY_SHOWHIDE             32773
#define ID_TRAY_EXIT                 32774

// Skin pictures (resource type "PNG"). Button pictures hold three state frames stacked
// vertically: normal, hover, pressed. The _ED ids are the regional edition's lettering.
#define IDB_SIGN_TOPUP               130
#define IDB_LOGIN_CLOSE              132
#define IDB_SIGN_HOME                133
#define IDB_SIGN_SUPPORT             134
#define IDB_LOGIN_MINIMIZE           135
#define IDB_SIGN_FORUM               136
#define IDB_LOGO_ED                  138
#define IDB_LOGO                     149
#define IDB_LOADING_1                151
#define IDB_LOADING_2                152
#define IDB_LOADING_3                153
#define IDB_LOADING_4                154
#define IDB_FRAME_BOTTOM             164
#define IDB_FRAME_LEFT               165
#define IDB_FRAME_RIGHT              166
#define IDB_FRAME_CAPTION            167
#define IDB_CAPTION_CLOSE            168
#define IDB_CAPTION_MINIMIZE         169
#define IDB_CAPTION_SETTINGS         170
#define IDB_CAPTION_HIDE             171
#define IDB_LOGIN_BACKGROUND         173
#define IDB_LOGIN_BACKGROUND_LARGE   174
#define IDB_LOADING_ED_1             1290
#define IDB_LOADING_ED_2             1300
#define IDB_LOADING_ED_3             1310
#define IDB_LOADING_ED_4             1320
#define IDB_SIGN_FORUM_ED            1330
#define IDB_SIGN_SUPPORT_ED          1340
#define IDB_SIGN_TOPUP_ED            1350
#define IDB_SIGN_HOME_ED             1360
#define IDB_CAPTION_SETTINGS_ED      1370
