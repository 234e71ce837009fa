// The offline view of a server's page, with the scripted control reporting what wine's control
// and the documented control report, and the test's own clock behind the tries.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "browser/BrowserDialog.h"
#include "browser/ServerHtmlCtrl.h"
#include "edition/EditionProfile.h"
#include "framework/WinApp.h"
#include "resource.h"
#include "support/ManualRetryTimer.h"
#include "support/MessagePump.h"
#include "support/ScriptedBrowserFactory.h"

using testsupport::ManualClock;
using testsupport::ScriptedBrowser;

namespace {

using namespace browsertest;

const wchar_t pageUrl[] = L"http://game.example.com:8080/game/?player=a&vantorclient=1";
const LONG downloadFailure = static_cast<LONG>(0x800C0008); // closed port, unknown host (wine)
const LONG notFound = static_cast<LONG>(0x800C0005);        // server or name not found
const LONG noHtmlEngine = static_cast<LONG>(0x80040154);    // a page wine's control reached
constexpr ULONGLONG tenMinutes = 600000;

// Shown as far as the view itself goes: the test's dialog is never on screen.
bool Shown(const CWnd& view) { return view.m_hWnd != nullptr && (view.GetStyle() & WS_VISIBLE) != 0; }

class OfflineViewTest : public testing::Test {
protected:
    OfflineViewTest()
    {
        dialog.browser.CreateFromPlaceholder(IDC_GAME_BROWSER, &dialog);
        dialog.browser.SetRetryTimer(clock.Timer());
    }

    ScriptedBrowser& Control() { return factory.Last(); }
    CServerHtmlCtrl& Browser() { return dialog.browser; }
    bool ViewShown() { return Shown(Browser().OfflineView()); }
    bool ControlTakesNoRoom() { return ::IsRectEmpty(&Control().objectRect) != FALSE; }
    size_t Tries() const { return factory.created.back()->navigations.size(); }
    // The scripted control fails the last try with `status`.
    bool FailLastTry(LONG status = downloadFailure)
    {
        return Control().RaiseNavigateError(Control().navigations.back().url, status);
    }

