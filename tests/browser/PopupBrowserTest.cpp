// Pages' new windows as client popups, opened from the login page's companion with the scripted
// control: one popup per allowed request with its own control handed back to the page, its title,
// place and size from its page, its page's keyboard, its end by the player or by its page, and its
// life with its owner.
#include <gtest/gtest.h>

#include <exdispid.h>
#include <shobjidl.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "support/MessageRecorder.h"
#include "browser/PopupBrowserWnd.h"
#include "edition/EditionProfile.h"
#include "framework/DisplayScale.h"
#include "login/VantorStdDlg.h"
#include "resource.h"
#include "support/MessagePump.h"
#include "support/RectComparison.h"
#include "support/ScriptedBrowserFactory.h"

using browsertest::MessageRecorder;
using testsupport::NewWindowAnswer;
using testsupport::PumpFor;
using testsupport::PumpUntil;
using testsupport::ScriptedBrowser;
using testsupport::ScriptedBrowserFactory;

namespace {

BOOL CALLBACK CollectPopup(HWND hWnd, LPARAM lParam)
{
    const CWnd* wnd = CWnd::FromHandlePermanent(hWnd);
    if (wnd != nullptr && wnd->IsKindOf(RUNTIME_CLASS(CPopupBrowserWnd))) {
        reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hWnd);
    }
    return TRUE;
}

// Every popup window of this thread.
std::vector<HWND> Popups()
{
    std::vector<HWND> popups;
    ::EnumThreadWindows(::GetCurrentThreadId(), &CollectPopup, reinterpret_cast<LPARAM>(&popups));
    return popups;
}

std::wstring TextOf(HWND hWnd)
{
    wchar_t text[256] = {};
    ::GetWindowTextW(hWnd, text, 256);
    return text;
}

bool SameObject(IUnknown* a, IUnknown* b)
{
    ComPtr<IUnknown> identityA;
    ComPtr<IUnknown> identityB;
    return a != nullptr && b != nullptr && SUCCEEDED(a->QueryInterface(IID_IUnknown, identityA.PutVoid())) &&
           SUCCEEDED(b->QueryInterface(IID_IUnknown, identityB.PutVoid())) && identityA.Get() == identityB.Get();
}

// References to the scripted control besides the factory's own.
ULONG ReferencesBeyondTheFactory(ScriptedBrowser& browser)
{
    browser.AddRef();
    return browser.Release() - 1;
}

class PopupBrowserTest : public testing::Test {
protected:
    PopupBrowserTest()
    {
        companion.Create(IDD_COMPANION, &login);
        companion.ShowWindow(SW_SHOWNA);
        opener = &factory.Last();
        openerCalls = opener->calls;
        PlayerClicks(*opener);
    }
    ~PopupBrowserTest() override
    {
        if (::IsWindow(companion.m_hWnd)) {
            companion.DestroyWindow();
        }
    }

    // A new-window request from the opener's page; the popup it opened, or null.
    HWND RequestPopup(NewWindowAnswer& answer, ScriptedBrowser& from)
    {
        const std::vector<HWND> before = Popups();
        answer = from.RaiseNewWindow2();
        const std::vector<HWND> after = Popups();
        for (HWND hWnd : after) {
            if (std::find(before.begin(), before.end(), hWnd) == before.end()) {
                return hWnd;
            }
        }
        return nullptr;
    }
    HWND RequestPopup() { return RequestPopup(lastAnswer, *opener); }

    // A click in `page`, noted by the loop as the player's: requests without flags may follow.
    static void PlayerClicks(ScriptedBrowser& page)
    {
        ::PostMessageW(page.PageWindow(), WM_LBUTTONDOWN, 0, 0);
        ASSERT_TRUE(PumpUntil([&] { return !page.pageMessages.empty(); }));
    }

    // The opener's page has not been touched since it was hosted.
    void ExpectOpenerAsItWas()
    {
        EXPECT_EQ(opener->calls, openerCalls);
        EXPECT_TRUE(opener->navigations.empty());
        EXPECT_TRUE(opener->HasSite());
        EXPECT_TRUE(opener->HasSink());
        EXPECT_TRUE(companion.IsWindowVisible());
        EXPECT_TRUE(::IsWindowVisible(opener->PageWindow()));
    }

    ScriptedBrowserFactory factory;
    MessageRecorder login;
    CVantorStdDlg companion{IDD_COMPANION, &login};
    ScriptedBrowser* opener = nullptr;
    std::vector<std::string> openerCalls;
    NewWindowAnswer lastAnswer;
};

