// The browser view with the scripted control: hosting, sizing, release, OLE, the calls it makes
// on the control and the events and host calls it turns into virtual calls.
#include <gtest/gtest.h>

#include <exdispid.h>

#include "framework/HtmlView.h"
#include "framework/OleSession.h"
#include "support/ApartmentOfThisThread.h"
#include "support/MessagePump.h"
#include "support/ScriptedBrowserFactory.h"
#include "support/RectComparison.h"

using testsupport::ScriptedBrowser;
using testsupport::ScriptedBrowserFactory;

namespace {

// One BeforeNavigate2 event's arguments, copied as the view received them so a test can compare
// them after the event has returned.
struct Navigation {
    std::wstring url;
    DWORD flags;
    std::wstring targetFrame;
    std::vector<BYTE> postedData;
    std::wstring headers;
};

// Keeps each event that reaches the view in public vectors, in arrival order, so a test can read
// them back. The optional flag pointer is set in the destructor, which lets a test see that the
// framework deleted a heap view when its window went.
class RecordingView : public CHtmlView {
public:
    explicit RecordingView(bool* deleted = nullptr) : m_deleted(deleted) {}
    ~RecordingView() override
    {
        if (m_deleted != nullptr) {
            *m_deleted = true;
        }
    }

    std::vector<Navigation> navigations;
    std::vector<std::wstring> completed;
    std::vector<std::wstring> titles;
    std::wstring refuse; // an address this view cancels

    void OnBeforeNavigate2(const std::wstring& url, DWORD flags, const std::wstring& targetFrame,
                           const std::vector<BYTE>& postedData, const std::wstring& headers, BOOL* cancel) override
    {
        navigations.push_back({url, flags, targetFrame, postedData, headers});
        // The base runs first and clears the cancel flag, as the defaults test shows. Only then is
        // TRUE set for the refused address. With the calls the other way round, the base would
        // reset a refusal to FALSE.
        CHtmlView::OnBeforeNavigate2(url, flags, targetFrame, postedData, headers, cancel);
        if (url == refuse) {
            *cancel = TRUE;
        }
    }
    void OnDocumentComplete(const std::wstring& url) override { completed.push_back(url); }
    void OnTitleChange(const std::wstring& text) override { titles.push_back(text); }
    // Counts every request that reaches this override. It hands the caller a reference of its own
    // (a copy, then Detach), so newWindowAnswer keeps its own reference. Cancel is copied from
    // cancelNewWindow, whether or not a window was handed out.
    void OnNewWindow2(IDispatch** newWindow, BOOL* cancel) override
    {
        ++newWindowRequests;
        if (newWindowAnswer) {
            *newWindow = ComPtr<IDispatch>(newWindowAnswer).Detach();
        }
        *cancel = cancelNewWindow;
    }
    // A top-level close is refused and a child's close goes ahead. So RaiseWindowClosing(false)
    // reports cancelled and RaiseWindowClosing(true) does not.
    void OnWindowClosing(BOOL isChildWindow, BOOL* cancel) override
    {
        closings.push_back(isChildWindow);
        *cancel = !isChildWindow;
    }
    // The four placement events share one vector of labelled strings, so a test can check their
    // values and their order together.
    void OnWindowSetLeft(long left) override { placements.push_back("left " + std::to_string(left)); }
    void OnWindowSetTop(long top) override { placements.push_back("top " + std::to_string(top)); }
    void OnWindowSetWidth(long width) override { placements.push_back("width " + std::to_string(width)); }
    void OnWindowSetHeight(long height) override { placements.push_back("height " + std::to_string(height)); }

