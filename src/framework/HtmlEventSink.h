// Receives the browser control's DWebBrowserEvents2 and turns the ones a view cares about into
// its virtual calls. A separate object from the client site: the control treats an IDispatch on
// its site as the source of ambient properties, not as an event sink.
//
// A request for a new window reaches the view once. Controls since 2004 raise NewWindow3 (with
// the flags that say whether the player asked); some raise NewWindow2 for the same request just
// before it. So once a control has raised NewWindow3, its NewWindow2 is left to the NewWindow3
// that follows; before that, NewWindow2 is answered, and the NewWindow3 right after it (if any)
// carries that answer: the window handed back in the same slot, or a refusal repeated without
// asking the view again.
#pragma once

#include <oaidl.h>

#include "framework/ComPtr.h"
#include "framework/ComRefCount.h"

class CHtmlView;

class HtmlEventSink final : public IDispatch, private ComRefCount {
public:
    static ComPtr<HtmlEventSink> Create(CHtmlView& view);
    void Detach() { m_view = nullptr; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return AddReference(); }
    ULONG STDMETHODCALLTYPE Release() override { return ReleaseReference(); }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*, EXCEPINFO*,
                                     UINT*) override;

private:
    explicit HtmlEventSink(CHtmlView& view) : m_view(&view) {}
    ~HtmlEventSink() override = default;

    HRESULT BeforeNavigate2(const DISPPARAMS& params);
    HRESULT DocumentComplete(const DISPPARAMS& params);
    HRESULT NavigateComplete2(const DISPPARAMS& params);
    HRESULT NavigateError(const DISPPARAMS& params);
    HRESULT TitleChange(const DISPPARAMS& params);
    HRESULT NewWindow2(const DISPPARAMS& params);
    HRESULT NewWindow3(const DISPPARAMS& params);
    HRESULT WindowClosing(const DISPPARAMS& params);
    HRESULT WindowSet(DISPID id, const DISPPARAMS& params);

    CHtmlView* m_view;
    bool m_raisesNewWindow3 = false;
    bool m_refusedByNewWindow2 = false; // a refusal its request's NewWindow3 repeats
};
