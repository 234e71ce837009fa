#include "framework/HtmlEventSink.h"

#include <exdisp.h>
#include <exdispid.h>

#include "framework/EventArguments.h"
#include "framework/HtmlView.h"

ComPtr<HtmlEventSink> HtmlEventSink::Create(CHtmlView& view)
{
    return ComPtr<HtmlEventSink>::Adopt(new HtmlEventSink(view));
}

HRESULT HtmlEventSink::QueryInterface(REFIID iid, void** object)
{
    if (object == nullptr) {
        return E_POINTER;
    }
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == DIID_DWebBrowserEvents2) {
        *object = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

HRESULT HtmlEventSink::GetTypeInfoCount(UINT* count)
{
    if (count == nullptr) {
        return E_POINTER;
    }
    *count = 0;
    return S_OK;
}

HRESULT HtmlEventSink::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*, EXCEPINFO*, UINT*)
{
    if (params == nullptr) {
        return E_INVALIDARG;
    }
    if (m_view == nullptr) {
        return S_OK; // the view is gone; the control may still be winding down
    }
    // A handler may destroy the view; this object stays valid until the call returns.
    const ComPtr<HtmlEventSink> self = ComPtr<HtmlEventSink>::Share(this);
    switch (id) {
    case DISPID_BEFORENAVIGATE2:
        return BeforeNavigate2(*params);
    case DISPID_DOCUMENTCOMPLETE:
        return DocumentComplete(*params);
    case DISPID_TITLECHANGE:
        return TitleChange(*params);
    default:
        return DISP_E_MEMBERNOTFOUND;
    }
}

// BeforeNavigate2(pDisp, URL, Flags, TargetFrameName, PostData, Headers, Cancel)
HRESULT HtmlEventSink::BeforeNavigate2(const DISPPARAMS& params)
{
    const VARIANT* url = PositionalArgument(params, 1);
    const VARIANT* flags = PositionalArgument(params, 2);
    const VARIANT* targetFrame = PositionalArgument(params, 3);
    const VARIANT* postData = PositionalArgument(params, 4);
    const VARIANT* headers = PositionalArgument(params, 5);
    const VARIANT* cancelArgument = PositionalArgument(params, 6);
    if (cancelArgument == nullptr) {
        return DISP_E_BADPARAMCOUNT;
    }
    VARIANT_BOOL* cancelFlag = BoolReferenceArgument(*cancelArgument);
    if (cancelFlag == nullptr) {
        return DISP_E_TYPEMISMATCH;
    }
    BOOL cancel = *cancelFlag != VARIANT_FALSE;
    m_view->OnBeforeNavigate2(StringArgument(*url), NumberArgument(*flags), StringArgument(*targetFrame),
                              BytesArgument(*postData), StringArgument(*headers), &cancel);
    *cancelFlag = cancel ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

// DocumentComplete(pDisp, URL)
HRESULT HtmlEventSink::DocumentComplete(const DISPPARAMS& params)
{
    const VARIANT* url = PositionalArgument(params, 1);
    if (url == nullptr) {
        return DISP_E_BADPARAMCOUNT;
    }
    m_view->OnDocumentComplete(StringArgument(*url));
    return S_OK;
}

// TitleChange(Text)
HRESULT HtmlEventSink::TitleChange(const DISPPARAMS& params)
{
    const VARIANT* text = PositionalArgument(params, 0);
    if (text == nullptr) {
        return DISP_E_BADPARAMCOUNT;
    }
    m_view->OnTitleChange(StringArgument(*text));
    return S_OK;
}