    ManualClock clock; // outlives the browser, which stops its timer as it goes
    testsupport::ScriptedBrowserFactory factory;
    CWinApp app;
    BrowserDialog<CServerHtmlCtrl> dialog{IDD_GAME};
};

struct ErrorCase {
    LONG status;
    bool inFrame;
    bool offline;
    const char* what;
};

TEST_F(OfflineViewTest, OnlyAnUnreachableTopLevelPageGivesWayToTheView)
{
    const ErrorCase cases[] = {
        {downloadFailure, false, true, "closed port"},
        {notFound, false, true, "name not found"},
        {12029, false, true, "cannot connect, as the networking library says"},
        {noHtmlEngine, false, false, "reached, with nothing to show it"},
        {503, false, false, "the server's maintenance page"},
        {404, false, false, "the server's not-found page"},
        {static_cast<LONG>(0x800C0019), false, false, "certificate error"},
        {downloadFailure, true, false, "an advert's frame that cannot be reached"},
    };
    for (const ErrorCase& c : cases) {
        BrowserDialog<CServerHtmlCtrl> page(IDD_GAME);
        page.browser.CreateFromPlaceholder(IDC_GAME_BROWSER, &page);
        ScriptedBrowser& control = factory.Last();
        const ComPtr<ScriptedBrowser> frame = ScriptedBrowser::Create();
        const auto placements = [&] { return std::count(control.calls.begin(), control.calls.end(), "SetObjectRects"); };
        const auto placedBefore = placements();
        const bool cancelled = control.RaiseNavigateError(pageUrl, c.status, c.inFrame ? frame.Get() : nullptr);

        EXPECT_EQ(page.browser.IsOffline(), c.offline) << c.what;
        EXPECT_EQ(cancelled, c.offline) << c.what << ": the control's own error page";
        EXPECT_EQ(Shown(page.browser.OfflineView()), c.offline) << c.what;
        EXPECT_EQ(placements() > placedBefore && ::IsRectEmpty(&control.objectRect), c.offline)
            << c.what << ": the control's room";
    }
}

TEST_F(OfflineViewTest, TheViewCoversThePageAreaAndNamesTheServer)
{
    Control().RaiseNavigateError(pageUrl, downloadFailure);
    RECT area{};
    RECT view{};
    Browser().GetClientRect(&area);
    Browser().OfflineView().GetClientRect(&view);
    EXPECT_TRUE(::EqualRect(&area, &view));
    EXPECT_NE(Browser().OfflineView().NextTryLine().find(L':'), std::wstring::npos);
}

TEST_F(OfflineViewTest, TriesComeAfterFiveFifteenThirtyThenEverySixtySecondsAtTheFailedAddress)
{
    Control().RaiseNavigateError(pageUrl, downloadFailure);
    const std::pair<UINT, UINT> expected[] = {{4000, 6000},   {12000, 18000}, {24000, 36000},
                                              {48000, 72000}, {48000, 72000}, {48000, 72000}};
    std::vector<UINT> minuteWaits;
    for (const auto& [shortest, longest] : expected) {
        const UINT wait = clock.waits.back();
        EXPECT_GE(wait, shortest);
        EXPECT_LE(wait, longest);
        const size_t before = Tries();
        clock.Advance(wait - 1);
        EXPECT_EQ(Tries(), before) << "a try before its time";
        clock.Advance(1);
        ASSERT_EQ(Tries(), before + 1);
        EXPECT_EQ(Control().navigations.back().url, pageUrl);
        EXPECT_EQ(Browser().OfflineView().NextTryLine(), g_profile.offlineTryingText);
        FailLastTry();
        if (shortest == 48000) {
            minuteWaits.push_back(clock.waits.back());
        }
    }
    EXPECT_TRUE(Browser().IsOffline());
    EXPECT_GT(std::set<UINT>(minuteWaits.begin(), minuteWaits.end()).size(), 1u) << "every client would come back at once";
}

TEST_F(OfflineViewTest, ATryThatNeverEndsIsFollowedByTheNextOne)
{
    Control().RaiseNavigateError(pageUrl, downloadFailure);
    clock.Advance(tenMinutes);
    EXPECT_GE(Tries(), 5u);
}

TEST_F(OfflineViewTest, ATryThatReachesThePageGivesThePageItsPlaceBack)
{
    const struct {
        void (*reach)(ScriptedBrowser&);
        const char* what;
    } ways[] = {
        {[](ScriptedBrowser& c) { c.RaiseNavigateComplete2(c.navigations.back().url); }, "the page loads"},
        {[](ScriptedBrowser& c) { c.RaiseNavigateError(c.navigations.back().url, noHtmlEngine); }, "wine's control"},
        {[](ScriptedBrowser& c) { c.RaiseNavigateError(c.navigations.back().url, 503); }, "a maintenance page"},
    };
    for (const auto& way : ways) {
        Control().RaiseNavigateError(pageUrl, downloadFailure);
        clock.Advance(clock.waits.back());
        way.reach(Control());
        EXPECT_FALSE(Browser().IsOffline()) << way.what;
        EXPECT_FALSE(ViewShown()) << way.what;
        RECT area{};
        Browser().GetClientRect(&area);
        EXPECT_TRUE(::EqualRect(&Control().objectRect, &area)) << way.what;
        const size_t tries = Tries();
        clock.Advance(tenMinutes);
        EXPECT_EQ(Tries(), tries) << way.what << ": tries after the page came back";
    }
}

TEST_F(OfflineViewTest, AFrameThatLoadsChangesNothing)
{
    Control().RaiseNavigateError(pageUrl, downloadFailure);
    const ComPtr<ScriptedBrowser> frame = ScriptedBrowser::Create();
    Control().RaiseNavigateComplete2(L"http://ads.example.com/", frame.Get());
    EXPECT_TRUE(ViewShown());
    EXPECT_TRUE(ControlTakesNoRoom());
}

TEST_F(OfflineViewTest, RetryF5AndReloadTryAtOnceWhileOffline)
{
    Control().RaiseNavigateError(pageUrl, downloadFailure);
    COfflineView& view = Browser().OfflineView();
    const RECT button = view.RetryButtonRect();
    const LPARAM at = MAKELPARAM((button.left + button.right) / 2, (button.top + button.bottom) / 2);
    view.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    view.SendMessage(WM_LBUTTONUP, 0, at);
    ASSERT_EQ(Tries(), 1u);
    view.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(1, 1));
    EXPECT_EQ(Tries(), 1u) << "a click beside the button";

    view.PostMessage(WM_KEYDOWN, VK_F5, 0);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Tries() == 2; }, 2000));
    Browser().Reload();
    ASSERT_EQ(Tries(), 3u);
    for (const auto& navigation : Control().navigations) {
        EXPECT_EQ(navigation.url, pageUrl);
    }
    EXPECT_TRUE(Control().refreshLevels.empty()) << "a refresh would only reload the error";

    Control().RaiseNavigateComplete2(pageUrl);
    Browser().Reload();
    EXPECT_EQ(Tries(), 3u);
    EXPECT_EQ(Control().refreshLevels.size(), 1u);
}

TEST_F(OfflineViewTest, NoTriesWhileOutOfViewAndTheWaitGoesOnWhenBack)
{
    Control().RaiseNavigateError(pageUrl, downloadFailure);
    clock.Advance(1000);
    Browser().SetInView(false);
    clock.Advance(tenMinutes);
    EXPECT_EQ(Tries(), 0u);
    Browser().SetInView(true);
    EXPECT_EQ(clock.waits.back(), 0u) << "the try was due while out of view";
    clock.Advance(0);
    EXPECT_EQ(Tries(), 1u);

    FailLastTry();
    Browser().SetInView(false);
    Browser().SetInView(true);
    EXPECT_EQ(clock.waits.back(), clock.waits[clock.waits.size() - 2]) << "the rest of the wait, when shown again";
}

} // namespace