    int newWindowRequests = 0;
    ComPtr<IDispatch> newWindowAnswer;
    BOOL cancelNewWindow = FALSE;
    std::vector<BOOL> closings;
    std::vector<std::string> placements;

private:
    // May be null, and is only written in the destructor.
    bool* m_deleted;
};

// A view kept as a member: its window goes, the object stays.
class MemberView : public RecordingView {
protected:
    // Leaving this empty stops the framework from deleting the object after its window is
    // destroyed. A heap view is deleted at that point, as the release test shows, which would be
    // wrong for an object on the stack.
    void PostNcDestroy() override {}
};

class HtmlViewTest : public testing::Test {
protected:
    // A fresh popup at screen position 100,100, 500 by 400, for each test. Each view is created as
    // its child.
    HtmlViewTest() { parent.CreateEx(0, nullptr, L"host", WS_POPUP, RECT{100, 100, 600, 500}, nullptr, 0); }
    ~HtmlViewTest() override { parent.DestroyWindow(); }

    // A heap view as a child of `parent`, as a frame window would own one.
    RecordingView* CreateView(bool* deleted = nullptr)
    {
        auto* view = new RecordingView(deleted);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
        // that return void. The view's client area is 400 by 300, and 77 is the id that the
        // hosting test reads back.
        EXPECT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, RECT{10, 20, 410, 320}, &parent, 77));
        return view;
    }

    // Declared before parent, so it is destroyed after it. The destructor body destroys parent,
    // and with it any view still alive, while the factory and its browsers still exist.
    ScriptedBrowserFactory factory;
    CWnd parent;
};

// The calls a view makes on its control while hosting, in order; -5 is the standard OLE in-place
// activate verb.
const std::vector<std::string> hostingCalls{"SetClientSite", "DoVerb -5", "Advise"};
// Teardown order: the event sink is unadvised first, then in-place deactivation, then Close (1 is
// the standard no-save option), and last the client site is cleared.
const std::vector<std::string> releaseCalls{"Unadvise", "InPlaceDeactivate", "Close 1", "SetClientSite null"};

// Drops the first hostingCalls.size() (three) recorded calls. It assumes the browser recorded at
// least that many, which every hosted browser here has.
std::vector<std::string> CallsAfterHosting(const ScriptedBrowser& browser)
{
    return {browser.calls.begin() + static_cast<std::ptrdiff_t>(hostingCalls.size()), browser.calls.end()};
}


TEST_F(HtmlViewTest, HostingActivatesTheControlInPlaceOverTheWholeView)
{
    RecordingView* view = CreateView();
    ScriptedBrowser& browser = factory.Last();
    EXPECT_EQ(browser.calls, hostingCalls);
    EXPECT_FALSE(browser.siteAnswersDispatch);
    EXPECT_TRUE(browser.HasSink());
    // The control is activated over the view's client rectangle, in view coordinates:
    // RECT{10,20,410,320} gives 0,0 to 400,300.
    EXPECT_EQ(browser.activationRect, (RECT{0, 0, 400, 300}));
    EXPECT_EQ(::GetParent(browser.PageWindow()), view->m_hWnd);
    // The frame handed to the control is the view's parent window, because the view is a child of
    // parent.
    EXPECT_EQ(browser.frameInfo.hwndFrame, parent.m_hWnd);
    EXPECT_EQ(view->GetBrowser(), static_cast<IWebBrowser2*>(&browser));
    EXPECT_EQ(view->GetDlgCtrlID(), 77);
    view->DestroyWindow();
}

TEST_F(HtmlViewTest, TheControlFollowsTheViewsSize)
{
    RecordingView* view = CreateView();
    ScriptedBrowser& browser = factory.Last();
    view->MoveWindow(0, 0, 250, 120);
    // After a move to 250 by 120, the control's object rectangle and its page window's client area
    // both equal the view's new client area.
    EXPECT_EQ(browser.objectRect, (RECT{0, 0, 250, 120}));
    RECT page{};
    ::GetClientRect(browser.PageWindow(), &page);
    EXPECT_EQ(page, (RECT{0, 0, 250, 120}));
    view->DestroyWindow();
}

