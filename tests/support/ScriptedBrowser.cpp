/*
 * Implements a scripted web browser object that a host embeds through OLE. The host's calls are
 * recorded in public fields, and in-place activation creates a plain child window where the site
 * asks. The Raise methods call the host's event sink through Fire, which needs the sink connected
 * by the single EventPoint object. That object holds the browser by C++ reference and writes its
 * m_sink. The usual order is SetClientSite, DoVerb with in-place activation, then
 * FindConnectionPoint and Advise, then Raise calls. SetClientSite(null) or InPlaceDeactivate
 * destroys the page again.
 */
#include "support/ScriptedBrowser.h"
#include "support/VariantReference.h"

#include <exdispid.h>
#include <olectl.h>

#include <utility>

namespace testsupport {

// The control's one connection point. A separate object, because IConnectionPoint::Unadvise
// and IOleObject::Unadvise share a signature.
class ScriptedBrowser::EventPoint final : public IConnectionPoint, private ComRefCount {
public:
    // Holds the browser by plain reference, not a COM reference, so it forms no reference cycle
    // with the browser's m_eventPoint. It writes the private m_sink through the friend
    // declaration.
    explicit EventPoint(ScriptedBrowser& browser) : m_browser(browser) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        // Answers only IUnknown and IConnectionPoint, both with the same pointer, and adds one
        // reference for the caller on success.
        if (iid == IID_IUnknown || iid == IID_IConnectionPoint) {
            *object = static_cast<IConnectionPoint*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return AddReference(); }
    ULONG STDMETHODCALLTYPE Release() override { return ReleaseReference(); }

