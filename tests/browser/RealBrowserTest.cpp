// The login browser with the system's own web browser control. The control here cannot render
// (no HTML engine in the test prefix), but it asks before every navigation, honours the cancel
// flag, and reports a navigation that went ahead and failed.
#include <gtest/gtest.h>

#include <exdispid.h>

#include <algorithm>

#include "support/MessageRecorder.h"
#include "framework/ComRefCount.h"
#include "framework/ConnectionAdvice.h"
#include "framework/Dialog.h"
#include "framework/OleSession.h"
#include "framework/WinApp.h"
#include "browser/LoginHtmlCtrl.h"
#include "resource.h"
#include "support/ManualRetryTimer.h"
#include "support/MessagePump.h"

using testsupport::PumpFor;
using testsupport::PumpUntil;

namespace {

using namespace browsertest;

// A second listener on the control's events, to see what the control did after the handler.
class EventLog final : public IDispatch, private ComRefCount {
public:
    static ComPtr<EventLog> Create() { return ComPtr<EventLog>::Adopt(new EventLog()); }
    std::vector<DISPID> events;
    size_t Count(DISPID id) const { return static_cast<size_t>(std::count(events.begin(), events.end(), id)); }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == DIID_DWebBrowserEvents2) {
            *object = static_cast<IDispatch*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return AddReference(); }
    ULONG STDMETHODCALLTYPE Release() override { return ReleaseReference(); }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        events.push_back(id);
        return S_OK;
    }

private:
    EventLog() = default;
    ~EventLog() override = default;
};

// The login browser inside a companion-like dialog, with a recorder as the main window.
class RealBrowserTest : public testing::Test {
protected:
    RealBrowserTest()
    {
        app.m_pMainWnd = &login;
        companion.Create(IDD_COMPANION);
        created = companion.browser.CreateFromPlaceholder(IDC_LOGIN_BROWSER, &companion);
        companion.browser.SetRetryTimer(clock.Timer()); // no tries of its own while a case runs
        if (created) {
            log = EventLog::Create();
            logged.Advise(companion.browser.GetBrowser(), DIID_DWebBrowserEvents2, log.Get());
        }
    }
    ~RealBrowserTest() override
    {
        logged.Unadvise();
        companion.DestroyWindow();
        app.m_pMainWnd = nullptr;
    }

    struct Companion : CDialog {
        CLoginHtmlCtrl browser;
    };

    testsupport::ManualClock clock;
    OleSession ole; // the system's control needs it, as the application holds it
    CWinApp app;
    MessageRecorder login;
    Companion companion;
    bool created = false;
    ComPtr<EventLog> log;
    ConnectionAdvice logged;
};

// Silent mode would keep sign-in, certificate and download prompts from the player.
TEST_F(RealBrowserTest, TheSystemControlIsNotSilent)
{
    ASSERT_TRUE(created);
    VARIANT_BOOL silent = VARIANT_TRUE;
    ASSERT_EQ(companion.browser.GetBrowser()->get_Silent(&silent), S_OK);
    EXPECT_EQ(silent, VARIANT_FALSE);
}

// Nothing listens on this port: a navigation that goes ahead fails and is reported.
const wchar_t closedPort[] = L"http://127.0.0.1:9/";

TEST_F(RealBrowserTest, AHandOverAddressIsCancelledAndPostedOnce)
{
    ASSERT_TRUE(created);
    const std::wstring url = std::wstring(closedPort) + L"game/start?server=3&VantorClient=1";
    companion.browser.Navigate(url.c_str());
    ASSERT_TRUE(PumpUntil([&] { return login.Count(UM_OPEN_GAME) == 1; }, 5000));
    PumpFor(1500);
    ASSERT_EQ(login.received.size(), 1u);
    EXPECT_EQ(login.received[0].text, url);
    EXPECT_EQ(log->Count(DISPID_BEFORENAVIGATE2), 1u);
    EXPECT_EQ(log->Count(DISPID_NAVIGATEERROR), 0u) << "the control went ahead anyway";
}

TEST_F(RealBrowserTest, OtherAddressesGoAheadAndHandNothingOver)
{
    ASSERT_TRUE(created);
    for (const std::wstring tail : {L"game/start?vantorclient=1#play", L"ventmar-client/", L"vantorclient=1/"}) {
        const std::wstring url = closedPort + tail;
        log->events.clear();
        companion.browser.Navigate(url.c_str());
        EXPECT_TRUE(PumpUntil([&] { return log->Count(DISPID_NAVIGATEERROR) == 1; }, 10000)) << url;
        EXPECT_EQ(log->Count(DISPID_BEFORENAVIGATE2), 1u);
    }
    PumpFor(200);
    EXPECT_EQ(login.Count(UM_OPEN_GAME), 0u);
    EXPECT_EQ(login.Count(UM_PAGE_READY), 1u) << "the offline view, revealed as a page is, once";
}

} // namespace
