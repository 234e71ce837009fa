// CHtmlView: a child window that hosts the system web browser control. It creates the control
// through the browser factory, activates it in place over its whole client area, keeps it sized
// with the window, and turns the control's events and host calls into virtual calls.
#pragma once

#include <ole2.h>
#include <exdisp.h>
#include <mshtmhst.h>

#include <string>
#include <vector>

#include "framework/ComPtr.h"
#include "framework/ConnectionAdvice.h"
#include "framework/Wnd.h"

class HtmlClientSite;
class HtmlEventSink;

class CHtmlView : public CWnd {
    DECLARE_DYNAMIC(CHtmlView)
public:
    CHtmlView();
    ~CHtmlView() override;

    // Creates the window and the control in it; the system's control needs OLE, which the
    // application holds for its whole run. `context` is accepted for the usual signature and not
    // used.
    virtual BOOL Create(LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                        UINT id, void* context = nullptr);

    // Starts loading `url`; a post-data length of 0 with post data means a null-terminated text.
    void Navigate(LPCWSTR url, DWORD flags = 0, LPCWSTR targetFrame = nullptr, LPCWSTR headers = nullptr,
                  const void* postData = nullptr, DWORD postDataLength = 0);
    void Refresh2(int level);
    // Quiet script errors: the page's scripts go on after an error and no dialog shows. Unlike
    // the control's silent mode, which would also swallow sign-in, certificate, download and
    // security prompts, this answers nothing but the script-error command.
    void SetScriptErrorsQuiet(BOOL quiet) { m_quietScriptErrors = quiet != FALSE; }
    bool AreScriptErrorsQuiet() const { return m_quietScriptErrors; }
    // A registered browser takes part in finding windows by name (a page's target or window.open).
    void SetRegisterAsBrowser(BOOL registered);
    // Gives the page the keyboard: the control is made UI-active and its window takes the focus,
    // unless the focus is in it already (a field of the page keeps it).
    void FocusPage();
    // The hosted control, borrowed; null before creation and after the window is destroyed.
    IWebBrowser2* GetBrowser() const { return m_browser.Get(); }
    // Whether an event's `frame` is the control itself, the top-level page, and not a frame in it.
    bool IsTopLevel(IDispatch* frame) const;
    // A hidden control keeps its page and goes on loading, but takes no room in the window: what
    // the view puts over it cannot be painted over by the control.
    void ShowControl(bool shown);
    // The page's zoom in percent, 100 for one screen pixel per CSS pixel. The control forgets its
    // zoom with each document, so the view gives it again whenever a top-level document completes,
    // and at once when it changes. At 100 the control is never asked: its own default stands.
    void SetZoom(int percent);
    int Zoom() const { return m_zoom; }
    // Called by the view's event sink when a document completes, before OnDocumentComplete.
    void DocumentCompleted(IDispatch* frame);

    // Browser events. The default lets every navigation go ahead.
    virtual void OnBeforeNavigate2(const std::wstring& url, DWORD flags, const std::wstring& targetFrame,
                                   const std::vector<BYTE>& postedData, const std::wstring& headers,
                                   BOOL* cancel);
    virtual void OnDocumentComplete(const std::wstring& url);
    // A document of `frame` (the control itself for the top-level page) has been reached and
    // begins to load.
    virtual void OnNavigateComplete2(IDispatch* frame, const std::wstring& url);
    // A navigation of `frame` failed with `status`: an HTTP status or an HRESULT of the URL
    // moniker. Cancelling keeps the control from showing its own error page.
    virtual void OnNavigateError(IDispatch* frame, const std::wstring& url, const std::wstring& targetFrame,
                                 LONG status, BOOL* cancel);
    virtual void OnTitleChange(const std::wstring& text);
    // The page asks for a new window. A view that makes one hands the new control's IDispatch
    // back in `*newWindow`; the default leaves the choice to the control, which opens a window of
    // its own. NewWindow3 extends NewWindow2: by default it is handled as NewWindow2.
    virtual void OnNewWindow2(IDispatch** newWindow, BOOL* cancel);
    virtual void OnNewWindow3(IDispatch** newWindow, BOOL* cancel, DWORD flags, const std::wstring& urlContext,
                              const std::wstring& url);
    // The page closes its window (window.close). Cancelling keeps the control from acting on it.
    virtual void OnWindowClosing(BOOL isChildWindow, BOOL* cancel);
    // The page places or sizes its window (window.open's features, moveTo, resizeTo): left and
    // top on the screen, width and height of the page.
    virtual void OnWindowSetLeft(long left);
    virtual void OnWindowSetTop(long top);
    virtual void OnWindowSetWidth(long width);
    virtual void OnWindowSetHeight(long height);

    // Host calls. S_FALSE lets the control show its own context menu; E_NOTIMPL keeps the
    // control's own UI settings.
    virtual HRESULT OnShowContextMenu(DWORD menuId, POINT* point, IUnknown* commandTarget, IDispatch* object);
    virtual HRESULT OnGetHostInfo(DOCHOSTUIINFO* info);

    // Keys go to the control first, so it can move between the fields of a page.
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    // A view is a heap object that goes with its window.
    void PostNcDestroy() override { delete this; }

    void OnSize(UINT type, int cx, int cy);
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    bool CreateControl();
    void ApplyZoom();
    void ReleaseControl();

    ComPtr<HtmlClientSite> m_site;
    ComPtr<HtmlEventSink> m_sink;
    ComPtr<IOleObject> m_control;
    ComPtr<IOleInPlaceObject> m_inPlace;
    ComPtr<IWebBrowser2> m_browser;
    ConnectionAdvice m_events;
    bool m_quietScriptErrors = false;
    bool m_controlShown = true;
    int m_zoom = 100;
};
