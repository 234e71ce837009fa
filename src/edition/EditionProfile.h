// The edition profile: skin picture ids, control ids, layout coordinates and UI texts of the
// client. The member initialisers are the default (Chinese) edition; the edition application
// class overrides a fixed subset once at start-up. Afterwards the profile is read-only, except
// gameWindowSize, which the game window fits to the work area.
#pragma once

#include <windows.h>

#include <array>
#include <string>

#include "resource.h"

struct Size2 {
    int width;
    int height;
};

// The game page's designed size, which the game window returns to whenever the work area allows.
constexpr Size2 kDefaultGamePageSize{1260, 658};

// A caption button is placed from the window's right edge.
struct CaptionOffset {
    int rightMargin;
    int top;
};

struct CaptionLayout {
    RECT iconRect{5, 4, 21, 20};
    CaptionOffset closeOffset{5, 4};
    CaptionOffset minimizeOffset{38, 4};
    CaptionOffset hideOffset{71, 4};
    CaptionOffset settingsOffset{110, 4};
    POINT titleOrigin{25, 5};
};

// Index of each caption tooltip in EditionProfile::captionTips.
enum CaptionTip { TipClose, TipMinimize, TipSettings, TipHide };

struct EditionProfile {
    // Login window: home-page, top-up, forum and support signs, then close and minimize glyphs.
    std::array<int, 6> loginButtonImageIds{IDB_SIGN_HOME,    IDB_SIGN_TOPUP,  IDB_SIGN_FORUM,
                                           IDB_SIGN_SUPPORT, IDB_LOGIN_CLOSE, IDB_LOGIN_MINIMIZE};
    int gameSettingsButtonImageId = IDB_CAPTION_SETTINGS;
    std::array<int, 6> loginButtonCtrlIds{IDC_HOME_BUTTON,    IDC_PAYMENT_BUTTON, IDC_FORUM_BUTTON,
                                          IDC_SUPPORT_BUTTON, IDC_CLOSE_BUTTON,   IDC_MINIMIZE_BUTTON};
    int logoImageId = IDB_LOGO;
    std::array<int, 4> loadingFrameImageIds{IDB_LOADING_1, IDB_LOADING_2, IDB_LOADING_3, IDB_LOADING_4};
    // Size of the game page inside the skinned frame; the only entry written after start-up.
    Size2 gameWindowSize = kDefaultGamePageSize;
    // Background coordinates: the login window adds the 50-row band above the background to y.
    std::array<POINT, 6> loginButtonPos{{{40, 46}, {160, 46}, {490, 46}, {610, 46}, {760, 30}, {760, 50}}};
    POINT logoPos{280, 0}; // window coordinates
    RECT loginBrowserRect{53, 114, 726, 527}; // background coordinates
    POINT loadingLabelPos{300, 350}; // window coordinates
    CaptionLayout captionLayout;

    std::wstring clientMarker = L"vantorclient=1";
    std::array<std::wstring, 4> captionTips{L"关闭", L"最小化", L"设置", L"Ctrl+1 隐藏"};
    std::wstring titleText = L"Brinehold";
    std::wstring refreshText = L"刷新（F5）";
    std::wstring clearCacheText = L"清理缓存";
    std::wstring muteText = L"静音";
    // The tray balloon when another program holds Ctrl+1 at start-up.
    std::wstring hotKeyTakenText = L"Ctrl+1 已被其他程序占用，请单击托盘图标显示或隐藏窗口。";

    // The offline view, shown in place of a page whose server cannot be reached, in this face.
    std::wstring viewFontFace = L"宋体";
    std::wstring offlineTitleText = L"无法连接到游戏服务器";
    std::wstring offlineHintText = L"服务器可能正在维护，或网络已断开。客户端会自动重试。";
    std::wstring offlineServerText = L"服务器：";
    std::wstring offlineNextTryText = L"下次自动重试：";
    std::wstring offlineTryingText = L"正在重新连接……";
    std::wstring offlineRetryText = L"重试（F5）";

    const std::wstring& closeText() const { return captionTips[TipClose]; }
    const std::wstring& minimizeText() const { return captionTips[TipMinimize]; }
    const std::wstring& settingsText() const { return captionTips[TipSettings]; }
    const std::wstring& hideHintText() const { return captionTips[TipHide]; }
};

// The process-wide profile.
extern EditionProfile g_profile;
