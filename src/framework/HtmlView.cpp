/*
 * Hosts the system web browser control inside a CWnd. Create makes the window, then CreateControl
 * obtains the control from the factory, gives it a client site, activates it in place over the
 * client area, queries its browser and in-place interfaces and connects the event sink.
 * ReleaseControl undoes these steps; it runs when hosting fails, on WM_DESTROY and from the
 * destructor. The remaining methods keep the control sized and shown, reapply zoom, forward
 * navigation and keys, and supply default handlers that subclasses override.
 */
#include "framework/HtmlView.h"

#include <cstring>

#include "framework/ComVariant.h"
#include "framework/HtmlClientSite.h"
#include "framework/HtmlEventSink.h"
#include "framework/WebBrowserFactory.h"

IMPLEMENT_DYNAMIC(CHtmlView, CWnd)

BEGIN_MESSAGE_MAP(CHtmlView, CWnd)
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CHtmlView::CHtmlView() = default;

// After OnDestroy the pointers are already reset, so the checks in ReleaseControl skip the COM
// calls here.
CHtmlView::~CHtmlView() { ReleaseControl(); }

BOOL CHtmlView::Create(LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                       UINT id, void*)
{
    if (!CreateEx(0, className, windowName, style, rect, parent, id)) {
        return FALSE;
    }
    // If the control cannot be hosted, the window is destroyed too, so a FALSE return leaves no
    // window behind.
    if (!CreateControl()) {
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

bool CHtmlView::CreateControl()
{
    m_control = CreateWebBrowserObject();
    if (!m_control) {
        return false;
    }
    m_site = HtmlClientSite::Create(*this);
    m_sink = HtmlEventSink::Create(*this);
    IOleClientSite* site = m_site.Get();
    RECT area{};
    GetClientRect(&area);
    // The && chain stops at the first step that fails; ReleaseControl then releases whatever was
    // already set.
    const bool hosted = SUCCEEDED(m_control->SetClientSite(site)) &&
                        SUCCEEDED(m_control->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, site, 0, m_hWnd, &area)) &&
                        SUCCEEDED(m_control.As(m_browser)) && SUCCEEDED(m_control.As(m_inPlace)) &&
                        SUCCEEDED(m_events.Advise(m_control.Get(), DIID_DWebBrowserEvents2, m_sink.Get()));
    if (!hosted) {
        ReleaseControl();
    }
    return hosted;
}

// Undoes the hosting in the order the control expects: no more events, out of its place, closed,
// and no site left to call.
void CHtmlView::ReleaseControl()
{
    // Events are stopped first, so no view handler runs while the control is being torn down.
    m_events.Unadvise();
    if (m_inPlace) {
        m_inPlace->InPlaceDeactivate();
    }
    if (m_control) {
        m_control->Close(OLECLOSE_NOSAVE);
        m_control->SetClientSite(nullptr);
    }
    // Both helpers hold a pointer to this view. Detaching them means any call the control makes
    // later on a reference it still holds does not reach a view that is gone.
    if (m_site) {
        m_site->Detach();
    }
    if (m_sink) {
        m_sink->Detach();
    }
    m_browser.Reset();
    m_inPlace.Reset();
    m_control.Reset();
    m_sink.Reset();
    m_site.Reset();
}

void CHtmlView::OnDestroy()
{
    ReleaseControl();
    // Passes WM_DESTROY on to the default window procedure.
    Default();
}

void CHtmlView::OnSize(UINT, int cx, int cy)
{
    Default();
    // While hidden, the control keeps its empty rectangle and only the window resizes.
    if (m_inPlace && m_controlShown) {
        const RECT area{0, 0, cx, cy};
        m_inPlace->SetObjectRects(&area, &area);
    }
}

void CHtmlView::ShowControl(bool shown)
{
    m_controlShown = shown;
    if (!m_inPlace) {
        return;
    }
    RECT area{};
    // Hidden gives the control the rectangle {0,0,0,0}, so it covers nothing.
    if (shown) {
        GetClientRect(&area);
    }
    m_inPlace->SetObjectRects(&area, &area);
}

bool CHtmlView::IsTopLevel(IDispatch* frame) const
{
    if (frame == nullptr || !m_browser) {
        return false;
    }
    // COM identity: the same object answers IUnknown with the same pointer.
    ComPtr<IUnknown> frameIdentity;
    ComPtr<IUnknown> controlIdentity;
    return SUCCEEDED(frame->QueryInterface(IID_IUnknown, frameIdentity.PutVoid())) &&
           SUCCEEDED(m_browser->QueryInterface(IID_IUnknown, controlIdentity.PutVoid())) &&
           frameIdentity.Get() == controlIdentity.Get();
}

void CHtmlView::Navigate(LPCWSTR url, DWORD flags, LPCWSTR targetFrame, LPCWSTR headers, const void* postData,
                         DWORD postDataLength)
{
    if (!m_browser || url == nullptr) {
        return;
    }
    // A length of 0 with data means null-terminated text; for "a=1", strlen gives 3 bytes, and the
    // terminator is not sent.
    if (postData != nullptr && postDataLength == 0) {
        postDataLength = static_cast<DWORD>(std::strlen(static_cast<const char*>(postData)));
    }
    ComVariant address = ComVariant::String(url);
    ComVariant flagsValue = ComVariant::Long(static_cast<LONG>(flags));
    ComVariant frame = ComVariant::String(targetFrame);
    ComVariant posted = ComVariant::Bytes(postData, postDataLength);
    ComVariant headerText = ComVariant::String(headers);
    // The URL goes as the BSTR inside its variant; the other arguments go as VARIANT pointers.
    m_browser->Navigate(V_BSTR(address.Get()), flagsValue.Get(), frame.Get(), posted.Get(), headerText.Get());
}

void CHtmlView::Refresh2(int level)
{
    if (m_browser) {
        ComVariant levelValue = ComVariant::Long(level);
        m_browser->Refresh2(levelValue.Get());
    }
}

void CHtmlView::FocusPage()
{
    if (!m_control) {
        return;
    }
    RECT area{};
    GetClientRect(&area);
    m_control->DoVerb(OLEIVERB_UIACTIVATE, nullptr, m_site.Get(), 0, m_hWnd, &area);
    HWND page = nullptr;
    const HWND focus = ::GetFocus();
    // The focus moves only when it is neither on the page's window nor in one of its children, so
    // a focused field keeps the caret.
    if (SUCCEEDED(m_inPlace->GetWindow(&page)) && focus != page && !::IsChild(page, focus)) {
        ::SetFocus(page);
    }
}

void CHtmlView::SetZoom(int percent)
{
    // Setting the zoom to its current value does not call the control.
    const bool changed = percent != m_zoom;
    m_zoom = percent;
    if (changed) {
        ApplyZoom();
    }
}

void CHtmlView::DocumentCompleted(IDispatch* frame)
{
    // At 100, and for any frame that is not the top-level page, nothing is sent.
    if (m_zoom != 100 && IsTopLevel(frame)) {
        ApplyZoom();
    }
}

void CHtmlView::ApplyZoom()
{
    if (!m_browser) {
        return;
    }
    VARIANT zoom;
    ::VariantInit(&zoom);
    // The control takes the zoom as a VT_I4 percent.
    V_VT(&zoom) = VT_I4;
    V_I4(&zoom) = m_zoom;
    // Before a document is there the control refuses; the next completed document brings it.
    m_browser->ExecWB(OLECMDID_OPTICAL_ZOOM, OLECMDEXECOPT_DONTPROMPTUSER, &zoom, nullptr);
}

void CHtmlView::SetRegisterAsBrowser(BOOL registered)
{
    if (m_browser) {
        m_browser->put_RegisterAsBrowser(registered ? VARIANT_TRUE : VARIANT_FALSE);
    }
}

void CHtmlView::OnBeforeNavigate2(const std::wstring&, DWORD, const std::wstring&, const std::vector<BYTE>&,
                                  const std::wstring&, BOOL* cancel)
{
    *cancel = FALSE;
}

void CHtmlView::OnDocumentComplete(const std::wstring&) {}

void CHtmlView::OnNavigateComplete2(IDispatch*, const std::wstring&) {}

void CHtmlView::OnNavigateError(IDispatch*, const std::wstring&, const std::wstring&, LONG, BOOL*) {}

void CHtmlView::OnTitleChange(const std::wstring&) {}

void CHtmlView::OnNewWindow2(IDispatch**, BOOL*) {}

void CHtmlView::OnNewWindow3(IDispatch** newWindow, BOOL* cancel, DWORD, const std::wstring&, const std::wstring&)
{
    // A subclass that overrides only OnNewWindow2 therefore handles both events.
    OnNewWindow2(newWindow, cancel);
}

void CHtmlView::OnWindowClosing(BOOL, BOOL*) {}

void CHtmlView::OnWindowSetLeft(long) {}

void CHtmlView::OnWindowSetTop(long) {}

void CHtmlView::OnWindowSetWidth(long) {}

void CHtmlView::OnWindowSetHeight(long) {}

HRESULT CHtmlView::OnShowContextMenu(DWORD, POINT*, IUnknown*, IDispatch*) { return S_FALSE; }

HRESULT CHtmlView::OnGetHostInfo(DOCHOSTUIINFO*) { return E_NOTIMPL; }

BOOL CHtmlView::PreTranslateMessage(MSG* msg)
{
    // Only keyboard messages from WM_KEYFIRST to WM_KEYLAST are offered to the control.
    if (msg->message < WM_KEYFIRST || msg->message > WM_KEYLAST || !m_control) {
        return FALSE;
    }
    ComPtr<IOleInPlaceActiveObject> active;
    // S_OK means the control consumed the key, and TRUE tells the message loop not to dispatch it.
    return SUCCEEDED(m_control.As(active)) && active->TranslateAccelerator(msg) == S_OK;
}