TEST_F(HtmlViewTest, DestroyingTheWindowReleasesTheControlInOrderAndDeletesTheView)
{
    bool deleted = false;
    RecordingView* view = CreateView(&deleted);
    const HWND hWnd = view->m_hWnd;
    ScriptedBrowser& browser = factory.Last();
    view->DestroyWindow();
    EXPECT_TRUE(deleted);
    // The permanent handle map no longer holds the destroyed window.
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
    EXPECT_EQ(CallsAfterHosting(browser), releaseCalls);
    EXPECT_FALSE(browser.HasSite());
    EXPECT_FALSE(browser.HasSink());
    // Only the factory's reference is left: the view kept none.
    browser.AddRef();
    EXPECT_EQ(browser.Release(), 1u);
}

TEST_F(HtmlViewTest, DestroyingAMemberViewReleasesTheControlAndItsWindow)
{
    HWND hWnd = nullptr;
    {
        MemberView view;
        ASSERT_TRUE(view.Create(nullptr, nullptr, WS_CHILD, RECT{0, 0, 50, 50}, &parent, 1));
        hWnd = view.m_hWnd;
    }
    EXPECT_FALSE(::IsWindow(hWnd));
    EXPECT_EQ(CallsAfterHosting(factory.Last()), releaseCalls);
}

TEST_F(HtmlViewTest, WithoutAControlCreationFailsAndLeavesNoWindow)
{
    // With no control available, Create must fail, and it must not leave a half-built child window
    // under parent.
    factory.available = false;
    MemberView view;
    EXPECT_FALSE(view.Create(nullptr, nullptr, WS_CHILD, RECT{0, 0, 50, 50}, &parent, 1));
    EXPECT_EQ(view.m_hWnd, nullptr);
    EXPECT_EQ(::GetWindow(parent.m_hWnd, GW_CHILD), nullptr);
}

using testsupport::ApartmentOfThisThread;

// OLE belongs to the application for its whole run: a view neither starts it (so nothing comes
// to depend on a view having been made) nor ends it.
TEST_F(HtmlViewTest, AViewLeavesOleToTheApplication)
{
    APTTYPE type{};
    // Depends on no earlier test in this process leaving OLE initialized on this thread.
    ASSERT_EQ(ApartmentOfThisThread(type), CO_E_NOTINITIALIZED) << "an earlier test left OLE up";
    MemberView first;
    ASSERT_TRUE(first.Create(nullptr, nullptr, WS_CHILD, RECT{0, 0, 50, 50}, &parent, 1));
    EXPECT_EQ(ApartmentOfThisThread(type), CO_E_NOTINITIALIZED);
    first.DestroyWindow();
    {
        // Initializes OLE on this thread for its scope and uninitializes it at the end, which the
        // last check shows.
        OleSession application;
        MemberView second;
        ASSERT_TRUE(second.Create(nullptr, nullptr, WS_CHILD, RECT{0, 0, 50, 50}, &parent, 2));
        second.DestroyWindow();
        EXPECT_EQ(ApartmentOfThisThread(type), S_OK);
        // Either apartment type is accepted: the first single-threaded apartment in a process
        // becomes the main one.
        EXPECT_TRUE(type == APTTYPE_STA || type == APTTYPE_MAINSTA);
    }
    EXPECT_EQ(ApartmentOfThisThread(type), CO_E_NOTINITIALIZED);
}

