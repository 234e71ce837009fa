/*
 * Turns the browser control's DWebBrowserEvents2 calls into CHtmlView calls. Invoke drops calls
 * with no parameters, acknowledges and ignores events once the view has been detached, holds a
 * reference to itself for the length of the call, and hands each known DISPID to a method for that
 * event. Each event method reads its arguments by their declared position, converts them and calls
 * the view. Events with a Cancel out-parameter go through WithCancelFlag. NewWindow2 and
 * NewWindow3 share two flags so that a single request for a new window is answered once.
 */
#include "framework/HtmlEventSink.h"

#include <exdisp.h>
#include <exdispid.h>

#include <utility>

#include "framework/EventArguments.h"
#include "framework/HtmlView.h"

namespace {
// Runs `handler` with the event's cancel flag as a BOOL and writes its answer back.
template <class Handler> HRESULT WithCancelFlag(const VARIANT* argument, Handler handler)
{
    // A null argument means the control passed fewer parameters than the event declares.
    if (argument == nullptr) {
        return DISP_E_BADPARAMCOUNT;
    }
    // Null when the VARIANT is not a by-reference VARIANT_BOOL, which is reported as a type
    // mismatch rather than a count error.
    VARIANT_BOOL* flag = BoolReferenceArgument(*argument);
    if (flag == nullptr) {
        return DISP_E_TYPEMISMATCH;
    }
    // Any value other than VARIANT_FALSE counts as set, so a nonstandard true still reads as TRUE.
    BOOL cancel = *flag != VARIANT_FALSE;
    // The handler runs only after the flag has been found. Callers put their last positional
    // argument here, so the earlier positions the lambda dereferences are read only after this
    // check.
    handler(&cancel);
    *flag = cancel ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}
} // namespace

ComPtr<HtmlEventSink> HtmlEventSink::Create(CHtmlView& view)
{
    // The constructor is private, so this is the only way to make a sink.
    return ComPtr<HtmlEventSink>::Adopt(new HtmlEventSink(view));
}

HRESULT HtmlEventSink::QueryInterface(REFIID iid, void** object)
{
    if (object == nullptr) {
        return E_POINTER;
    }
    // Answering DIID_DWebBrowserEvents2 lets the connection point accept the sink; all three
    // identities return the same IDispatch pointer.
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
    // m_view is null after Detach, which CHtmlView::ReleaseControl calls.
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
    case DISPID_NAVIGATECOMPLETE2:
        return NavigateComplete2(*params);
    case DISPID_NAVIGATEERROR:
        return NavigateError(*params);
    case DISPID_TITLECHANGE:
        return TitleChange(*params);
    case DISPID_NEWWINDOW2:
        return NewWindow2(*params);
    case DISPID_NEWWINDOW3:
        return NewWindow3(*params);
    case DISPID_WINDOWCLOSING:
        return WindowClosing(*params);
    case DISPID_WINDOWSETLEFT:
    case DISPID_WINDOWSETTOP:
    case DISPID_WINDOWSETWIDTH:
    case DISPID_WINDOWSETHEIGHT:
        // The four position and size events share one method, which switches on the DISPID again.
        return WindowSet(id, *params);
    default:
        // Events not listed here are reported as not handled.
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
    // Position 0, the frame, is not passed on for this event.
    return WithCancelFlag(PositionalArgument(params, 6), [&](BOOL* cancel) {
        m_view->OnBeforeNavigate2(StringArgument(*url), NumberArgument(*flags), StringArgument(*targetFrame),
                                  BytesArgument(*postData), StringArgument(*headers), cancel);
    });
}

// DocumentComplete(pDisp, URL)
HRESULT HtmlEventSink::DocumentComplete(const DISPPARAMS& params)
{
    const VARIANT* frame = PositionalArgument(params, 0);
    const VARIANT* url = PositionalArgument(params, 1);
    if (url == nullptr) {
        return DISP_E_BADPARAMCOUNT;
    }
    // The view reapplies its zoom here before the overridable handler runs.
    m_view->DocumentCompleted(DispatchArgument(*frame));
    m_view->OnDocumentComplete(StringArgument(*url));
    return S_OK;
}

// NavigateComplete2(pDisp, URL)
HRESULT HtmlEventSink::NavigateComplete2(const DISPPARAMS& params)
{
    const VARIANT* frame = PositionalArgument(params, 0);
    const VARIANT* url = PositionalArgument(params, 1);
    if (url == nullptr) {
        return DISP_E_BADPARAMCOUNT;
    }
    m_view->OnNavigateComplete2(DispatchArgument(*frame), StringArgument(*url));
    return S_OK;
}

