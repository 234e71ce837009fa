// A stand-in for the system web browser control, installed through the browser factory. It
// records what its host asks of it, shows an empty child window where the page would be, and
// raises DWebBrowserEvents2 through the host's own sink with the argument layout of the real
// control: arguments last first in rgvarg, most of them as references to variants, posted data
// as a reference to a reference, the cancel flag as a VARIANT_BOOL reference.
#pragma once

#include <ole2.h>
#include <exdisp.h>
#include <mshtmhst.h>

#include <string>
#include <vector>

#include "framework/ComPtr.h"
#include "framework/ComRefCount.h"
#include "framework/ComVariant.h"

namespace testsupport {

// One Navigate call as the host made it, and whether the host's handler cancelled it.
struct ScriptedNavigation {
    std::wstring url;
    ComVariant flags;
    ComVariant targetFrame;
    ComVariant postData;
    ComVariant headers;
    bool cancelled = false;
};

// What the host answered to a request for a new window.
struct NewWindowAnswer {
    HRESULT result = E_FAIL;
    ComPtr<IDispatch> window; // what the host put into ppDisp
    bool cancelled = false;
};

class ScriptedBrowser final : public IWebBrowser2,
                              public IOleObject,
                              public IOleInPlaceObject,
                              public IOleInPlaceActiveObject,
                              public IConnectionPointContainer,
                              private ComRefCount {
public:
    static ComPtr<ScriptedBrowser> Create();

    // ---- What the host did ----
    std::vector<std::string> calls;          // "SetClientSite", "DoVerb -5", "Advise", "Close 1", ...
    // The real control asks a client site that answers IDispatch for ambient properties.
    bool siteAnswersDispatch = false;
    std::vector<ScriptedNavigation> navigations;
    std::vector<ComVariant> refreshLevels;
    RECT activationRect{};                   // what GetWindowContext gave
    OLEINPLACEFRAMEINFO frameInfo{};
    RECT objectRect{};                       // the last SetObjectRects
    std::vector<UINT> acceleratorsOffered;   // messages passed to TranslateAccelerator
    // S_OK claims every key offered, as the real control does with its own keys (F5 for its
    // own refresh, Tab to move between the fields of the page).
    HRESULT acceleratorAnswer = S_FALSE;
    std::vector<WPARAM> keysClaimed;         // virtual keys of the key presses it claimed
    // Messages the page window received, in order.
    std::vector<MSG> pageMessages;
    VARIANT_BOOL silent = VARIANT_FALSE;
    VARIANT_BOOL registeredAsBrowser = VARIANT_FALSE;
    std::vector<LONG> zooms;                 // optical zooms the host gave, in percent
    // The zoom the page shows: the last one given, or the control's own 100 %.
    LONG ShownZoom() const { return zooms.empty() ? 100 : zooms.back(); }

    HWND PageWindow() const { return m_page; }
    bool HasSite() const { return static_cast<bool>(m_site); }
    bool HasSink() const { return static_cast<bool>(m_sink); }

    // ---- What the control does to its host ----
    // Returns whether the host cancelled the navigation.
    bool RaiseBeforeNavigate2(const std::wstring& url, LONG flags = 0, const std::wstring& targetFrame = L"",
                              const std::vector<BYTE>& postData = {}, const std::wstring& headers = L"");
    HRESULT RaiseDocumentComplete(const std::wstring& url, IDispatch* frame = nullptr);
    // `frame` null means the control itself, as for the top-level page; a frame of the page is
    // another browser object. Returns whether the host cancelled the control's error page.
    bool RaiseNavigateError(const std::wstring& url, LONG status, IDispatch* frame = nullptr);
    HRESULT RaiseNavigateComplete2(const std::wstring& url, IDispatch* frame = nullptr);
    HRESULT RaiseTitleChange(const std::wstring& text);
    // A page asks for a new window; `alreadyThere` is what ppDisp holds before the host's turn.
    NewWindowAnswer RaiseNewWindow2(IDispatch* alreadyThere = nullptr);
    NewWindowAnswer RaiseNewWindow3(const std::wstring& url, const std::wstring& urlContext, DWORD flags = 0);
    // The page calls window.close(); returns whether the host cancelled it.
    bool RaiseWindowClosing(bool isChildWindow = false);
    // WindowSetLeft, WindowSetTop, WindowSetWidth or WindowSetHeight with its one number.
    HRESULT RaiseWindowSet(DISPID id, LONG value);
    // Host calls of the document, through the IDocHostUIHandler of the client site.
    HRESULT AskShowContextMenu(POINT at);
    HRESULT AskHostInfo(DOCHOSTUIINFO& info);
    // The document host's command handler, as the document asks its site for it; null if none.
    ComPtr<IOleCommandTarget> SiteCommands();

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return AddReference(); }
    ULONG STDMETHODCALLTYPE Release() override { return ReleaseReference(); }

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }

    // IWebBrowser: only Navigate and Refresh2 are scripted.
    HRESULT STDMETHODCALLTYPE GoBack() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GoForward() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GoHome() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GoSearch() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Navigate(BSTR url, VARIANT* flags, VARIANT* targetFrame, VARIANT* postData,
                                       VARIANT* headers) override;
    HRESULT STDMETHODCALLTYPE Refresh() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Refresh2(VARIANT* level) override;
    HRESULT STDMETHODCALLTYPE Stop() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_Application(IDispatch**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_Parent(IDispatch**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_Container(IDispatch**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_Document(IDispatch**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_TopLevelContainer(VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_Type(BSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_Left(LONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_Left(LONG) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_Top(LONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_Top(LONG) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_Width(LONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_Width(LONG) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_Height(LONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_Height(LONG) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_LocationName(BSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_LocationURL(BSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_Busy(VARIANT_BOOL*) override { return E_NOTIMPL; }

    // IWebBrowserApp
    HRESULT STDMETHODCALLTYPE Quit() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE ClientToWindow(int*, int*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE PutProperty(BSTR, VARIANT) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetProperty(BSTR, VARIANT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_Name(BSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_HWND(SHANDLE_PTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_FullName(BSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_Path(BSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_Visible(VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_Visible(VARIANT_BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_StatusBar(VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_StatusBar(VARIANT_BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_StatusText(BSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_StatusText(BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_ToolBar(int*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_ToolBar(int) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_MenuBar(VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_MenuBar(VARIANT_BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_FullScreen(VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_FullScreen(VARIANT_BOOL) override { return E_NOTIMPL; }

    // IWebBrowser2
    HRESULT STDMETHODCALLTYPE Navigate2(VARIANT*, VARIANT*, VARIANT*, VARIANT*, VARIANT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE QueryStatusWB(OLECMDID, OLECMDF*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE ExecWB(OLECMDID command, OLECMDEXECOPT, VARIANT* in, VARIANT*) override
    {
        if (command != OLECMDID_OPTICAL_ZOOM || in == nullptr || V_VT(in) != VT_I4) {
            return E_NOTIMPL;
        }
        zooms.push_back(V_I4(in));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ShowBrowserBar(VARIANT*, VARIANT*, VARIANT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_ReadyState(READYSTATE*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_Offline(VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_Offline(VARIANT_BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_Silent(VARIANT_BOOL* value) override
    {
        *value = silent;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_Silent(VARIANT_BOOL value) override
    {
        return RecordSetting("put_Silent", value, silent);
    }
    HRESULT STDMETHODCALLTYPE get_RegisterAsBrowser(VARIANT_BOOL* value) override
    {
        *value = registeredAsBrowser;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_RegisterAsBrowser(VARIANT_BOOL value) override
    {
        return RecordSetting("put_RegisterAsBrowser", value, registeredAsBrowser);
    }
    HRESULT STDMETHODCALLTYPE get_RegisterAsDropTarget(VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_RegisterAsDropTarget(VARIANT_BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_TheaterMode(VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_TheaterMode(VARIANT_BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_AddressBar(VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_AddressBar(VARIANT_BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_Resizable(VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_Resizable(VARIANT_BOOL) override { return E_NOTIMPL; }

    // IOleObject
    HRESULT STDMETHODCALLTYPE SetClientSite(IOleClientSite* site) override;
    HRESULT STDMETHODCALLTYPE GetClientSite(IOleClientSite**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetHostNames(LPCOLESTR, LPCOLESTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Close(DWORD saveOption) override;
    HRESULT STDMETHODCALLTYPE SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetClipboardData(DWORD, IDataObject**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DoVerb(LONG verb, LPMSG, IOleClientSite* activeSite, LONG, HWND parent,
                                     LPCRECT position) override;
    HRESULT STDMETHODCALLTYPE EnumVerbs(IEnumOLEVERB**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Update() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE IsUpToDate() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetUserClassID(CLSID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetUserType(DWORD, LPOLESTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetExtent(DWORD, SIZEL*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetExtent(DWORD, SIZEL*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Advise(IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Unadvise(DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetMiscStatus(DWORD, DWORD*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }

    // IOleWindow, IOleInPlaceObject, IOleInPlaceActiveObject
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override;
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE InPlaceDeactivate() override;
    HRESULT STDMETHODCALLTYPE UIDeactivate() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetObjectRects(LPCRECT position, LPCRECT clip) override;
    HRESULT STDMETHODCALLTYPE ReactivateAndUndo() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE TranslateAccelerator(LPMSG msg) override;
    HRESULT STDMETHODCALLTYPE OnFrameWindowActivate(BOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnDocWindowActivate(BOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE EnableModeless(BOOL) override { return S_OK; }

    // IConnectionPointContainer: one point, for DWebBrowserEvents2.
    HRESULT STDMETHODCALLTYPE EnumConnectionPoints(IEnumConnectionPoints**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE FindConnectionPoint(REFIID iid, IConnectionPoint** point) override;

private:
    class EventPoint;
    friend class EventPoint;

    ScriptedBrowser();
    ~ScriptedBrowser() override;

    HRESULT Fire(DISPID id, std::vector<VARIANT>& argumentsLastFirst);
    VARIANT FrameArgument(IDispatch* frame);
    HRESULT RecordSetting(const char* call, VARIANT_BOOL value, VARIANT_BOOL& setting);
    // Fires a new-window event whose first two arguments are ppDisp and Cancel, after `rest`.
    NewWindowAnswer FireNewWindow(DISPID id, std::vector<VARIANT> restLastFirst, IDispatch* alreadyThere);
    void DestroyPage();
    static LRESULT CALLBACK PageProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

    ComPtr<IOleClientSite> m_site;
    ComPtr<IOleInPlaceSite> m_inPlaceSite;
    ComPtr<IDispatch> m_sink;
    ComPtr<IConnectionPoint> m_eventPoint;
    HWND m_page = nullptr;
};

} // namespace testsupport
