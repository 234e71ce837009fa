// The offline view of a server's page, with the scripted control reporting the statuses measured
// under wine and documented for the control, and the test's own clock behind the tries.
#include <gtest/gtest.h>

#include <set>

#include "browser/BrowserDialog.h"
#include "browser/ServerHtmlCtrl.h"
#include "framework/WinApp.h"
#include "resource.h"
#include "support/ManualRetryTimer.h"
#include "support/MessagePump.h"
#include "support/ScriptedBrowserFactory.h"

namespace {

using testsupport::ScriptedBrowser;
using Page = browsertest::BrowserDialog<CServerHtmlCtrl>;

const wchar_t pageUrl[] = L"http://game.example.com:8080/game/?player=a&vantorclient=1";
const LONG closedPortStatus = static_cast<LONG>(0x800C0008);
constexpr ULONGLONG tenMinutes = 600000;

// As far as the view itself goes: the test's dialogs are never on screen.
bool Shown(CServerHtmlCtrl& page) { return (page.OfflineView().GetStyle() & WS_VISIBLE) != 0; }

class OfflineViewTest : public testing::Test {
protected:
    OfflineViewTest() { Open(page); }
    void Open(Page& p)
    {
        p.browser.CreateFromPlaceholder(IDC_GAME_BROWSER, &p);
        p.browser.SetRetryTimer(clock.Timer());
    }
    ScriptedBrowser& Control() { return factory.Last(); }
    size_t Tries() { return Control().navigations.size(); }

    testsupport::ManualClock clock; // outlives the browsers, which stop their timers as they go
    testsupport::ScriptedBrowserFactory factory;
    CWinApp app;
    Page page{IDD_GAME};
};

TEST_F(OfflineViewTest, OnlyAnUnreachableTopLevelPageGivesWayToTheView)
{
    const std::tuple<LONG, bool, bool> cases[] = {
        {closedPortStatus, false, true}, {12029, false, true}, {static_cast<LONG>(0x80040154), false, false},
        {503, false, false},       {closedPortStatus, true, false}}; // status, in a frame, offline
    for (const auto& [status, inFrame, offline] : cases) {
        Page other(IDD_GAME);
        Open(other);
        const bool cancelled =
            Control().RaiseNavigateError(pageUrl, status, inFrame ? ScriptedBrowser::Create().Get() : nullptr);
        EXPECT_EQ(other.browser.IsOffline() && Shown(other.browser), offline) << status << (inFrame ? " in a frame" : "");
        EXPECT_EQ(cancelled, offline) << status << ": the control's own error page";
        EXPECT_EQ(Control().calls.back() == "SetObjectRects" && ::IsRectEmpty(&Control().objectRect), offline)
            << status << ": the control takes no room under the view, and keeps it otherwise";
    }
}

TEST_F(OfflineViewTest, TriesComeAfterFiveFifteenThirtyThenSixtySecondsAtTheFailedAddress)
{
    Control().RaiseNavigateError(pageUrl, closedPortStatus);
    std::set<UINT> minuteWaits;
    for (const UINT base : {5000u, 15000u, 30000u, 60000u, 60000u, 60000u, 60000u}) {
        const UINT wait = clock.waits.back();
        EXPECT_GE(wait, base * 4 / 5);
        EXPECT_LE(wait, base * 6 / 5);
        if (base == 60000) {
            minuteWaits.insert(wait);
        }
        const size_t before = Tries();
        clock.Advance(wait - 1);
        EXPECT_EQ(Tries(), before) << "a try before its time";
        clock.Advance(1);
        ASSERT_EQ(Tries(), before + 1);
        EXPECT_EQ(Control().navigations.back().url, pageUrl);
        Control().RaiseNavigateError(pageUrl, closedPortStatus);
    }
    EXPECT_GT(minuteWaits.size(), 1u) << "every client would come back in the same second";
    clock.Advance(tenMinutes); // tries that never end are followed by the next ones
    EXPECT_GE(Tries(), 12u);
}

TEST_F(OfflineViewTest, ATryThatReachesThePageGivesItsPlaceBackAndEndsTheTries)
{
    const ComPtr<ScriptedBrowser> frame = ScriptedBrowser::Create();
    for (const LONG reached : {0L, static_cast<LONG>(0x80040154), 503L}) { // 0: the page loads
        Control().RaiseNavigateError(pageUrl, closedPortStatus);
        clock.Advance(clock.waits.back());
        Control().RaiseNavigateComplete2(L"http://ads.example.com/", frame.Get()); // a frame: nothing
        ASSERT_TRUE(Shown(page.browser));
        reached == 0 ? Control().RaiseNavigateComplete2(pageUrl) : (Control().RaiseNavigateError(pageUrl, reached), S_OK);
        EXPECT_FALSE(Shown(page.browser)) << reached;
        RECT area{};
        page.browser.GetClientRect(&area);
        EXPECT_TRUE(::EqualRect(&Control().objectRect, &area)) << reached;
        const size_t tries = Tries();
        clock.Advance(tenMinutes);
        EXPECT_EQ(Tries(), tries) << reached << ": tries after the page came back";
    }
}

TEST_F(OfflineViewTest, RetryAndF5TryAtOnce)
{
    Control().RaiseNavigateError(pageUrl, closedPortStatus);
    COfflineView& view = page.browser.OfflineView();
    const RECT button = view.RetryButtonRect();
    view.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(button.left + 2, button.bottom - 2));
    EXPECT_EQ(Tries(), 1u);
    view.PostMessage(WM_KEYDOWN, VK_F5, 0);
    EXPECT_TRUE(testsupport::PumpUntil([&] { return Tries() == 2; }, 2000));
    EXPECT_TRUE(Control().refreshLevels.empty()) << "a refresh would reload the error, not the page";
}

} // namespace