// NavigateError(pDisp, URL, TargetFrameName, StatusCode, Cancel)
HRESULT HtmlEventSink::NavigateError(const DISPPARAMS& params)
{
    const VARIANT* frame = PositionalArgument(params, 0);
    const VARIANT* url = PositionalArgument(params, 1);
    const VARIANT* targetFrame = PositionalArgument(params, 2);
    const VARIANT* status = PositionalArgument(params, 3);
    return WithCancelFlag(PositionalArgument(params, 4), [&](BOOL* cancel) {
        m_view->OnNavigateError(DispatchArgument(*frame), StringArgument(*url), StringArgument(*targetFrame),
                                SignedNumberArgument(*status), cancel);
    });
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

// NewWindow2(ppDisp, Cancel)
HRESULT HtmlEventSink::NewWindow2(const DISPPARAMS& params)
{
    const VARIANT* newWindow = PositionalArgument(params, 0);
    // The slot is where a view that creates a window writes that window's IDispatch back to the
    // control.
    IDispatch** slot = newWindow != nullptr ? DispatchReferenceArgument(*newWindow) : nullptr;
    if (slot == nullptr) {
        return DISP_E_TYPEMISMATCH;
    }
    return WithCancelFlag(PositionalArgument(params, 1), [&](BOOL* cancel) {
        // Once this control has raised NewWindow3, NewWindow2 leaves Cancel as the control sent it
        // and lets the NewWindow3 that follows ask the view.
        if (!m_raisesNewWindow3) {
            m_view->OnNewWindow2(slot, cancel);
            // Kept for the NewWindow3 that may follow for the same request.
            m_refusedByNewWindow2 = *cancel != FALSE;
        }
    });
}

// NewWindow3(ppDisp, Cancel, dwFlags, bstrUrlContext, bstrUrl)
HRESULT HtmlEventSink::NewWindow3(const DISPPARAMS& params)
{
    const VARIANT* newWindow = PositionalArgument(params, 0);
    const VARIANT* url = PositionalArgument(params, 4);
    IDispatch** slot = newWindow != nullptr ? DispatchReferenceArgument(*newWindow) : nullptr;
    if (url == nullptr) {
        return DISP_E_BADPARAMCOUNT;
    }
    if (slot == nullptr) {
        return DISP_E_TYPEMISMATCH;
    }
    m_raisesNewWindow3 = true;
    // Read and cleared together, so a refusal carries over to only the next NewWindow3. For
    // example, a control raising both events: NewWindow2 asks the view, which cancels, so the flag
    // is set. NewWindow3 then cancels without asking the view. From then on, NewWindow2 is skipped
    // and each NewWindow3 asks the view itself.
    const bool refused = std::exchange(m_refusedByNewWindow2, false);
    return WithCancelFlag(PositionalArgument(params, 1), [&](BOOL* cancel) {
        if (refused) {
            *cancel = TRUE;
            return;
        }
        // Positions 2 and 3 are read without their own check; position 4 was already found above.
        m_view->OnNewWindow3(slot, cancel, NumberArgument(*PositionalArgument(params, 2)),
                             StringArgument(*PositionalArgument(params, 3)), StringArgument(*url));
    });
}

// WindowClosing(IsChildWindow, Cancel)
HRESULT HtmlEventSink::WindowClosing(const DISPPARAMS& params)
{
    const VARIANT* isChild = PositionalArgument(params, 0);
    return WithCancelFlag(PositionalArgument(params, 1), [&](BOOL* cancel) {
        // Any nonzero number counts as a child window.
        m_view->OnWindowClosing(SignedNumberArgument(*isChild) != 0, cancel);
    });
}

// WindowSetLeft(Left), WindowSetTop(Top), WindowSetWidth(Width), WindowSetHeight(Height)
HRESULT HtmlEventSink::WindowSet(DISPID id, const DISPPARAMS& params)
{
    const VARIANT* value = PositionalArgument(params, 0);
    if (value == nullptr) {
        return DISP_E_BADPARAMCOUNT;
    }
    const long number = SignedNumberArgument(*value);
    switch (id) {
    case DISPID_WINDOWSETLEFT:
        m_view->OnWindowSetLeft(number);
        break;
    case DISPID_WINDOWSETTOP:
        m_view->OnWindowSetTop(number);
        break;
    case DISPID_WINDOWSETWIDTH:
        m_view->OnWindowSetWidth(number);
        break;
    // Also serves as the height case; Invoke sends only the four window-set DISPIDs here.
    default:
        m_view->OnWindowSetHeight(number);
        break;
    }
    return S_OK;
}
