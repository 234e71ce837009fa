#include "login/VantorLoginDlg.h"

#include <shellapi.h>

#include "edition/EditionProfile.h"
#include "game/GameDlg.h"
#include "browser/LoginHtmlCtrl.h"
#include "browser/PopupBrowserWnd.h"
#include "login/LoginLayout.h"
#include "login/RunningClient.h"
#include "login/VantorStdDlg.h"
#include "resource.h"

namespace {
// Sent to every top-level window when the shell's taskbar comes back after a restart.
const UINT taskbarCreated = ::RegisterWindowMessageW(L"TaskbarCreated");
// A second start of the client asks for the current window.
const UINT bringForward = RunningClient::BringForwardMessage();

constexpr UINT revealDelayMs = 1000;
} // namespace

BEGIN_MESSAGE_MAP(CVantorLoginDlg, CTranslucentDialog)
    ON_WM_QUERYDRAGICON()
    ON_COMMAND_RANGE(IDC_HOME_BUTTON, IDC_SUPPORT_BUTTON, OnLinkButton)
    ON_BN_CLICKED(IDC_CLOSE_BUTTON, OnExit)
    ON_BN_CLICKED(IDC_MINIMIZE_BUTTON, OnMinimize)
    ON_MESSAGE(UM_OPEN_GAME, OnOpenGame)
    ON_MESSAGE(UM_TOGGLE_VISIBLE, OnToggleVisible)
    ON_MESSAGE(UM_PAGE_READY, OnPageReady)
    ON_WM_TIMER()
    ON_WM_HOTKEY()
    ON_MESSAGE(UM_TRAY_NOTIFY, OnTrayNotify)
    ON_COMMAND(ID_TRAY_SHOWHIDE, OnTrayShowHide)
    ON_COMMAND(ID_TRAY_EXIT, OnExit)
    ON_REGISTERED_MESSAGE(taskbarCreated, OnTaskbarCreated)
    ON_REGISTERED_MESSAGE(bringForward, OnBringForward)
    ON_MESSAGE(WM_ENDSESSION, OnEndSession)
END_MESSAGE_MAP()

CVantorLoginDlg::CVantorLoginDlg(BackdropSource background, DisplayScale scale)
    : CTranslucentDialog(IDD_LOGIN, std::move(background), scale),
      m_appIcon(::LoadIconW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME)))
{
}

CVantorLoginDlg::~CVantorLoginDlg() = default;

CLoginHtmlCtrl& CVantorLoginDlg::LoginBrowser() { return m_loginCompanion->m_browser; }

void CVantorLoginDlg::DoDataExchange(CDataExchange* dx)
{
    for (size_t i = 0; i < m_loginButtons.size(); ++i) {
        DDX_Control(dx, g_profile.loginButtonCtrlIds[i], m_loginButtons[i]);
    }
    DDX_Control(dx, IDC_LOADING_LABEL, m_loadingLabel);
}

BOOL CVantorLoginDlg::OnInitDialog()
{
    CTranslucentDialog::OnInitDialog();
    SetIcon(m_appIcon, TRUE);
    SetIcon(m_appIcon, FALSE);
    const bool hotKeyTaken = !::RegisterHotKey(m_hWnd, m_hotKeyId, MOD_CONTROL, '1');
    m_trayIcon.Add(m_hWnd, UM_TRAY_NOTIFY, m_appIcon);
    if (hotKeyTaken) {
        // The tray still toggles; the player learns why Ctrl+1 does not.
        m_trayIcon.ShowBalloon(g_profile.titleText, g_profile.hotKeyTakenText);
    }
    RunningClient::Mark(m_hWnd);
    return TRUE;
}

std::unique_ptr<CStandardDialog> CVantorLoginDlg::CreateCompanionDialog()
{
    auto companion = std::make_unique<CVantorStdDlg>(IDD_COMPANION, this, Scale());
    m_loginCompanion = companion.get();
    return companion;
}

void CVantorLoginDlg::CreateChildWidgets()
{
    LayOut(Scale());
    for (CTranslucentButton& button : m_loginButtons) {
        AddRenderChild(&button);
    }
    AddRenderChild(&m_loadingLabel);
}

void CVantorLoginDlg::OnScaleChanged(DisplayScale scale)
{
    LayOut(scale);
    if (m_loginCompanion != nullptr) {
        m_loginCompanion->SetScale(scale);
    }
}

void CVantorLoginDlg::LayOut(DisplayScale scale)
{
    PlaceButtons(scale);
    PlaceLoadingLabel(scale);
}

void CVantorLoginDlg::PlaceButtons(DisplayScale scale)
{
    for (size_t i = 0; i < m_loginButtons.size(); ++i) {
        CTranslucentButton& button = m_loginButtons[i];
        button.SetStateImages(LoadButtonImages(static_cast<WORD>(g_profile.loginButtonImageIds[i]), scale));
        RECT r{};
        button.GetWindowRect(&r);
        const POINT at = BackgroundToWindow(g_profile.loginButtonPos[i], scale);
        button.MoveWindow(at.x, at.y, r.right - r.left, r.bottom - r.top);
    }
}

