#include "app/VantorClientApp.h"

#include <memory>

#include "app/WaitForExitingClient.h"
#include "shell/DesktopCheck.h"
#include "shell/DocumentMode.h"
#include "edition/EditionProfile.h"
#include "edition/LoginBackground.h"
#include "browser/LoginHtmlCtrl.h"
#include "login/LoginBackdrop.h"
#include "login/RunningClient.h"
#include "login/VantorLoginDlg.h"
#include "resource.h"

CVantorClientApp::CVantorClientApp() : CWinApp(nullptr) {}

CVantorClientApp::~CVantorClientApp() = default;

bool CVantorClientApp::StartGdiplus()
{
    m_gdiplus.emplace();
    return m_gdiplus->Started();
}

BOOL CVantorClientApp::InitInstance()
{
    CWinApp::InitInstance();
    m_instance.emplace();
    if (!m_instance->Owned() && !WaitForExitingClient(*m_instance)) {
        // The player started the client again: the running one comes forward, and this start
        // ends before it has made a window, a tray icon, a hot key or a shortcut.
        RunningClient::BringForward();
        return FALSE;
    }
    m_ole.emplace();
    AfxEnableControlContainer();
    DeclareDocumentMode(); // a failure leaves the old document mode, nothing worse
    ApplyEditionOverrides();
    if (!StartGdiplus()) {
        return FALSE; // nothing can be drawn: end before any window exists
    }
    // The window appears on the primary monitor, whose scale the system's is until it says
    // otherwise.
    auto dialog = std::make_unique<CVantorLoginDlg>(
        [this](DisplayScale scale) { return ComposeLoginBackground(scale); }, SystemScale());
    loginDialog = dialog.get();
    m_pMainWnd = loginDialog;
    if (!loginDialog->Create(IDD_LOGIN, nullptr)) {
        // Nothing to show, time or navigate: end before the loop.
        loginDialog = nullptr;
        m_pMainWnd = nullptr;
        return FALSE;
    }
    dialog.release(); // the main window, kept until the process ends
    SetUpLoginWindow();
    CheckDesktopShortcut();
    return TRUE;
}

int CVantorClientApp::ExitInstance()
{
    m_gdiplus.reset();
    m_ole.reset();
    m_instance.reset();
    return CWinApp::ExitInstance();
}

void CVantorClientApp::SetUpLoginWindow()
{
    loginDialog->m_homeUrl = homeUrl;
    loginDialog->m_forumUrl = forumUrl;
    loginDialog->m_paymentUrl = paymentUrl;
    loginDialog->m_supportUrl = supportUrl;
    loginDialog->ShowWindow(SW_SHOW);
    ::SetTimer(loginDialog->m_hWnd, CVantorLoginDlg::animationTimer, CVantorLoginDlg::animationPeriodMs, nullptr);
    loginDialog->LoginBrowser().Navigate(clientUrl.c_str());
}

SkinImage CVantorClientApp::LoadLogoImage(DisplayScale scale)
{
    return LoadPngResource(static_cast<WORD>(g_profile.logoImageId), scale);
}

SkinImage CVantorClientApp::LoadLoginBackground(DisplayScale scale)
{
    return LoadPngResource(LoginBackgroundId(clientUrl), scale);
}

std::unique_ptr<Backdrop> CVantorClientApp::ComposeLoginBackground(DisplayScale scale)
{
    return std::make_unique<LoginBackdrop>(LoadLoginBackground(scale), LoadLogoImage(scale), g_profile.logoPos, scale);
}
