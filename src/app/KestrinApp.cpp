/*
 * CKestrinApp sets the edition's web addresses when it is constructed. Through
 * ApplyEditionOverrides it replaces picture ids, texts and the logo position in the global edition
 * profile. CVantorClientApp::InitInstance calls that override after the single-instance check and
 * before the login window is made, so the window reads the changed profile.
 */
#include "app/KestrinApp.h"

#include "edition/WebAddresses.h"
#include "edition/EditionProfile.h"
#include "resource.h"

CKestrinApp::CKestrinApp()
{
    // SetUpLoginWindow passes these to the login window, and clientUrl is the page it first
    // navigates to.
    homeUrl = WebAddresses::home;
    forumUrl = WebAddresses::forum;
    paymentUrl = WebAddresses::payment;
    supportUrl = WebAddresses::support;
    clientUrl = WebAddresses::client;
}

CKestrinApp::~CKestrinApp() = default;

void CKestrinApp::ApplyEditionOverrides()
{
    EditionProfile& p = g_profile;
    // The four loading frames are replaced as a whole.
    p.loadingFrameImageIds = {IDB_LOADING_ED_1, IDB_LOADING_ED_2, IDB_LOADING_ED_3, IDB_LOADING_ED_4};
    // Slots 0 to 3 take the edition's lettered pictures.
    p.loginButtonImageIds[0] = IDB_SIGN_HOME_ED;
    p.loginButtonImageIds[1] = IDB_SIGN_TOPUP_ED;
    p.loginButtonImageIds[2] = IDB_SIGN_FORUM_ED;
    p.loginButtonImageIds[3] = IDB_SIGN_SUPPORT_ED;
    p.gameSettingsButtonImageId = IDB_CAPTION_SETTINGS_ED;
    p.captionTips[TipClose] = L"Thoát";
    p.captionTips[TipMinimize] = L"Giảm thiểu";
    p.captionTips[TipSettings] = L"Cài đặt";
    p.captionTips[TipHide] = L"Ctrl+1 ixiao Ẩn";
    p.titleText = L"Saltreach";
    p.refreshText = L"Refresh (F5)";
    p.clearCacheText = L"Clear cache";
    p.muteText = L"Tắt tiếng";
    p.hotKeyTakenText = L"Ctrl+1 đang được chương trình khác dùng; hãy nhấp vào biểu tượng khay.";
    p.viewFontFace = L"Tahoma";
    p.offlineTitleText = L"Không thể kết nối tới máy chủ trò chơi";
    p.offlineHintText = L"Máy chủ có thể đang bảo trì hoặc mạng bị ngắt. Sẽ tự động thử lại.";
    p.offlineServerText = L"Máy chủ: ";
    p.offlineNextTryText = L"Tự động thử lại lúc ";
    p.offlineTryingText = L"Đang kết nối lại…";
    p.offlineRetryText = L"Thử lại (F5)";
    p.logoImageId = IDB_LOGO_ED;
    // ComposeLoginBackground passes this position, together with the scale, to LoginBackdrop.
    p.logoPos = {300, 10};
}
