// A browser view used as an ordinary child control of a dialog: created in place of a static
// placeholder of the template, a member of its dialog, without context menu, 3-D border or
// scroll bars, and quiet about script errors. Pages that open a new window get a client popup
// owned by the control's dialog, within the client's limits on popups.
#pragma once

#include "framework/HtmlView.h"

class CHtmlCtrl : public CHtmlView {
    DECLARE_DYNAMIC(CHtmlCtrl)
public:
    // Replaces the dialog item `id` of `parent` by the browser, which takes the item's style,
    // rectangle and id. FALSE, creating nothing, when the dialog has no such item.
    BOOL CreateFromPlaceholder(UINT id, CWnd* parent);

    HRESULT OnShowContextMenu(DWORD menuId, POINT* point, IUnknown* commandTarget, IDispatch* object) override;
    HRESULT OnGetHostInfo(DOCHOSTUIINFO* info) override;
    void OnNewWindow2(IDispatch** newWindow, BOOL* cancel) override;
    void OnNewWindow3(IDispatch** newWindow, BOOL* cancel, DWORD flags, const std::wstring& urlContext,
                      const std::wstring& url) override;

protected:
    // The control is a member of its dialog, never deleted with its window.
    void PostNcDestroy() override {}
};
