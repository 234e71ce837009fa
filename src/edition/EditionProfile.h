// The edition profile: skin picture ids, control ids, layout coordinates and UI texts of the
// client. The member initialisers are the default (Chinese) edition; the edition application
// class overrides a fixed subset once at start-up. Afterwards the profile is read-only, except
// gameWindowSize, which the game window fits to the work area.
#pragma once

#include <windows.h>

#include <array>
#include <string>

struct Size2 {
    int width;
    int height;
};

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
    std::array<int, 6> loginButtonImageIds{133, 130, 136, 134, 132, 135};
    int gameSettingsButtonImageId = 170;
    std::array<int, 6> loginButtonCtrlIds{1000, 1001, 1002, 1003, 1004, 1005};
    int logoImageId = 149;
    std::array<int, 4> loadingFrameImageIds{151, 152, 153, 154};
    // Size of the game page inside the skinned frame; the only entry written after start-up.
    Size2 gameWindowSize{1260, 658};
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

    const std::wstring& closeText() const { return captionTips[TipClose]; }
    const std::wstring& minimizeText() const { return captionTips[TipMinimize]; }
    const std::wstring& settingsText() const { return captionTips[TipSettings]; }
    const std::wstring& hideHintText() const { return captionTips[TipHide]; }
};

// The process-wide profile.
extern EditionProfile g_profile;