TEST_F(PopupBrowserTest, EachKindOfRequestOpensOneFramedPopupWithItsOwnControlHandedBack)
{
    for (const DISPID kind : {DISPID_NEWWINDOW2, DISPID_NEWWINDOW3}) {
        const size_t controls = factory.created.size();
        const NewWindowAnswer answer = kind == DISPID_NEWWINDOW2
                                           ? opener->RaiseNewWindow2()
                                           : opener->RaiseNewWindow3(L"http://127.0.0.1:18417/pay", L"http://h/");
        ASSERT_EQ(Popups().size(), 1u) << kind;
        const HWND popup = Popups()[0];
        ASSERT_EQ(factory.created.size(), controls + 1) << "a control of its own";
        ScriptedBrowser& control = factory.Last();

        EXPECT_EQ(answer.result, S_OK);
        EXPECT_FALSE(answer.cancelled);
        EXPECT_TRUE(SameObject(answer.window.Get(), static_cast<IWebBrowser2*>(&control)))
            << "the page gets the popup's control as its new window";
        EXPECT_EQ(::GetWindow(popup, GW_OWNER), companion.m_hWnd);
        const auto style = static_cast<DWORD>(::GetWindowLongW(popup, GWL_STYLE));
        EXPECT_EQ(style & (WS_CHILD | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU), WS_CAPTION | WS_THICKFRAME | WS_SYSMENU);
        EXPECT_TRUE(::IsWindowVisible(popup));
        EXPECT_EQ(::GetParent(control.PageWindow()), popup);
        EXPECT_EQ(TextOf(popup), g_profile.titleText);
        EXPECT_EQ(control.silent, VARIANT_FALSE);
        EXPECT_TRUE(dynamic_cast<CHtmlView*>(CWnd::FromHandlePermanent(popup))->AreScriptErrorsQuiet());
        EXPECT_EQ(control.registeredAsBrowser, VARIANT_TRUE);
        ExpectOpenerAsItWas();

        ::SendMessageW(popup, WM_CLOSE, 0, 0);
        EXPECT_FALSE(::IsWindow(popup));
    }
}

TEST_F(PopupBrowserTest, ARequestThatAlreadyHasItsWindowGetsNoSecondOne)
{
    const size_t controls = factory.created.size();
    IDispatch* existing = static_cast<IWebBrowser2*>(opener);
    const NewWindowAnswer answer = opener->RaiseNewWindow2(existing);
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(factory.created.size(), controls);
    EXPECT_EQ(answer.window.Get(), existing);
}

TEST_F(PopupBrowserTest, ThePopupIsTitledWithItsPage)
{
    const HWND popup = RequestPopup();
    ASSERT_NE(popup, nullptr);
    ScriptedBrowser& control = factory.Last();
    control.RaiseTitleChange(L"Payment 支付");
    EXPECT_EQ(TextOf(popup), L"Payment 支付");
    control.RaiseTitleChange(L"");
    EXPECT_EQ(TextOf(popup), g_profile.titleText);
}

TEST_F(PopupBrowserTest, ThePopupTakesThePlaceAndPageSizeItsPageAsksFor)
{
    const HWND popup = RequestPopup();
    ASSERT_NE(popup, nullptr);
    ScriptedBrowser& control = factory.Last();
    control.RaiseWindowSet(DISPID_WINDOWSETWIDTH, 640);
    control.RaiseWindowSet(DISPID_WINDOWSETHEIGHT, 480);
    control.RaiseWindowSet(DISPID_WINDOWSETLEFT, 50);
    control.RaiseWindowSet(DISPID_WINDOWSETTOP, 60);
    PumpFor(50);
    RECT client{};
    ::GetClientRect(popup, &client);
    EXPECT_EQ(client.right, 640);
    EXPECT_EQ(client.bottom, 480);
    RECT window{};
    ::GetWindowRect(popup, &window);
    EXPECT_EQ(window.left, 50);
    EXPECT_EQ(window.top, 60);
    RECT page{};
    ::GetClientRect(control.PageWindow(), &page);
    EXPECT_EQ(page.right, 640) << "the page fills the popup";
    EXPECT_EQ(page.bottom, 480);
}