void CVantorLoginDlg::PlaceLoadingLabel(DisplayScale scale)
{
    std::vector<SkinImage> frames;
    for (int id : g_profile.loadingFrameImageIds) {
        frames.push_back(LoadPngResource(static_cast<WORD>(id), scale));
    }
    Gdiplus::Bitmap* frame = frames[m_loadingFrameIndex].get();
    m_loadingLabel.SetImage(frame); // before the frames it shows now go
    m_loadingFrames = std::move(frames);
    const POINT at = scale.Px(g_profile.loadingLabelPos);
    m_loadingLabel.MoveWindow(at.x, at.y, WidthOf(*frame), HeightOf(*frame));
}

void CVantorLoginDlg::OnLinkButton(UINT id)
{
    const std::wstring* const addresses[] = {&m_homeUrl, &m_paymentUrl, &m_forumUrl, &m_supportUrl};
    const std::wstring& url = *addresses[id - IDC_HOME_BUTTON];
    if (!url.empty()) {
        ::ShellExecuteW(nullptr, L"open", url.c_str(), L"", L"", SW_SHOW);
    }
}

void CVantorLoginDlg::OnTimer(UINT_PTR id)
{
    if (id == revealTimer) {
        KillTimer(revealTimer);
        RevealPage();
    } else if (id == animationTimer) {
        ShowNextLoadingFrame();
    }
    Default();
}

// Out of view the page waits for its window, and the animation's ticks would only keep waking the
// client.
void CVantorLoginDlg::OnViewChanged(bool inView)
{
    if (m_loginCompanion != nullptr) {
        LoginBrowser().SetInView(inView); // an unreachable login page is tried only in view
    }
    if (!inView) {
        KillTimer(revealTimer);
        PauseAnimation();
        return;
    }
    if (m_pageWaiting) {
        SetTimer(revealTimer, revealDelayMs); // the usual second, from now
    }
    ResumeAnimation();
}

void CVantorLoginDlg::PauseAnimation()
{
    if (KillTimer(animationTimer)) {
        m_animationPausedAt = ::GetTickCount64();
    }
}

// Back in view, the label shows the frame the ticks would have reached, and they go on.
void CVantorLoginDlg::ResumeAnimation()
{
    if (m_animationPausedAt == 0) {
        return; // not animating: not yet started, or stopped by someone else
    }
    const ULONGLONG missed = (::GetTickCount64() - m_animationPausedAt) / animationPeriodMs;
    m_animationPausedAt = 0;
    if (missed > 0) {
        m_loadingFrameIndex = static_cast<unsigned>((m_loadingFrameIndex + missed - 1) % m_loadingFrames.size());
        ShowNextLoadingFrame();
    }
    SetTimer(animationTimer, animationPeriodMs);
}

void CVantorLoginDlg::ShowNextLoadingFrame()
{
    m_loadingFrameIndex = (m_loadingFrameIndex + 1) % m_loadingFrames.size();
    m_loadingLabel.SetImage(m_loadingFrames[m_loadingFrameIndex].get());
    m_loadingLabel.RefreshImage();
}

// Every completed document restarts the wait, so the page shows a second after the last one.
// After the hand-over the login page is out of play: it would show over the game, out of reach
// of the toggle.
LRESULT CVantorLoginDlg::OnPageReady(WPARAM, LPARAM)
{
    if (!m_gameOpened) {
        m_pageWaiting = true;
        if (CanBeSeen()) {
            SetTimer(revealTimer, revealDelayMs);
        }
    }
    return 0;
}

// Only over its own window: without it the page would float alone on the desktop, showing what
// the toggle hid. A tick already queued when the timer stopped (by the hand-over, a hide or a
// minimize) still arrives.
void CVantorLoginDlg::RevealPage()
{
    if (!m_gameOpened && CanBeSeen()) {
        m_pageWaiting = false;
        m_companion->ShowWindow(SW_SHOW);
    }
}

LRESULT CVantorLoginDlg::OnOpenGame(WPARAM wParam, LPARAM)
{
    const std::unique_ptr<std::wstring> url = TakeString(UM_OPEN_GAME, wParam);
    if (!url) {
        return 0;
    }
    m_gameOpened = TRUE;
    m_pageWaiting = false;
    KillTimer(revealTimer);
    ShowWindow(SW_HIDE);
    m_companion->ShowWindow(SW_HIDE);
    CPopupBrowserWnd::CloseOwnedBy(m_companion->m_hWnd); // the login page's sign-in windows are done
    // A later hand-over reuses the game window: a second one would be out of reach of the tray
    // and Ctrl+1, which only know the newest.
    if (!m_gameWindow) {
        OpenGameWindow();
    }
    m_gameWindow->m_browser.Navigate(url->c_str());
    m_gameWindow->ShowWindow(SW_SHOW);
    return 0;
}

void CVantorLoginDlg::OpenGameWindow()
{
    m_gameWindow = std::make_unique<CGameDlg>();
    m_gameWindow->Create(IDD_GAME, this);
    m_gameWindow->FitSizeToWorkArea();
    m_gameWindow->ApplyWindowSize();
    // Its own taskbar button, although the hidden login window owns it.
    m_gameWindow->ModifyStyleEx(0, WS_EX_APPWINDOW);
}