TEST_F(HtmlViewTest, NavigateGivesTheControlItsArgumentsAndLeavesOutWhatIsNotGiven)
{
    RecordingView* view = CreateView();
    ScriptedBrowser& browser = factory.Last();
    view->Navigate(L"http://127.0.0.1:18417/ventmar-client/");
    // A post-data length of 0 sends the whole NUL-terminated string, seven bytes here. The next
    // call's length of 3 takes only "abc" from "abcdef", and its null target and headers are left
    // out as VT_EMPTY.
    view->Navigate(L"http://h/b", 4, L"_top", L"X-Client: 1\r\n", "k=v&w=x", 0);
    view->Navigate(L"http://h/c", 0, nullptr, nullptr, "abcdef", 3);
    ASSERT_EQ(browser.navigations.size(), 3u);

    const auto& plain = browser.navigations[0];
    EXPECT_EQ(plain.url, L"http://127.0.0.1:18417/ventmar-client/");
    EXPECT_EQ(V_VT(&plain.flags.Value()), VT_I4);
    EXPECT_EQ(V_I4(&plain.flags.Value()), 0);
    EXPECT_EQ(V_VT(&plain.targetFrame.Value()), VT_EMPTY);
    EXPECT_EQ(V_VT(&plain.postData.Value()), VT_EMPTY);
    EXPECT_EQ(V_VT(&plain.headers.Value()), VT_EMPTY);

    const auto& full = browser.navigations[1];
    EXPECT_EQ(V_I4(&full.flags.Value()), 4);
    ASSERT_EQ(V_VT(&full.targetFrame.Value()), VT_BSTR);
    EXPECT_STREQ(V_BSTR(&full.targetFrame.Value()), L"_top");
    ASSERT_EQ(V_VT(&full.headers.Value()), VT_BSTR);
    EXPECT_STREQ(V_BSTR(&full.headers.Value()), L"X-Client: 1\r\n");
    ASSERT_EQ(V_VT(&full.postData.Value()), VT_ARRAY | VT_UI1);
    const SAFEARRAY* posted = V_ARRAY(&full.postData.Value());
    // The bytes are read by the array's element count, so no terminating NUL is counted.
    EXPECT_EQ(std::string(static_cast<const char*>(posted->pvData), posted->rgsabound[0].cElements), "k=v&w=x");

    const SAFEARRAY* counted = V_ARRAY(&browser.navigations[2].postData.Value());
    EXPECT_EQ(std::string(static_cast<const char*>(counted->pvData), counted->rgsabound[0].cElements), "abc");
    view->DestroyWindow();
}

TEST_F(HtmlViewTest, Refresh2ReachesTheControlWithItsLevel)
{
    RecordingView* view = CreateView();
    ScriptedBrowser& browser = factory.Last();
    view->Refresh2(REFRESH_COMPLETELY);
    ASSERT_EQ(browser.refreshLevels.size(), 1u);
    EXPECT_EQ(V_VT(&browser.refreshLevels[0].Value()), VT_I4);
    // REFRESH_COMPLETELY arrives as a VT_I4 holding 3.
    EXPECT_EQ(V_I4(&browser.refreshLevels[0].Value()), 3);
    view->DestroyWindow();
}

TEST_F(HtmlViewTest, EventsArriveAsVirtualCallsWithAllTheirArguments)
{
    RecordingView* view = CreateView();
    ScriptedBrowser& browser = factory.Last();
    // A zero byte and 0xFF inside the body show that posted data is copied by length, not as a
    // string.
    const std::vector<BYTE> body{'u', '=', '1', 0, 0xFF};
    // The return value is the cancel flag the view left. It is false here because refuse has not
    // been set yet.
    EXPECT_FALSE(browser.RaiseBeforeNavigate2(L"http://h/login", 0x40, L"main", body, L"Referer: http://h/\r\n"));
    view->refuse = L"http://h/away";
    EXPECT_TRUE(browser.RaiseBeforeNavigate2(L"http://h/away"));
    EXPECT_EQ(browser.RaiseDocumentComplete(L"http://h/login"), S_OK);
    // A title of more than 150 characters, ending in non-ASCII ones, shows the text is passed
    // whole.
    const std::wstring title = std::wstring(150, L'a') + L"城堡";
    EXPECT_EQ(browser.RaiseTitleChange(title), S_OK);

    // Two navigations are recorded, the refused one among them, because the override records
    // before it decides to cancel.
    ASSERT_EQ(view->navigations.size(), 2u);
    const Navigation& first = view->navigations[0];
    EXPECT_EQ(first.url, L"http://h/login");
    EXPECT_EQ(first.flags, 0x40u);
    EXPECT_EQ(first.targetFrame, L"main");
    EXPECT_EQ(first.postedData, body);
    EXPECT_EQ(first.headers, L"Referer: http://h/\r\n");
    EXPECT_EQ(view->completed, std::vector<std::wstring>{L"http://h/login"});
    EXPECT_EQ(view->titles, std::vector<std::wstring>{title});
    view->DestroyWindow();
}