    HRESULT STDMETHODCALLTYPE GetConnectionInterface(IID* iid) override
    {
        *iid = DIID_DWebBrowserEvents2;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetConnectionPointContainer(IConnectionPointContainer**) override { return E_NOTIMPL; }
    // Like the real control: the sink must answer the event interface, or at least IDispatch.
    HRESULT STDMETHODCALLTYPE Advise(IUnknown* sink, DWORD* cookie) override
    {
        m_browser.calls.push_back("Advise");
        // One sink at a time: a second Advise while one is connected fails and leaves the first
        // connection in place.
        if (m_browser.m_sink) {
            return CONNECT_E_ADVISELIMIT;
        }
        // Tries the event interface first and falls back to plain IDispatch; either pointer lands
        // in m_sink, which Fire calls through Invoke. The cookie handed back is always 1.
        if (FAILED(sink->QueryInterface(DIID_DWebBrowserEvents2, m_browser.m_sink.PutVoid())) &&
            FAILED(sink->QueryInterface(IID_IDispatch, m_browser.m_sink.PutVoid()))) {
            return CONNECT_E_CANNOTCONNECT;
        }
        *cookie = 1;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Unadvise(DWORD cookie) override
    {
        m_browser.calls.push_back("Unadvise");
        // Only cookie 1 with a connected sink is accepted, so a second Unadvise returns
        // CONNECT_E_NOCONNECTION.
        if (cookie != 1 || !m_browser.m_sink) {
            return CONNECT_E_NOCONNECTION;
        }
        m_browser.m_sink.Reset();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE EnumConnections(IEnumConnections**) override { return E_NOTIMPL; }

private:
    ScriptedBrowser& m_browser;
};

namespace {
const wchar_t pageClassName[] = L"ScriptedBrowserPage";

using testsupport::BoolReferenceTo;
using testsupport::DispatchReferenceTo;
using testsupport::ReferenceTo;

// A null argument gives an empty ComVariant; otherwise the variant is copied with VariantCopy, so
// the record outlives the host's variant.
ComVariant Copy(VARIANT* value)
{
    ComVariant copy;
    if (value != nullptr) {
        ::VariantCopy(copy.Get(), value);
    }
    return copy;
}
} // namespace

ComPtr<ScriptedBrowser> ScriptedBrowser::Create()
{
    // Adopt, unlike the Share used for the client site, takes the new object's starting reference
    // instead of adding one.
    return ComPtr<ScriptedBrowser>::Adopt(new ScriptedBrowser());
}

ScriptedBrowser::ScriptedBrowser()
{
    m_eventPoint = ComPtr<IConnectionPoint>::Adopt(new EventPoint(*this));
}

// Destroys a page still shown when the last reference goes.
ScriptedBrowser::~ScriptedBrowser() { DestroyPage(); }

HRESULT ScriptedBrowser::QueryInterface(REFIID iid, void** object)
{
    // IUnknown and IDispatch both resolve through IWebBrowser2, so queries for them return one
    // identity. IOleWindow resolves through IOleInPlaceObject, which derives from it.
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IWebBrowser || iid == IID_IWebBrowserApp ||
        iid == IID_IWebBrowser2) {
        *object = static_cast<IWebBrowser2*>(this);
    } else if (iid == IID_IOleObject) {
        *object = static_cast<IOleObject*>(this);
    } else if (iid == IID_IOleWindow || iid == IID_IOleInPlaceObject) {
        *object = static_cast<IOleInPlaceObject*>(this);
    } else if (iid == IID_IOleInPlaceActiveObject) {
        *object = static_cast<IOleInPlaceActiveObject*>(this);
    } else if (iid == IID_IConnectionPointContainer) {
        *object = static_cast<IConnectionPointContainer*>(this);
    } else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

HRESULT ScriptedBrowser::Navigate(BSTR url, VARIANT* flags, VARIANT* targetFrame, VARIANT* postData,
                                  VARIANT* headers)
{
    calls.push_back("Navigate");
    ScriptedNavigation navigation;
    navigation.url = url != nullptr ? url : L"";
    navigation.flags = Copy(flags);
    navigation.targetFrame = Copy(targetFrame);
    navigation.postData = Copy(postData);
    navigation.headers = Copy(headers);
    // The real control asks before it goes anywhere; the arguments it passes on are its own.
    std::vector<BYTE> bytes;
    // Only a byte safe array is unpacked, as cElements bytes of its first dimension; any other
    // postData type is passed on as no bytes.
    if (postData != nullptr && V_VT(postData) == (VT_ARRAY | VT_UI1)) {
        const SAFEARRAY* array = V_ARRAY(postData);
        const auto* data = static_cast<const BYTE*>(array->pvData);
        bytes.assign(data, data + array->rgsabound[0].cElements);
    }
    // Strings are passed on only from a non-null VT_BSTR. A missing or differently typed argument
    // becomes "", so headers of VT_EMPTY reach the host as an empty string.
    const auto text = [](const VARIANT* v) {
        return v != nullptr && V_VT(v) == VT_BSTR && V_BSTR(v) != nullptr ? std::wstring(V_BSTR(v)) : std::wstring();
    };
    // Flags are passed on only as VT_I4, otherwise as 0. The navigation is recorded, and S_OK
    // returned, whether or not the handler cancels it.
    navigation.cancelled = RaiseBeforeNavigate2(navigation.url, flags != nullptr && V_VT(flags) == VT_I4 ? V_I4(flags) : 0,
                                                text(targetFrame), bytes, text(headers));
    navigations.push_back(std::move(navigation));
    return S_OK;
}

HRESULT ScriptedBrowser::Refresh2(VARIANT* level)
{
    calls.push_back("Refresh2");
    refreshLevels.push_back(Copy(level));
    return S_OK;
}

HRESULT ScriptedBrowser::RecordSetting(const char* call, VARIANT_BOOL value, VARIANT_BOOL& setting)
{
    // The VARIANT_BOOL is logged as its number, so put_Silent(VARIANT_TRUE) appears as "put_Silent
    // -1".
    calls.push_back(std::string(call) + " " + std::to_string(value));
    setting = value;
    return S_OK;
}

HRESULT ScriptedBrowser::SetClientSite(IOleClientSite* site)
{
    // A null site means the host is detaching, so the page window is destroyed and the in-place
    // site released too.
    calls.push_back(site != nullptr ? "SetClientSite" : "SetClientSite null");
    m_site = ComPtr<IOleClientSite>::Share(site);
    if (m_site) {
        ComPtr<IDispatch> ambient;
        // Only whether the site answers IDispatch is kept; the ambient pointer is released at the
        // end of the block.
        siteAnswersDispatch = SUCCEEDED(m_site.As(ambient));
    } else {
        DestroyPage();
        m_inPlaceSite.Reset();
    }
    return S_OK;
}

HRESULT ScriptedBrowser::Close(DWORD saveOption)
{
    // Only logged, as "Close 1" for OLECLOSE_NOSAVE. The page and the sites stay until
    // SetClientSite(null) or InPlaceDeactivate.
    calls.push_back("Close " + std::to_string(saveOption));
    return S_OK;
}

// In-place activation as the real control does it: ask the site, take its window and the
// rectangle it offers, and put the page there.
HRESULT ScriptedBrowser::DoVerb(LONG verb, LPMSG, IOleClientSite* activeSite, LONG, HWND, LPCRECT)
{
    // Every verb is logged, as "DoVerb -5" for OLEIVERB_INPLACEACTIVATE. Only that verb with a
    // non-null site goes on.
    calls.push_back("DoVerb " + std::to_string(verb));
    if (verb != OLEIVERB_INPLACEACTIVATE || activeSite == nullptr) {
        return E_NOTIMPL;
    }
    // The site must answer IOleInPlaceSite and return exactly S_OK from CanInPlaceActivate; an
    // S_FALSE refusal fails the verb.
    if (FAILED(activeSite->QueryInterface(IID_IOleInPlaceSite, m_inPlaceSite.PutVoid())) ||
        m_inPlaceSite->CanInPlaceActivate() != S_OK) {
        return E_FAIL;
    }
    // The page's parent comes from the site's window. The hwndParent and position arguments of
    // DoVerb are ignored.
    HWND parent = nullptr;
    m_inPlaceSite->GetWindow(&parent);
    m_inPlaceSite->OnInPlaceActivate();
    ComPtr<IOleInPlaceFrame> frame;
    ComPtr<IOleInPlaceUIWindow> document;
    RECT clip{};
    // Cleared and given its cb before each activation, so frameInfo holds only what this
    // GetWindowContext call wrote.
    frameInfo = OLEINPLACEFRAMEINFO{};
    frameInfo.cb = sizeof(frameInfo);
    // The page goes to the position rectangle the site returns, kept in activationRect. The frame
    // and document pointers are only taken to complete the call, and are released on return.
    if (FAILED(m_inPlaceSite->GetWindowContext(frame.Put(), document.Put(), &activationRect, &clip, &frameInfo))) {
        return E_FAIL;
    }
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = &PageProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = pageClassName;
    ::RegisterClassExW(&wc); // fails harmlessly once registered
    // Messages sent during creation arrive before GWLP_USERDATA points at this object, so PageProc
    // records nothing for them.
    m_page = ::CreateWindowExW(0, pageClassName, L"", WS_CHILD | WS_VISIBLE, activationRect.left, activationRect.top,
                               activationRect.right - activationRect.left,
                               activationRect.bottom - activationRect.top, parent, nullptr,
                               ::GetModuleHandleW(nullptr), nullptr);
    ::SetWindowLongPtrW(m_page, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    return m_page != nullptr ? S_OK : E_FAIL;
}

HRESULT ScriptedBrowser::GetWindow(HWND* window)
{
    *window = m_page;
    // Before activation, or after the page is destroyed, hands back a null window with E_FAIL.
    return m_page != nullptr ? S_OK : E_FAIL;
}

HRESULT ScriptedBrowser::InPlaceDeactivate()
{
    calls.push_back("InPlaceDeactivate");
    // The page is destroyed before the site is told, and dropping the site pointer makes a later
    // DoVerb query the site again.
    DestroyPage();
    if (m_inPlaceSite) {
        m_inPlaceSite->OnInPlaceDeactivate();
        m_inPlaceSite.Reset();
    }
    return S_OK;
}

HRESULT ScriptedBrowser::SetObjectRects(LPCRECT position, LPCRECT)
{
    calls.push_back("SetObjectRects");
    // Recorded even while no page exists; the clip rectangle is ignored.
    objectRect = *position;
    if (m_page != nullptr) {
        ::MoveWindow(m_page, position->left, position->top, position->right - position->left,
                     position->bottom - position->top, TRUE);
    }
    return S_OK;
}

HRESULT ScriptedBrowser::TranslateAccelerator(LPMSG msg)
{
    acceleratorsOffered.push_back(msg->message);
    // Every offered message is recorded. With acceleratorAnswer S_OK only WM_KEYDOWN adds its key,
    // so a VK_F5 press lists VK_F5 once while its WM_KEYUP is offered but not listed.
    if (acceleratorAnswer == S_OK && msg->message == WM_KEYDOWN) {
        keysClaimed.push_back(msg->wParam);
    }
    return acceleratorAnswer;
}

HRESULT ScriptedBrowser::FindConnectionPoint(REFIID iid, IConnectionPoint** point)
{
    // Any other interface gets CONNECT_E_NOCONNECTION. The point is handed out through a temporary
    // copy whose reference Detach passes to the caller, while m_eventPoint keeps its own.
    if (iid != DIID_DWebBrowserEvents2) {
        *point = nullptr;
        return CONNECT_E_NOCONNECTION;
    }
    *point = ComPtr<IConnectionPoint>(m_eventPoint).Detach();
    return S_OK;
}

HRESULT ScriptedBrowser::Fire(DISPID id, std::vector<VARIANT>& argumentsLastFirst)
{
    // With no sink connected nothing is invoked; the bool Raise methods then report no cancel.
    if (!m_sink) {
        return E_UNEXPECTED;
    }
    // rgvarg takes the vector as it is, so its first element is the event's last parameter. No
    // named arguments are passed, and the sink's Invoke result is returned.
    DISPPARAMS params{argumentsLastFirst.data(), nullptr, static_cast<UINT>(argumentsLastFirst.size()), 0};
    return m_sink->Invoke(id, IID_NULL, LOCALE_SYSTEM_DEFAULT, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr);
}

bool ScriptedBrowser::RaiseBeforeNavigate2(const std::wstring& url, LONG flags, const std::wstring& targetFrame,
                                           const std::vector<BYTE>& postData, const std::wstring& headers)
{
    // These ComVariants own the values the arguments only refer to, so they stay alive as locals
    // until Fire returns.
    ComVariant urlValue = ComVariant::String(url.c_str());
    ComVariant flagsValue = ComVariant::Long(flags);
    ComVariant frameValue = ComVariant::String(targetFrame.c_str());
    ComVariant postBytes = postData.empty() ? ComVariant() : ComVariant::Bytes(postData.data(), postData.size());
    // postReference points at postBytes, and the argument points at postReference, so the handler
    // unwraps the posted data twice.
    VARIANT postReference = ReferenceTo(*postBytes.Get());
    ComVariant headersValue = ComVariant::String(headers.c_str());
    VARIANT_BOOL cancel = VARIANT_FALSE;
    // Parameters in reverse: Cancel, Headers, PostData, TargetFrameName, Flags, URL, and the
    // browser last, which the handler sees as its first parameter.
    std::vector<VARIANT> arguments{BoolReferenceTo(cancel),
                                   ReferenceTo(*headersValue.Get()),
                                   ReferenceTo(postReference),
                                   ReferenceTo(*frameValue.Get()),
                                   ReferenceTo(*flagsValue.Get()),
                                   ReferenceTo(*urlValue.Get()),
                                   FrameArgument(nullptr)};
    Fire(DISPID_BEFORENAVIGATE2, arguments);
    // Any value the handler writes other than VARIANT_FALSE counts as cancelled; the Invoke result
    // is dropped.
    return cancel != VARIANT_FALSE;
}

HRESULT ScriptedBrowser::RaiseDocumentComplete(const std::wstring& url, IDispatch* frame)
{
    ComVariant urlValue = ComVariant::String(url.c_str());
    std::vector<VARIANT> arguments{ReferenceTo(*urlValue.Get()), FrameArgument(frame)};
    return Fire(DISPID_DOCUMENTCOMPLETE, arguments);
}

// Null stands for this control, as its IWebBrowser2 pointer. No reference is added, and the
// variant is never cleared, so it only lends the pointer for the call.
VARIANT ScriptedBrowser::FrameArgument(IDispatch* frame)
{
    VARIANT browser;
    ::VariantInit(&browser);
    V_VT(&browser) = VT_DISPATCH;
    V_DISPATCH(&browser) = frame != nullptr ? frame : static_cast<IWebBrowser2*>(this);
    return browser;
}

bool ScriptedBrowser::RaiseNavigateError(const std::wstring& url, LONG status, IDispatch* frame)
{
    ComVariant urlValue = ComVariant::String(url.c_str());
    // The frame name is always passed as an empty string.
    ComVariant frameName = ComVariant::String(L"");
    ComVariant statusValue = ComVariant::Long(status);
    VARIANT_BOOL cancel = VARIANT_FALSE;
    std::vector<VARIANT> arguments{BoolReferenceTo(cancel), ReferenceTo(*statusValue.Get()),
                                   ReferenceTo(*frameName.Get()), ReferenceTo(*urlValue.Get()),
                                   FrameArgument(frame)};
    Fire(DISPID_NAVIGATEERROR, arguments);
    return cancel != VARIANT_FALSE;
}

HRESULT ScriptedBrowser::RaiseNavigateComplete2(const std::wstring& url, IDispatch* frame)
{
    ComVariant urlValue = ComVariant::String(url.c_str());
    std::vector<VARIANT> arguments{ReferenceTo(*urlValue.Get()), FrameArgument(frame)};
    return Fire(DISPID_NAVIGATECOMPLETE2, arguments);
}

HRESULT ScriptedBrowser::RaiseTitleChange(const std::wstring& text)
{
    ComVariant textValue = ComVariant::String(text.c_str());
    std::vector<VARIANT> arguments{textValue.Value()};
    return Fire(DISPID_TITLECHANGE, arguments);
}

NewWindowAnswer ScriptedBrowser::FireNewWindow(DISPID id, std::vector<VARIANT> restLastFirst,
                                               IDispatch* alreadyThere)
{
    // The slot is the ppDisp the host may overwrite, starting from alreadyThere.
    IDispatch* slot = alreadyThere;
    if (slot != nullptr) {
        slot->AddRef(); // the slot holds a reference, as the control's does
    }
    VARIANT_BOOL cancel = VARIANT_FALSE;
    // Appended last, so ppDisp and Cancel become the event's first and second parameters, ahead of
    // the rest.
    restLastFirst.push_back(BoolReferenceTo(cancel));
    restLastFirst.push_back(DispatchReferenceTo(slot));
    NewWindowAnswer answer;
    answer.result = Fire(id, restLastFirst);
    // Adopt takes whatever reference the slot holds after the host's turn, the one added above or
    // the host's own, without adding another.
    answer.window = ComPtr<IDispatch>::Adopt(slot);
    answer.cancelled = cancel != VARIANT_FALSE;
    return answer;
}

NewWindowAnswer ScriptedBrowser::RaiseNewWindow2(IDispatch* alreadyThere)
{
    return FireNewWindow(DISPID_NEWWINDOW2, {}, alreadyThere);
}

NewWindowAnswer ScriptedBrowser::RaiseNewWindow3(const std::wstring& url, const std::wstring& urlContext, DWORD flags)
{
    ComVariant urlValue = ComVariant::String(url.c_str());
    ComVariant contextValue = ComVariant::String(urlContext.c_str());
    VARIANT flagsValue;
    ::VariantInit(&flagsValue);
    V_VT(&flagsValue) = VT_UI4;
    V_UI4(&flagsValue) = flags;
    // Passed by value in reverse, so the event sees ppDisp, Cancel, flags as VT_UI4, context, and
    // then the URL.
    return FireNewWindow(DISPID_NEWWINDOW3, {urlValue.Value(), contextValue.Value(), flagsValue}, nullptr);
}

bool ScriptedBrowser::RaiseWindowClosing(bool isChildWindow)
{
    VARIANT_BOOL cancel = VARIANT_FALSE;
    VARIANT isChild;
    ::VariantInit(&isChild);
    V_VT(&isChild) = VT_BOOL;
    V_BOOL(&isChild) = isChildWindow ? VARIANT_TRUE : VARIANT_FALSE;
    // Cancel is the last parameter, and IsChildWindow comes first, by value as VT_BOOL.
    std::vector<VARIANT> arguments{BoolReferenceTo(cancel), isChild};
    Fire(DISPID_WINDOWCLOSING, arguments);
    return cancel != VARIANT_FALSE;
}

HRESULT ScriptedBrowser::RaiseWindowSet(DISPID id, LONG value)
{
    ComVariant number = ComVariant::Long(value);
    // The number is the single parameter, passed by value; id alone decides which event is raised.
    std::vector<VARIANT> arguments{number.Value()};
    return Fire(id, arguments);
}

HRESULT ScriptedBrowser::AskShowContextMenu(POINT at)
{
    ComPtr<IDocHostUIHandler> handler;
    // Needs a site that answers IDocHostUIHandler; otherwise E_NOINTERFACE comes back without any
    // call. The handler's own result is returned unchanged.
    if (!m_site || FAILED(m_site.As(handler))) {
        return E_NOINTERFACE;
    }
    return handler->ShowContextMenu(CONTEXT_MENU_DEFAULT, &at, nullptr, nullptr);
}

HRESULT ScriptedBrowser::AskHostInfo(DOCHOSTUIINFO& info)
{
    ComPtr<IDocHostUIHandler> handler;
    if (!m_site || FAILED(m_site.As(handler))) {
        return E_NOINTERFACE;
    }
    // cbSize is set before the handler fills in the rest.
    info.cbSize = sizeof(info);
    return handler->GetHostInfo(&info);
}

ComPtr<IOleCommandTarget> ScriptedBrowser::SiteCommands()
{
    ComPtr<IOleCommandTarget> commands;
    // Null when there is no site, or when the site does not answer IOleCommandTarget.
    return m_site && SUCCEEDED(m_site.As(commands)) ? std::move(commands) : ComPtr<IOleCommandTarget>();
}

void ScriptedBrowser::DestroyPage()
{
    if (m_page != nullptr) {
        ::DestroyWindow(m_page);
        // Clearing the handle makes later calls, such as the destructor after InPlaceDeactivate,
        // do nothing.
        m_page = nullptr;
    }
}

LRESULT CALLBACK ScriptedBrowser::PageProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A window without the pointer in its user data is passed on unrecorded. The time and point of
    // each recorded MSG are zero.
    if (auto* browser = reinterpret_cast<ScriptedBrowser*>(::GetWindowLongPtrW(hWnd, GWLP_USERDATA))) {
        browser->pageMessages.push_back(MSG{hWnd, message, wParam, lParam, 0, {}});
    }
    return ::DefWindowProcW(hWnd, message, wParam, lParam);
}

} // namespace testsupport