// A page's sizes are CSS pixels, shown at the opener's scale, and after a move to another at that one.
TEST_F(PopupBrowserTest, ThePopupsPageAndWhatItAsksForAreAtTheDisplayScaleAtTheSystemScale)
{
    const HWND popup = RequestPopup();
    ASSERT_NE(popup, nullptr);
    ScriptedBrowser& control = factory.Last();
    const auto expectAt = [&](DisplayScale scale) {
        control.RaiseWindowSet(DISPID_WINDOWSETWIDTH, 400);
        control.RaiseWindowSet(DISPID_WINDOWSETLEFT, 50);
        PumpFor(50);
        RECT client{};
        ::GetClientRect(popup, &client);
        EXPECT_TRUE(client.right == scale.Px(400) && WindowRectOf(popup).left == scale.Px(50)) << scale.dpi;
        EXPECT_EQ(control.ShownZoom(), scale.Px(100)) << scale.dpi;
    };
    expectAt(SystemScale());
    const RECT suggested{200, 100, 1000, 700};
    ::SendMessageW(popup, WM_DPICHANGED, MAKEWPARAM(120, 120), reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(WindowRectOf(popup), suggested) << "the system's rectangle, as it gives it";
    expectAt(DisplayScale{120});
}

TEST_F(PopupBrowserTest, RequestsBeyondAnyScreenKeepThePopupUsableAndWithinReach)
{
    const HWND popup = RequestPopup();
    ASSERT_NE(popup, nullptr);
    ScriptedBrowser& control = factory.Last();
    RECT work{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    control.RaiseWindowSet(DISPID_WINDOWSETWIDTH, LONG_MAX);
    control.RaiseWindowSet(DISPID_WINDOWSETHEIGHT, -20);
    control.RaiseWindowSet(DISPID_WINDOWSETLEFT, LONG_MIN);
    control.RaiseWindowSet(DISPID_WINDOWSETTOP, LONG_MAX);
    PumpFor(50);
    RECT window{};
    ::GetWindowRect(popup, &window);
    EXPECT_EQ(window.left, work.left);
    EXPECT_EQ(window.right, work.right);
    EXPECT_EQ(window.bottom, work.bottom);
    EXPECT_EQ(window.bottom - window.top, 100);
}

// Clamped one by one, the left was lost to the width the window had before the page's call.
TEST_F(PopupBrowserTest, APlaceAndSizeAskedForTogetherAreKeptTogether)
{
    const HWND popup = RequestPopup();
    ASSERT_NE(popup, nullptr);
    RECT work{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    factory.Last().RaiseWindowSet(DISPID_WINDOWSETLEFT, work.right - 420);
    factory.Last().RaiseWindowSet(DISPID_WINDOWSETWIDTH, 400);
    PumpFor(50);
    RECT window{};
    ::GetWindowRect(popup, &window);
    RECT client{};
    ::GetClientRect(popup, &client);
    EXPECT_EQ(window.left, work.right - 420);
    EXPECT_EQ(client.right, 400);
}

TEST_F(PopupBrowserTest, RefusedRequestsOpenNoWindowAnywhereAndFourIsTheWholeClientsLimit)
{
    std::vector<NewWindowAnswer> answers(4);
    ASSERT_NE(RequestPopup(answers[0], *opener), nullptr);
    ScriptedBrowser& firstPopup = factory.Last();
    ASSERT_NE(RequestPopup(answers[1], firstPopup), nullptr);
    ASSERT_NE(RequestPopup(answers[2], *opener), nullptr);
    const HWND fourth = RequestPopup(answers[3], *opener);
    const size_t controls = factory.created.size();
    const DWORD click = DWORD{NWMF_USERINITED} | NWMF_FIRST;
    for (const NewWindowAnswer& refused : {opener->RaiseNewWindow3(L"http://h/", L"http://h/", click),
                                           firstPopup.RaiseNewWindow3(L"http://h/", L"http://h/", NWMF_USERREQUESTED)}) {
        EXPECT_TRUE(refused.cancelled);
        EXPECT_EQ(refused.window.Get(), nullptr);
    }
    ::SendMessageW(fourth, WM_CLOSE, 0, 0);
    EXPECT_TRUE(opener->RaiseNewWindow3(L"http://h/", L"http://h/", NWMF_UNLOADING | click).cancelled);
    EXPECT_EQ(factory.created.size(), controls);
    EXPECT_FALSE(opener->RaiseNewWindow3(L"http://h/", L"http://h/", click).cancelled) << "a place is free again";
    EXPECT_EQ(Popups().size(), 4u);
}

// The system gives the keyboard to the frame; the player types into the page.
TEST_F(PopupBrowserTest, ThePopupsPageHasTheKeyboardWhenItOpensAndWhenItIsActivatedAgain)
{
    const HWND popup = RequestPopup();
    ASSERT_NE(popup, nullptr);
    const HWND page = factory.Last().PageWindow();
    EXPECT_EQ(::GetFocus(), page);
    ::SetActiveWindow(companion.m_hWnd);
    ::SetActiveWindow(popup);
    EXPECT_EQ(::GetFocus(), page);
}

TEST_F(PopupBrowserTest, APageClosingItselfEndsItsPopupAndLeavesTheOpenerAsItWas)
{
    NewWindowAnswer answer;
    const HWND popup = RequestPopup(answer, *opener);
    ASSERT_NE(popup, nullptr);
    ScriptedBrowser& control = factory.Last();

    EXPECT_FALSE(control.RaiseWindowClosing(true)) << "a frame of the page is not the window";
    PumpFor(50);
    EXPECT_TRUE(::IsWindow(popup));

    EXPECT_TRUE(control.RaiseWindowClosing(false)) << "the client closes the window, not the control";
    EXPECT_TRUE(::IsWindow(popup)) << "closed after the event has returned";
    ASSERT_TRUE(PumpUntil([&] { return !::IsWindow(popup); }));
    EXPECT_FALSE(control.HasSite());
    answer.window.Reset();
    EXPECT_EQ(ReferencesBeyondTheFactory(control), 0u) << "the popup kept nothing";
    ExpectOpenerAsItWas();
}

TEST_F(PopupBrowserTest, ThePlayerClosingThePopupLeavesTheOpenerAsItWas)
{
    const HWND popup = RequestPopup();
    ASSERT_NE(popup, nullptr);
    ::PostMessageW(popup, WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_TRUE(PumpUntil([&] { return !::IsWindow(popup); }));
    EXPECT_FALSE(factory.Last().HasSite());
    ExpectOpenerAsItWas();
}

TEST_F(PopupBrowserTest, PopupsHideAndShowWithTheirOwnerNestedOnesToo)
{
    const HWND popup = RequestPopup();
    ASSERT_NE(popup, nullptr);
    NewWindowAnswer nestedAnswer;
    const HWND nested = RequestPopup(nestedAnswer, factory.Last());
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(::GetWindow(nested, GW_OWNER), popup) << "owned by the window whose page opened it";

    companion.ShowWindow(SW_HIDE);
    EXPECT_FALSE(::IsWindowVisible(popup));
    EXPECT_FALSE(::IsWindowVisible(nested));
    // A request while the owner is hidden opens a popup that waits for it.
    const HWND late = RequestPopup();
    ASSERT_NE(late, nullptr);
    EXPECT_FALSE(::IsWindowVisible(late));

    companion.ShowWindow(SW_SHOW);
    EXPECT_TRUE(::IsWindowVisible(popup));
    EXPECT_TRUE(::IsWindowVisible(nested));
    EXPECT_TRUE(::IsWindowVisible(late));
    EXPECT_TRUE(::IsWindowVisible(companion.m_hWnd));
}

TEST_F(PopupBrowserTest, NoPopupOutlivesItsOwner)
{
    std::vector<ScriptedBrowser*> controls;
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(RequestPopup(), nullptr);
        controls.push_back(&factory.Last());
    }
    NewWindowAnswer nestedAnswer;
    ASSERT_NE(RequestPopup(nestedAnswer, *controls[0]), nullptr);
    controls.push_back(&factory.Last());
    ASSERT_EQ(Popups().size(), 3u);

    companion.DestroyWindow();
    EXPECT_TRUE(Popups().empty());
    lastAnswer.window.Reset();
    nestedAnswer.window.Reset();
    for (ScriptedBrowser* control : controls) {
        EXPECT_FALSE(control->HasSite());
    }
}

TEST_F(PopupBrowserTest, InputInAPopupGoesToItsPageAndNeverToTheOwnersFilters)
{
    ASSERT_NE(RequestPopup(), nullptr);
    ScriptedBrowser& control = factory.Last();
    const HWND page = control.PageWindow();
    const auto pageGot = [&](UINT message) {
        return std::any_of(control.pageMessages.begin(), control.pageMessages.end(),
                           [&](const MSG& m) { return m.message == message; });
    };
    // The companion keeps right presses from its own page; the popup's page gets them.
    ::PostMessageW(page, WM_RBUTTONDOWN, 0, 0);
    ::PostMessageW(page, WM_KEYDOWN, VK_DOWN, 0);
    ASSERT_TRUE(PumpUntil([&] { return pageGot(WM_RBUTTONDOWN) && pageGot(WM_KEYDOWN); }));
    EXPECT_EQ(control.acceleratorsOffered, std::vector<UINT>{WM_KEYDOWN}) << "keys to the control first";
    EXPECT_TRUE(opener->acceleratorsOffered.empty());
}

} // namespace
