// The download animation on timer 2 and the two-step reveal of the login page.
#include <gtest/gtest.h>

#include <map>

#include "LoginWindowFixture.h"
#include "support/MessagePump.h"
#include "support/RectComparison.h"

namespace logintest {
namespace {

using testsupport::PumpUntil;

TEST_F(LoginWindowTest, TheAnimationCyclesThroughTheFourFrames)
{
    ASSERT_FALSE(login->presented.empty());
    EXPECT_EQ(login->presented.front().frameIndex, 0u) << "the first composition shows frame 0";
    // Each tick composes once; anything else composing in between repeats the frame on show.
    std::vector<TestLoginDlg::Presented> ticks;
    const auto collect = [&] {
        ticks.clear();
        for (const auto& p : login->presented) {
            if (ticks.empty() || ticks.back().frameIndex != p.frameIndex) {
                ticks.push_back(p);
            }
        }
        return ticks.size() >= 7;
    };
    ASSERT_TRUE(PumpUntil(collect, 5000));
    std::vector<unsigned> frames;
    for (const auto& p : ticks) {
        frames.push_back(p.frameIndex);
    }
    frames.resize(7);
    EXPECT_EQ(frames, (std::vector<unsigned>{0, 1, 2, 3, 0, 1, 2}));
    // The label's pixels follow: four different pictures, the fifth repeats the first.
    const auto& p = ticks;
    EXPECT_NE(p[0].labelPixels, p[1].labelPixels);
    EXPECT_NE(p[1].labelPixels, p[2].labelPixels);
    EXPECT_NE(p[2].labelPixels, p[3].labelPixels);
    EXPECT_EQ(p[4].labelPixels, p[0].labelPixels);
    EXPECT_EQ(p[5].labelPixels, p[1].labelPixels);
}

RECT LabelRect(const TestLoginDlg& login)
{
    RECT rect{};
    login.m_loadingLabel.GetWindowRect(&rect);
    login.ScreenToClient(&rect);
    return rect;
}

TEST_F(LoginWindowTest, EachTickPresentsOnlyTheLabel)
{
    ASSERT_TRUE(PumpUntil([&] { return login->presented.size() >= 4; }, 3000));
    const RECT label = LabelRect(*login);
    for (size_t i = 1; i < login->presented.size(); ++i) {
        EXPECT_EQ(login->presented[i].area, label) << "presentation " << i;
    }
}

// Out of view the ticks stop (they would only wake the client); back in view the label catches up
// at once and the ticks go on.
TEST_F(LoginWindowTest, HiddenOrMinimizedNothingIsPresentedAndShownAgainItShowsTheCurrentFrameAtOnce)
{
    struct Case { const char* name; int hide; int show; };
    for (const Case& c : {Case{"hidden", SW_HIDE, SW_SHOW}, Case{"minimized", SW_MINIMIZE, SW_RESTORE}}) {
        SCOPED_TRACE(c.name);
        // The label's pixels of each frame, as the animation showed them.
        std::map<unsigned, unsigned> framePixels;
        ASSERT_TRUE(PumpUntil(
            [&] {
                for (const auto& p : login->presented) {
                    framePixels[p.frameIndex] = p.labelPixels;
                }
                return framePixels.size() == 4;
            },
            3000));
        const unsigned hiddenAt = login->m_loadingFrameIndex;
        login->ShowWindow(c.hide);
        const size_t presentations = login->presented.size();
        testsupport::PumpFor(3 * CVantorLoginDlg::animationPeriodMs + CVantorLoginDlg::animationPeriodMs / 2);
        EXPECT_EQ(login->presented.size(), presentations);
        EXPECT_EQ(login->m_loadingFrameIndex, hiddenAt) << "no ticks out of view";

        login->ShowWindow(c.show);
        ASSERT_EQ(login->presented.size(), presentations + 1) << "shown again, it presents at once";
        RECT window{};
        login->GetWindowRect(&window);
        EXPECT_EQ(login->presented.back().area, RECT({0, 0, window.right - window.left, window.bottom - window.top}));
        // k whole periods out of view show frame (i + k) mod 4, i the frame it was hidden on (the
        // window reads the clock within a few milliseconds of these).
        const auto& at = login->viewChangedAt;
        ASSERT_GE(at.size(), 2u);
        const ULONGLONG outOfView = at.back() - at[at.size() - 2];
        const auto after = [&](ULONGLONG ms) { return (hiddenAt + ms / CVantorLoginDlg::animationPeriodMs) % 4; };
        const unsigned frame = login->presented.back().frameIndex;
        EXPECT_TRUE(frame == after(outOfView - 5) || frame == after(outOfView + 5)) << hiddenAt << ", " << outOfView << " ms";
        EXPECT_EQ(login->presented.back().labelPixels, framePixels[login->m_loadingFrameIndex]);
        const unsigned shownAt = login->m_loadingFrameIndex;
        EXPECT_TRUE(PumpUntil([&] { return login->presented.back().frameIndex != shownAt; }, 1000))
            << "the ticks go on";
    }
}

TEST_F(LoginWindowTest, ThePageShowsASecondAfterItIsReady)
{
    login->PostMessage(UM_PAGE_READY);
    EXPECT_FALSE(PumpUntil([&] { return Companion().IsWindowVisible() != FALSE; }, 800));
    EXPECT_TRUE(PumpUntil([&] { return Companion().IsWindowVisible() != FALSE; }, 2000));
    EXPECT_TRUE(login->IsWindowVisible());
}

TEST_F(LoginWindowTest, AnotherReadyPageRestartsTheWait)
{
    login->PostMessage(UM_PAGE_READY);
    ASSERT_FALSE(PumpUntil([&] { return Companion().IsWindowVisible() != FALSE; }, 600));
    login->PostMessage(UM_PAGE_READY);
    // Past the first second, but not a second after the second report.
    EXPECT_FALSE(PumpUntil([&] { return Companion().IsWindowVisible() != FALSE; }, 800));
    EXPECT_TRUE(PumpUntil([&] { return Companion().IsWindowVisible() != FALSE; }, 2000));
}

// Out of view, a ready page waits for its window: on its own it would float on the desktop and
// undo the hiding. A reveal tick already queued comes to nothing too; back in view, the page
// shows the usual second later.
TEST_F(LoginWindowTest, AReadyPageWaitsWhileTheLoginWindowIsHiddenOrMinimized)
{
    const auto pageShown = [&] { return Companion().IsWindowVisible() != FALSE; };
    struct Case { const char* story; UINT before; int hide; UINT after; int show; };
    for (const Case& c : {Case{"ready while minimized", WM_NULL, SW_MINIMIZE, UM_PAGE_READY, SW_RESTORE},
                          Case{"ready, then minimized", UM_PAGE_READY, SW_MINIMIZE, WM_NULL, SW_RESTORE},
                          Case{"ready, then hidden", UM_PAGE_READY, SW_HIDE, WM_NULL, SW_SHOW}}) {
        SCOPED_TRACE(c.story);
        login->SendMessage(c.before);
        testsupport::PumpFor(300);
        login->ShowWindow(c.hide);
        login->SendMessage(c.after);
        testsupport::PumpFor(1500);
        login->SendMessage(WM_TIMER, CVantorLoginDlg::revealTimer);
        EXPECT_FALSE(pageShown());
        login->ShowWindow(c.show);
        EXPECT_FALSE(PumpUntil(pageShown, 700));
        EXPECT_TRUE(PumpUntil(pageShown, 1500));
        Companion().ShowWindow(SW_HIDE);
    }
}

} // namespace
} // namespace logintest
