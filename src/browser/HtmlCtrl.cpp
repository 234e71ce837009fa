/*
 * Makes a browser view work as a dialog control. CreateFromPlaceholder swaps a template item for
 * the view, and the UI overrides strip the menu and border. New-window requests go to
 * CPopupBrowserWnd, with the dialog's top-level window as owner.
 */
#include "browser/HtmlCtrl.h"

#include "browser/PopupBrowserWnd.h"

IMPLEMENT_DYNAMIC(CHtmlCtrl, CHtmlView)

BOOL CHtmlCtrl::CreateFromPlaceholder(UINT id, CWnd* parent)
{
    CWnd placeholder;
    if (!placeholder.SubclassDlgItem(id, parent)) {
        return FALSE;
    }
    const DWORD style = placeholder.GetStyle();
    RECT rect{};
    placeholder.GetWindowRect(&rect);
    parent->ScreenToClient(&rect);
    // Destroyed before Create, so the dialog never holds two children with this id.
    placeholder.DestroyWindow();
    if (!Create(nullptr, nullptr, style, rect, parent, id, nullptr)) {
        return FALSE;
    }
    SetScriptErrorsQuiet(TRUE);
    return TRUE;
}

HRESULT CHtmlCtrl::OnShowContextMenu(DWORD, POINT*, IUnknown*, IDispatch*)
{
    return S_OK; // handled: no menu at all
}

HRESULT CHtmlCtrl::OnGetHostInfo(DOCHOSTUIINFO* info)
{
    if (info != nullptr) {
        info->dwFlags |= DOCHOSTUIFLAG_DISABLE_HELP_MENU | DOCHOSTUIFLAG_NO3DBORDER | DOCHOSTUIFLAG_SCROLL_NO |
                        DOCHOSTUIFLAG_DPI_AWARE;
    }
    return S_OK;
}

void CHtmlCtrl::OnNewWindow2(IDispatch** newWindow, BOOL* cancel)
{
    // OnNewWindow2 gives no flags, so 0 is passed; the popup is then allowed only by recent player
    // input.
    CPopupBrowserWnd::AnswerRequest(::GetAncestor(m_hWnd, GA_ROOT), newWindow, cancel, 0);
}

void CHtmlCtrl::OnNewWindow3(IDispatch** newWindow, BOOL* cancel, DWORD flags, const std::wstring&,
                             const std::wstring&)
{
    CPopupBrowserWnd::AnswerRequest(::GetAncestor(m_hWnd, GA_ROOT), newWindow, cancel, flags);
}
