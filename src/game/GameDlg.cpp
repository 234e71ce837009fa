#include "game/GameDlg.h"

#include <algorithm>

#include "edition/EditionProfile.h"
#include "framework/GdiObject.h"
#include "framework/WinApp.h"
#include "game/CacheCleaning.h"
#include "game/FitSizeToWorkArea.h"
#include "game/PageZoom.h"
#include "game/SettingsMenu.h"
#include "browser/PopupBrowserWnd.h"
#include "browser/PrivateMessages.h"
#include "resource.h"

IMPLEMENT_DYNAMIC(CGameDlg, CDialogEx)


namespace {
// WM_GETDPISCALEDSIZE (Windows 10 1703), which this build's headers name only for that system.
constexpr UINT getDpiScaledSize = 0x02E4;
} // namespace

BEGIN_MESSAGE_MAP(CGameDlg, CDialogEx)
    ON_WM_CLOSE()
    ON_WM_SHOWWINDOW()
    ON_WM_DESTROY()
    ON_COMMAND(IDOK, OnOK)
    ON_MESSAGE(UM_TITLE_CHANGED, OnTitleChanged)
    ON_MESSAGE(audioDevicesChanged, OnAudioDevicesChanged)
    ON_MESSAGE(WM_ENDSESSION, OnEndSession)
    ON_MESSAGE(WM_NOTIFY, OnNotify)
    ON_MESSAGE(tipGone, OnTipGone)
    ON_MESSAGE(getDpiScaledSize, OnGetDpiScaledSize)
    ON_MESSAGE(WM_DPICHANGED, OnDpiChanged)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

namespace {
// After these the platform has drawn (or may have drawn over) the window's surface.
bool RepaintsFrame(UINT message)
{
    switch (message) {
    case WM_MOVE:
    case WM_PAINT:
    case WM_NOTIFY:
    case WM_NCPAINT:
    case WM_NCACTIVATE:
        return true;
    default:
        return false;
    }
}

// The fitting, as the window has always had it, uses the primary monitor's work area.
RECT PrimaryWorkArea()
{
    RECT workArea{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    return workArea;
}

const std::wstring& TipOf(CaptionButton button)
{
    switch (button) {
    case CaptionClose: return g_profile.closeText();
    case CaptionMinimize: return g_profile.minimizeText();
    case CaptionSettings: return g_profile.settingsText();
    default: return g_profile.hideHintText();
    }
}
} // namespace

// Most windows open on the monitor whose scale the session started with: their pictures are
// loaded once.
CGameDlg::CGameDlg() : CDialogEx(IDD_GAME), m_caption(SystemScale()), m_title(g_profile.titleText) {}

CGameDlg::~CGameDlg() = default;

BOOL CGameDlg::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    // The system minimizes only windows that say they can be (taskbar button, Win+M, Win+Down);
    // without a caption neither style shows.
    ModifyStyle(0, WS_MINIMIZEBOX | WS_SYSMENU);
    SetWindowText(m_title.c_str());
    m_browser.CreateFromPlaceholder(IDC_GAME_BROWSER, this);
    m_toolTip.Create(this, 0);
    m_toolTip.Activate(TRUE);
    m_toolTip.SetDelayTime(TTDT_AUTOMATIC, 50);
    m_deviceWatch.emplace(m_hWnd, audioDevicesChanged);
    SetScale(ScaleOfWindow(m_hWnd));
    KeepDialogSizesOnScaleChange(m_hWnd);
    return TRUE;
}

void CGameDlg::SetScale(DisplayScale scale)
{
    m_caption.SetScale(scale);
    m_toolTip.SetScale(scale);
}

BOOL CGameDlg::FitSizeToWorkArea()
{
    return ::FitSizeToWorkArea(g_profile.gameWindowSize, PrimaryWorkArea(), m_caption.Measures(),
                               DesignedPage(m_caption.Scale()));
}

void CGameDlg::ApplyWindowSize()
{
    const SIZE size = GameWindowSize(g_profile.gameWindowSize, m_caption.Measures());
    RECT r{};
    GetWindowRect(&r);
    MoveWindow(r.left, r.top, size.cx, size.cy, TRUE);
    CenterWindow(); // onto a monitor of another scale, it may come back at that scale's size
    LayOutPage();
}

void CGameDlg::LayOutPage()
{
    RECT r{};
    GetWindowRect(&r);
    // Window and client coordinates coincide: the window has no non-client area.
    m_browser.MoveWindow(LayoutFrame(SIZE{r.right - r.left, r.bottom - r.top}, m_caption.Measures()).browser, TRUE);
    const DisplayScale scale = m_caption.Scale();
    m_browser.SetZoom(PageZoom(scale, g_profile.gameWindowSize, DesignedPage(scale)));
}

