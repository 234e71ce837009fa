#include "framework/HtmlClientSite.h"

#include "framework/HtmlView.h"

const GUID docHostCommandGroup{0xf38bc242, 0xb950, 0x11d1, {0x89, 0x18, 0x00, 0xc0, 0x4f, 0xc2, 0xc8, 0x36}};

namespace {
// The control reads an out-parameter even from a call that gives it nothing: clear it first.
template <class T> HRESULT Cleared(T** out, HRESULT answer)
{
    if (out == nullptr) {
        return E_POINTER;
    }
    *out = nullptr;
    return answer;
}
} // namespace

ComPtr<HtmlClientSite> HtmlClientSite::Create(CHtmlView& view)
{
    return ComPtr<HtmlClientSite>::Adopt(new HtmlClientSite(view));
}

HRESULT HtmlClientSite::QueryInterface(REFIID iid, void** object)
{
    if (object == nullptr) {
        return E_POINTER;
    }
    if (iid == IID_IUnknown || iid == IID_IOleClientSite) {
        *object = static_cast<IOleClientSite*>(this);
    } else if (iid == IID_IOleWindow || iid == IID_IOleInPlaceSite) {
        *object = static_cast<IOleInPlaceSite*>(this);
    } else if (iid == IID_IOleInPlaceUIWindow || iid == IID_IOleInPlaceFrame) {
        *object = static_cast<IOleInPlaceFrame*>(this);
    } else if (iid == IID_IDocHostUIHandler) {
        *object = static_cast<IDocHostUIHandler*>(this);
    } else if (iid == IID_IOleCommandTarget) {
        *object = static_cast<IOleCommandTarget*>(this);
    } else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

HRESULT HtmlClientSite::GetMoniker(DWORD, DWORD, IMoniker** moniker) { return Cleared(moniker, E_NOTIMPL); }

// No container: the control then looks for its command target on the site itself.
HRESULT HtmlClientSite::GetContainer(IOleContainer** container) { return Cleared(container, E_NOINTERFACE); }

HRESULT HtmlClientSite::GetWindow(HWND* window)
{
    if (window == nullptr) {
        return E_POINTER;
    }
    *window = m_view != nullptr ? m_view->m_hWnd : nullptr;
    return *window != nullptr ? S_OK : E_FAIL;
}

HRESULT HtmlClientSite::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document,
                                         RECT* position, RECT* clip, OLEINPLACEFRAMEINFO* info)
{
    if (frame == nullptr || document == nullptr || position == nullptr || clip == nullptr || info == nullptr) {
        return E_POINTER;
    }
    *frame = nullptr;
    *document = nullptr; // no document window between the frame and the view
    if (m_view == nullptr) {
        return E_FAIL;
    }
    AddRef();
    *frame = this;
    // The control fills the whole view.
    ::GetClientRect(m_view->m_hWnd, position);
    *clip = *position;
    info->fMDIApp = FALSE;
    info->hwndFrame = ::GetAncestor(m_view->m_hWnd, GA_ROOT);
    info->haccel = nullptr;
    info->cAccelEntries = 0;
    return S_OK;
}

HRESULT HtmlClientSite::ShowContextMenu(DWORD id, POINT* point, IUnknown* commandTarget, IDispatch* object)
{
    // Without a view the control may show its own menu (S_FALSE).
    return m_view != nullptr ? m_view->OnShowContextMenu(id, point, commandTarget, object) : S_FALSE;
}

HRESULT HtmlClientSite::GetHostInfo(DOCHOSTUIINFO* info)
{
    return m_view != nullptr ? m_view->OnGetHostInfo(info) : E_NOTIMPL;
}

// The host keeps the control's own settings, drop target, addresses and clipboard data.
HRESULT HtmlClientSite::GetOptionKeyPath(LPOLESTR* key, DWORD) { return Cleared(key, S_FALSE); }

HRESULT HtmlClientSite::GetDropTarget(IDropTarget*, IDropTarget** target) { return Cleared(target, E_NOTIMPL); }

HRESULT HtmlClientSite::GetExternal(IDispatch** external) { return Cleared(external, S_FALSE); }

HRESULT HtmlClientSite::TranslateUrl(DWORD, LPWSTR, LPWSTR* translated) { return Cleared(translated, S_FALSE); }

HRESULT HtmlClientSite::FilterDataObject(IDataObject*, IDataObject** filtered) { return Cleared(filtered, S_FALSE); }

bool HtmlClientSite::AnswersScriptErrors() const { return m_view != nullptr && m_view->AreScriptErrorsQuiet(); }

namespace {
bool IsDocHostGroup(const GUID* group) { return group != nullptr && *group == docHostCommandGroup; }
} // namespace

HRESULT HtmlClientSite::QueryStatus(const GUID* group, ULONG count, OLECMD* commands, OLECMDTEXT* text)
{
    if (commands == nullptr) {
        return E_POINTER;
    }
    if (group != nullptr && !IsDocHostGroup(group)) {
        return OLECMDERR_E_UNKNOWNGROUP;
    }
    for (ULONG i = 0; i < count; ++i) {
        const bool answered = IsDocHostGroup(group) && commands[i].cmdID == OLECMDID_SHOWSCRIPTERROR &&
                              AnswersScriptErrors();
        commands[i].cmdf = answered ? OLECMDF_SUPPORTED | OLECMDF_ENABLED : 0;
    }
    if (text != nullptr) {
        text->cwActual = 0;
    }
    return S_OK;
}

// Answering the script-error command with "continue running scripts" is what keeps the dialog
// away; the page goes on as if nothing had happened.
HRESULT HtmlClientSite::Exec(const GUID* group, DWORD id, DWORD, VARIANT*, VARIANT* out)
{
    if (!IsDocHostGroup(group)) {
        return group == nullptr ? OLECMDERR_E_NOTSUPPORTED : OLECMDERR_E_UNKNOWNGROUP;
    }
    if (id != OLECMDID_SHOWSCRIPTERROR || !AnswersScriptErrors() || out == nullptr) {
        return OLECMDERR_E_NOTSUPPORTED;
    }
    ::VariantClear(out);
    V_VT(out) = VT_BOOL;
    V_BOOL(out) = VARIANT_TRUE;
    return S_OK;
}
