#include "login/VantorStdDlg.h"

#include "browser/PopupBrowserWnd.h"
#include "resource.h"

IMPLEMENT_DYNAMIC(CVantorStdDlg, CStandardDialog)

BEGIN_MESSAGE_MAP(CVantorStdDlg, CStandardDialog)
    ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

BOOL CVantorStdDlg::OnInitDialog()
{
    CStandardDialog::OnInitDialog();
    m_browser.CreateFromPlaceholder(IDC_LOGIN_BROWSER, this);
    return TRUE;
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
