// The translucent dialog at the display scale of its monitor: the scale it takes at creation and
// on a change (the login suite changes the shown window's), and the controls' text following it.
#include <gtest/gtest.h>

#include <algorithm>

#include "TranslucentProbes.h"
#include "support/DpiChange.h"
#include "support/RectComparison.h"

namespace {

using namespace translucenttest;
using testsupport::OtherThanTheSystemScale;
using testsupport::SendDpiChange;

// The backdrop drawn for each scale: 200 x 120 at 100 %.
ProbeDialog::Picture GrayAt(DisplayScale scale) { return SolidImage(scale.Px(200), scale.Px(120), gray); }

TEST(Scale, ADialogMadeForAnotherScaleTakesItsMonitorsAtTheSystemScale)
{
    ProbeDialog dialog(&GrayAt, OtherThanTheSystemScale(), true);
    ASSERT_TRUE(dialog.Create());
    const RECT rect = WindowRectOf(dialog.m_hWnd);
    EXPECT_EQ(rect.right - rect.left, SystemScale().Px(200));
    EXPECT_EQ(dialog.last.height, SystemScale().Px(120)) << "the first frame shown is the monitor's";
    EXPECT_EQ(WindowRectOf(dialog.Companion()->m_hWnd), rect);
}

// The login window stays hidden after the hand-over: a move then shows nothing and draws nothing,
// and the window comes back at its new scale. What no system sends changes nothing.
TEST(Scale, AHiddenDialogTakesAScaleChangeWhenShownAtTheSystemScale)
{
    const DisplayScale other = OtherThanTheSystemScale();
    ProbeDialog dialog(&GrayAt, SystemScale(), true);
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow(SW_HIDE);
    const int compositions = dialog.compositions;
    for (const UINT dpi : {other.dpi, 0u, 48u, 960u}) { // after the real change, three no system sends
        // The system rounds the suggested size its own way: the pictures' size wins.
        SendDpiChange(dialog.m_hWnd, DisplayScale{dpi}, RECT{40, 30, 41 + other.Px(200), 29 + other.Px(120)});
    }
    const RECT expected{40, 30, 40 + other.Px(200), 30 + other.Px(120)};
    EXPECT_EQ(WindowRectOf(dialog.m_hWnd), expected);
    EXPECT_EQ(WindowRectOf(dialog.Companion()->m_hWnd), expected);
    EXPECT_FALSE(dialog.IsWindowVisible());
    EXPECT_EQ(dialog.compositions, compositions);
    dialog.ShowWindow(SW_SHOW);
    EXPECT_EQ(dialog.presented.back(), (RECT{0, 0, other.Px(200), other.Px(120)})) << "the whole surface, new";
}

// Points would follow the system's scale whatever the monitor's.
TEST(Scale, ControlTextFollowsTheDialogsScaleAtTheSystemScale)
{
    SkinImage white = SolidImage(160, 60, 0xFFFFFFFF);
    ProbeDialog dialog(&GrayAt, SystemScale());
    dialog.setUp = [&](ProbeDialog& d) {
        d.label.SetImage(white.get());
        d.AddRenderChild(&d.label);
        d.label.MoveWindow(10, 10, 160, 60);
        d.label.SetWindowText(L"MM");
    };
    ASSERT_TRUE(dialog.Create());
    const auto textPixels = [&] { // red text over white, the backdrop's gray counts not
        return std::count_if(dialog.last.pixels.begin(), dialog.last.pixels.end(),
                             [](std::uint32_t p) { return (p & 0xFFFF) < 0x8080; });
    };
    const double before = static_cast<double>(textPixels());
    const DisplayScale other = OtherThanTheSystemScale();
    SendDpiChange(dialog.m_hWnd, other, RECT{0, 0, other.Px(200), other.Px(120)});
    ASSERT_GT(before, 0);
    const double ratio = other.Factor() / SystemScale().Factor();
    EXPECT_NEAR(static_cast<double>(textPixels()) / before, ratio * ratio, ratio * ratio / 4) << "the text's area";
}

} // namespace
