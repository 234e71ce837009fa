#include "login/VantorStdDlg.h"

#include "browser/PopupBrowserWnd.h"
#include "edition/EditionProfile.h"
#include "login/LoginLayout.h"
#include "resource.h"

IMPLEMENT_DYNAMIC(CVantorStdDlg, CStandardDialog)

BEGIN_MESSAGE_MAP(CVantorStdDlg, CStandardDialog)
    ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

BOOL CVantorStdDlg::OnInitDialog()
{
    CStandardDialog::OnInitDialog();
    m_browser.CreateFromPlaceholder(IDC_LOGIN_BROWSER, this);
    SetScale(m_scale);
    return TRUE;
}

// The page is laid out in CSS pixels: zoomed by the scale, it fills its scaled place as it fills
// the 100 % one.
void CVantorStdDlg::SetScale(DisplayScale scale)
{
    m_scale = scale;
    PlaceBrowser();
    m_browser.SetZoom(scale.Px(100));
}

// The companion lies over the login window's client area, so the page's place on the background
// is its place here.
void CVantorStdDlg::PlaceBrowser()
{
    const RECT& r = g_profile.loginBrowserRect;
    const POINT topLeft = BackgroundToWindow(POINT{r.left, r.top}, m_scale);
    const POINT bottomRight = BackgroundToWindow(POINT{r.right, r.bottom}, m_scale);
    if (CWnd* browser = GetDlgItem(IDC_LOGIN_BROWSER)) {
        browser->MoveWindow(topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y);
    }
}

BOOL CVantorStdDlg::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_RBUTTONDOWN) {
        return TRUE; // the page never sees a right press, so it opens no menu of its own
    }
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
        // Straight to the focused field: the dialog's keyboard handling would make it OK.
        ::TranslateMessage(msg);
        ::DispatchMessageW(msg);
        return TRUE;
    }
    return CStandardDialog::PreTranslateMessage(msg);
}

// The login page's popups hide and show with the page.
void CVantorStdDlg::OnShowWindow(BOOL show, UINT)
{
    CPopupBrowserWnd::ShowOwnedBy(m_hWnd, show);
    Default();
}
