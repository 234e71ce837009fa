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
    placeholder.DestroyWindow();
    if (!Create(nullptr, nullptr, style, rect, parent, id, nullptr)) {
        return FALSE;
    }
    SetSilent(TRUE);
    return TRUE;
}

HRESULT CHtmlCtrl::OnShowContextMenu(DWORD, POINT*, IUnknown*, IDispatch*)
{
    return S_OK; // handled: no menu at all
}

HRESULT CHtmlCtrl::OnGetHostInfo(DOCHOSTUIINFO* info)
{
    if (info != nullptr) {
        info->dwFlags |= DOCHOSTUIFLAG_DISABLE_HELP_MENU | DOCHOSTUIFLAG_NO3DBORDER | DOCHOSTUIFLAG_SCROLL_NO;
    }
    return S_OK;
}

void CHtmlCtrl::OnNewWindow2(IDispatch** newWindow, BOOL*)
{
    // When no popup can be made, the control falls back to a window of its own, outside the client.
    CPopupBrowserWnd::Open(::GetAncestor(m_hWnd, GA_ROOT), newWindow);
}