// The control forgets its zoom with each document: a zoomed page that loads anew, or a frame in it,
// must not come out at 100 %.
TEST_F(HtmlViewTest, TheZoomReachesTheControlAtOnceAndAfterEachTopLevelDocument)
{
    RecordingView* view = CreateView();
    ScriptedBrowser& browser = factory.Last();
    browser.RaiseDocumentComplete(L"http://h/login");
    // At the default of 100 the view sends no zoom at all.
    EXPECT_TRUE(browser.zooms.empty()) << "at 100 % the control's own default stands";
    view->SetZoom(150);
    // Setting the same value twice sends it only once.
    view->SetZoom(150);
    EXPECT_EQ(browser.zooms, std::vector<LONG>{150}) << "given at once, once";
    browser.RaiseDocumentComplete(L"http://h/next");
    // Completion with a different dispatch stands for a frame, so no zoom is resent for it. All
    // three completions still reach the view.
    browser.RaiseDocumentComplete(L"http://h/frame", ScriptedBrowser::Create().Get());
    EXPECT_EQ(browser.zooms, (std::vector<LONG>{150, 150})) << "again for the page, not for a frame";
    view->SetZoom(100);
    EXPECT_EQ(browser.zooms.back(), 100) << "back to 100 % is a change too";
    EXPECT_EQ(view->completed.size(), 3u);
    view->DestroyWindow();
}

TEST_F(HtmlViewTest, EachNewWindowRequestReachesTheViewOnceWhicheverEventsCarryIt)
{
    RecordingView* view = CreateView();
    ScriptedBrowser& browser = factory.Last();
    // The view will hand out the hosting browser itself as the new window.
    view->newWindowAnswer = ComPtr<IDispatch>::Share(static_cast<IWebBrowser2*>(&browser));
    // Before any NewWindow3, NewWindow2 is asked; the same request's NewWindow3 repeats a refusal.
    view->cancelNewWindow = TRUE;
    // Trace: the first request's NewWindow2 asks the view (count 1) and returns the answer
    // although cancel is set. The following NewWindow3 reports a cancel without asking again.
    EXPECT_EQ(browser.RaiseNewWindow2().window.Get(), view->newWindowAnswer.Get());
    EXPECT_TRUE(browser.RaiseNewWindow3(L"http://h/pay", L"http://h/game", 0x6).cancelled);
    EXPECT_EQ(view->newWindowRequests, 1);
    // Then NewWindow2 is left to NewWindow3, which reaches the view's NewWindow2 by default.
    view->cancelNewWindow = FALSE;
    // Once a NewWindow3 has been seen, NewWindow2 no longer reaches the view and returns no
    // window. The next NewWindow3 asks the view (count 2) through the base OnNewWindow3.
    EXPECT_EQ(browser.RaiseNewWindow2().window.Get(), nullptr);
    EXPECT_EQ(view->newWindowRequests, 1);
    const testsupport::NewWindowAnswer second3 = browser.RaiseNewWindow3(L"http://h/pay", L"http://h/game", 0x6);
    EXPECT_EQ(second3.window.Get(), view->newWindowAnswer.Get());
    EXPECT_FALSE(second3.cancelled);
    EXPECT_EQ(view->newWindowRequests, 2);
    view->DestroyWindow();
}

