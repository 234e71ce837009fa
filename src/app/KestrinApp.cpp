#include "app/KestrinApp.h"

#include "edition/WebAddresses.h"
#include "edition/EditionProfile.h"

CKestrinApp::CKestrinApp()
{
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
    p.loadingFrameImageIds = {1290, 1300, 1310, 1320};
    p.loginButtonImageIds[0] = 1360;
    p.loginButtonImageIds[1] = 1350;
    p.loginButtonImageIds[2] = 1330;
    p.loginButtonImageIds[3] = 1340;
    p.gameSettingsButtonImageId = 1370;
    p.captionTips[TipClose] = L"Thoát";
    p.captionTips[TipMinimize] = L"Giảm thiểu";
    p.captionTips[TipSettings] = L"Cài đặt";
    p.captionTips[TipHide] = L"Ctrl+1 ixiao Ẩn";
    p.titleText = L"Saltreach";
    p.refreshText = L"Refresh (F5)";
    p.clearCacheText = L"Clear cache";
    p.logoImageId = 138;
    p.logoPos = {300, 10};
}