// Asked before a move to a monitor of another scale: the window at that scale, fitted as it would
// be opened there, so that the rectangle the system then suggests is exactly that.
LRESULT CGameDlg::OnGetDpiScaledSize(WPARAM wParam, LPARAM lParam)
{
    const DisplayScale scale = ScaleOfDpiChange(wParam);
    if (!IsDisplayScale(scale)) {
        return FALSE;
    }
    const FrameMeasures frame = SkinnedCaption::MeasuresAt(scale);
    Size2 page = g_profile.gameWindowSize;
    ::FitSizeToWorkArea(page, PrimaryWorkArea(), frame, DesignedPage(scale));
    *reinterpret_cast<SIZE*>(lParam) = GameWindowSize(page, frame);
    return TRUE;
}

// Moved to a monitor of another scale: the rectangle the system suggests, as it gives it, with
// the page inside the frame at the new scale.
LRESULT CGameDlg::OnDpiChanged(WPARAM wParam, LPARAM lParam)
{
    const DisplayScale scale = ScaleOfDpiChange(wParam);
    if (!IsDisplayScale(scale)) {
        return 0;
    }
    SetScale(scale);
    const RECT suggested = SuggestedRectOfDpiChange(lParam);
    const SIZE size{suggested.right - suggested.left, suggested.bottom - suggested.top};
    const RECT page = LayoutFrame(size, m_caption.Measures()).browser;
    g_profile.gameWindowSize = Size2{std::max<int>(page.right - page.left, 1),
                                     std::max<int>(page.bottom - page.top, 1)};
    SetWindowPos(nullptr, suggested.left, suggested.top, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    LayOutPage();
    // A rectangle of the same size repaints nothing by itself.
    WindowDC dc(m_hWnd, true);
    if (dc) {
        PaintFrame(dc.Get());
    }
    return 0;
}

void CGameDlg::RefreshGamePage() { m_browser.Reload(); }

void CGameDlg::ShowSettingsMenu()
{
    RECT button = m_caption.ButtonRect(CaptionSettings);
    ClientToScreen(&button);
    const MuteItemState mute{m_sound.Available(), m_sound.IsMuted()};
    switch (TrackSettingsMenu(*this, button, mute, m_caption.Scale())) {
    case ID_GAME_REFRESH:
        RefreshGamePage();
        break;
    case ID_GAME_CLEARCACHE:
        CleanBrowserCache();
        break;
    case ID_GAME_MUTE:
        m_sound.ToggleMute();
        break;
    default:
        break;
    }
}

BOOL CGameDlg::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_MOUSEMOVE) {
        RelayToolTip(msg);
    } else if (msg->message == WM_KEYDOWN) {
        switch (msg->wParam) {
        case VK_TAB:
            return TRUE; // focus stays where it is
        case VK_RETURN:
        case VK_ESCAPE:
            // Straight to the page: the dialog must never turn these into OK or Cancel.
            ::TranslateMessage(msg);
            ::DispatchMessageW(msg);
            return TRUE;
        case VK_F5:
            RefreshGamePage();
            break;
        default:
            break;
        }
    }
    return CDialogEx::PreTranslateMessage(msg);
}

void CGameDlg::RelayToolTip(MSG* msg)
{
    // Moves over the browser's windows carry that window's coordinates, not the caption's.
    if (msg->hwnd != m_hWnd) {
        m_tipPointer.reset();
        return;
    }
    const POINT p{LOWORD(msg->lParam), HIWORD(msg->lParam)};
    // The system repeats a move where the pointer rests whenever a window appears or goes near
    // it, the tip's own included: only a real move may bring the tip back.
    if (m_tipPointer && m_tipPointer->x == p.x && m_tipPointer->y == p.y) {
        return;
    }
    m_tipPointer = p;
    const std::optional<CaptionButton> button = m_caption.ButtonAt(p);
    if (!button) {
        return;
    }
    const std::wstring& text = TipOf(*button);
    // Adding the whole-window tool again would keep its first text.
    if (m_toolTip.GetToolCount() == 0) {
        m_toolTip.AddTool(this, text.c_str());
    } else {
        m_toolTip.UpdateTipText(text.c_str(), this);
    }
    m_toolTip.RelayEvent(msg);
}

LRESULT CGameDlg::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CDialogEx::DefWindowProc(message, wParam, lParam);
    if (::IsWindow(m_hWnd) && RepaintsFrame(message)) {
        WindowDC dc(m_hWnd, true);
        if (dc) {
            PaintFrame(dc.Get());
        }
    }
    return result;
}

void CGameDlg::PaintFrame(HDC dc)
{
    if (m_hWnd == nullptr || IsIconic()) {
        return;
    }
    RECT r{};
    GetWindowRect(&r);
    m_caption.PaintFrame(dc, SIZE{r.right - r.left, r.bottom - r.top}, m_title);
}

int CGameDlg::WindowWidth() const
{
    RECT r{};
    GetWindowRect(&r);
    return r.right - r.left;
}

void CGameDlg::RedrawButton(CaptionButton button, ButtonFrame frame)
{
    WindowDC dc(m_hWnd, true);
    if (dc) {
        Gdiplus::Graphics graphics(dc.Get());
        m_caption.DrawCaptionButton(graphics, WindowWidth(), button, frame);
    }
}