TEST_F(HtmlViewTest, ClosingAndPlacementEventsArriveWithTheirValues)
{
    RecordingView* view = CreateView();
    ScriptedBrowser& browser = factory.Last();
    // false stands for a top-level window, which RecordingView refuses, so the event reports
    // cancelled.
    EXPECT_TRUE(browser.RaiseWindowClosing(false));
    EXPECT_FALSE(browser.RaiseWindowClosing(true));
    EXPECT_EQ(view->closings, (std::vector<BOOL>{FALSE, TRUE}));

    EXPECT_EQ(browser.RaiseWindowSet(DISPID_WINDOWSETLEFT, -40), S_OK);
    EXPECT_EQ(browser.RaiseWindowSet(DISPID_WINDOWSETTOP, 30), S_OK);
    EXPECT_EQ(browser.RaiseWindowSet(DISPID_WINDOWSETWIDTH, 640), S_OK);
    EXPECT_EQ(browser.RaiseWindowSet(DISPID_WINDOWSETHEIGHT, 480), S_OK);
    // An unhandled placement dispid gives DISP_E_MEMBERNOTFOUND and records nothing.
    EXPECT_EQ(browser.RaiseWindowSet(DISPID_WINDOWSETRESIZABLE, 0), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(view->placements, (std::vector<std::string>{"left -40", "top 30", "width 640", "height 480"}));
    view->DestroyWindow();
}

TEST_F(HtmlViewTest, TheViewsDefaultsLeaveTheDecisionsToTheControl)
{
    RecordingView* view = CreateView();
    ScriptedBrowser& browser = factory.Last();
    // S_FALSE tells the control that the host did not handle the menu.
    EXPECT_EQ(browser.AskShowContextMenu(POINT{5, 5}), S_FALSE);
    DOCHOSTUIINFO info{};
    info.dwFlags = 0x40000;
    // E_NOTIMPL, and the flags the caller set are left untouched.
    EXPECT_EQ(browser.AskHostInfo(info), E_NOTIMPL);
    EXPECT_EQ(info.dwFlags, 0x40000u);
    BOOL cancel = TRUE;
    // cancel starts TRUE so that the check shows the base clearing it.
    view->CHtmlView::OnBeforeNavigate2(L"http://h/", 0, L"", {}, L"", &cancel);
    EXPECT_EQ(cancel, FALSE);
    // No window of the view's own for a page's new window, and a closing page goes ahead.
    IDispatch* newWindow = nullptr;
    view->CHtmlView::OnNewWindow3(&newWindow, &cancel, 0, L"", L"http://h/pay");
    EXPECT_EQ(newWindow, nullptr);
    EXPECT_EQ(cancel, FALSE);
    // Unlike RecordingView's override, the base lets a top-level window close.
    view->CHtmlView::OnWindowClosing(FALSE, &cancel);
    EXPECT_EQ(cancel, FALSE);
    view->DestroyWindow();
}

TEST_F(HtmlViewTest, KeysForThePageAreOfferedToTheControlFirst)
{
    RecordingView* view = CreateView();
    ScriptedBrowser& browser = factory.Last();
    const HWND page = browser.PageWindow();
    // True if the page window received any message of this kind.
    const auto pageGot = [&](UINT message) {
        for (const MSG& m : browser.pageMessages) {
            if (m.message == message) {
                return true;
            }
        }
        return false;
    };

    // With S_OK the control consumes Tab, so the key is never dispatched to the page. The
    // right-button message posted after it shows that the queue has moved past the Tab.
    browser.acceleratorAnswer = S_OK; // the control takes Tab itself
    ::PostMessageW(page, WM_KEYDOWN, VK_TAB, 0);
    ::PostMessageW(page, WM_RBUTTONDOWN, 0, 0);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return pageGot(WM_RBUTTONDOWN); }));
    EXPECT_FALSE(pageGot(WM_KEYDOWN));

    // With S_FALSE the key is dispatched to the page as usual.
    browser.acceleratorAnswer = S_FALSE; // not one of its keys
    ::PostMessageW(page, WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_TRUE(testsupport::PumpUntil([&] { return pageGot(WM_KEYDOWN); }));
    // Only the two key messages were offered to the control; the mouse message was not.
    EXPECT_EQ(browser.acceleratorsOffered, (std::vector<UINT>{WM_KEYDOWN, WM_KEYDOWN}));
    view->DestroyWindow();
}

} // namespace