LRESULT CGameDlg::OnTitleChanged(WPARAM wParam, LPARAM)
{
    const std::unique_ptr<std::wstring> title = TakeString(UM_TITLE_CHANGED, wParam);
    if (!title) {
        return 0;
    }
    m_title = *title;
    SetWindowText(m_title.c_str());
    // The caption alone: the title anew and every button back to its normal frame.
    WindowDC dc(m_hWnd, true);
    if (dc) {
        Gdiplus::Graphics graphics(dc.Get());
        m_caption.PaintCaption(dc.Get(), graphics, WindowWidth(), m_title);
    }
    return 0;
}

// A tooltip watches the pointer on a timer for as long as the pointer rests on its tool, even
// after the tip has gone. Told then that the pointer is on none of its tools (a move over its own
// window, which is no tool), it stops; the next real move over a button starts it again.
LRESULT CGameDlg::OnNotify(WPARAM, LPARAM lParam)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->hwndFrom == m_toolTip.m_hWnd && header->code == TTN_POP) {
        PostMessage(tipGone);
    }
    return Default();
}

LRESULT CGameDlg::OnTipGone(WPARAM, LPARAM)
{
    if (!m_toolTip.IsWindowVisible()) {
        MSG offEveryTool{m_toolTip.m_hWnd, WM_MOUSEMOVE, 0, 0, static_cast<DWORD>(::GetMessageTime()), {}};
        m_toolTip.RelayEvent(&offEveryTool);
    }
    return 0;
}

void CGameDlg::OnMouseMove(UINT, POINT p)
{
    if (!m_caption.ShowsHoverFrames(p)) {
        WindowDC dc(m_hWnd, true);
        if (dc) {
            Gdiplus::Graphics graphics(dc.Get());
            m_caption.DrawHoverFrames(graphics, WindowWidth(), p);
        }
    }
    Default();
}

void CGameDlg::OnLButtonDown(UINT, POINT p)
{
    if (::PtInRect(&m_caption.CaptionRect(), p)) {
        if (const std::optional<CaptionButton> button = m_caption.ButtonAt(p)) {
            RedrawButton(*button, FramePressed);
        } else {
            // The platform's move loop: the window follows the pointer until the button is up.
            SendMessage(WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
        }
    }
    Default();
}

void CGameDlg::OnLButtonUp(UINT, POINT p)
{
    // Where the press happened does not matter: releasing over a button runs it.
    if (const std::optional<CaptionButton> button = m_caption.ButtonAt(p)) {
        RunButtonAction(*button, p);
    }
    Default();
}

void CGameDlg::RunButtonAction(CaptionButton button, POINT p)
{
    switch (button) {
    case CaptionClose:
        SendMessage(WM_CLOSE);
        break;
    case CaptionMinimize:
        SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, MAKELPARAM(p.x, p.y));
        break;
    case CaptionSettings:
        ShowSettingsMenu();
        break;
    case CaptionHide:
        if (CWnd* main = AfxGetMainWnd()) {
            main->SendMessage(UM_TOGGLE_VISIBLE);
        }
        break;
    default:
        break;
    }
}

void CGameDlg::OnLButtonDblClk(UINT, POINT p)
{
    if (m_caption.IsOnCaptionBackground(p)) {
        if (FitSizeToWorkArea()) {
            ApplyWindowSize();
        } else {
            CenterWindow();
        }
    }
    Default();
}

void CGameDlg::OnClose()
{
    Default();
    DestroyMainWindow();
}

// Hidden, the game is silent, its page is not tried again, and its page's popups hide with it.
void CGameDlg::OnShowWindow(BOOL show, UINT)
{
    m_sound.WindowShown(show != FALSE);
    m_browser.SetInView(show != FALSE);
    CPopupBrowserWnd::ShowOwnedBy(m_hWnd, show);
    Default();
}

void CGameDlg::OnDestroy()
{
    m_deviceWatch.reset(); // nothing may be posted to a window handle that could be reused
    // The system keeps a session's mute for the next start: the hidden window's must not last.
    m_sound.WindowShown(true);
    Default();
}

LRESULT CGameDlg::OnAudioDevicesChanged(WPARAM, LPARAM)
{
    m_sound.DevicesChanged();
    return 0;
}

// The session ends without destroying the window: the hidden window's mute must go now. (When
// the player may still cancel the shutdown, at WM_QUERYENDSESSION, nothing changes.)
LRESULT CGameDlg::OnEndSession(WPARAM ending, LPARAM)
{
    if (ending) {
        m_sound.WindowShown(true);
    }
    return 0;
}

void CGameDlg::OnOK()
{
    CDialogEx::OnOK();
    DestroyMainWindow();
}

// The main window owns this one: destroying it ends the application and takes this window along.
void CGameDlg::DestroyMainWindow()
{
    if (CWnd* main = AfxGetMainWnd()) {
        main->DestroyWindow();
    }
}
