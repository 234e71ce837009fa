// The translucent dialog at the display scale of its monitor: the scale it takes at creation and
// on a change, with the backdrop composed anew for it and the controls' text following it.
#include <gtest/gtest.h>

#include "TranslucentProbes.h"
#include "support/DpiChange.h"
#include "support/RectComparison.h"

namespace {

using namespace translucenttest;
using testsupport::OtherThanTheSystemScale;

// The backdrop drawn for each scale: 200 x 120 at 100 %.
ProbeDialog::Picture GrayAt(DisplayScale scale)
{
    return ProbeDialog::Picture(SolidImage(scale.Px(200), scale.Px(120), gray));
}

TEST(Scale, ADialogMadeForAnotherScaleTakesItsMonitorsAtTheSystemScale)
{
    const DisplayScale system = SystemScale();
    ProbeDialog dialog(&GrayAt, OtherThanTheSystemScale(), true);
    ASSERT_TRUE(dialog.Create());
    EXPECT_EQ(dialog.Scale().dpi, system.dpi);
    const RECT rect = WindowRectOf(dialog.m_hWnd);
    EXPECT_EQ(rect.right - rect.left, system.Px(200));
    EXPECT_EQ(rect.bottom - rect.top, system.Px(120));
    EXPECT_EQ(dialog.last.width, system.Px(200)) << "the first frame shown is the monitor's";
    EXPECT_EQ(WindowRectOf(dialog.Companion()->m_hWnd), rect);
}

// Windows sends the change when the window moves to a monitor of another scale, visible or not
// (the login window stays hidden after the hand-over).
TEST(Scale, AScaleChangeTakesTheSuggestedPlaceAndComposesAnewAtTheSystemScale)
{
    const DisplayScale other = OtherThanTheSystemScale();
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        ProbeDialog dialog(&GrayAt, SystemScale(), true);
        ASSERT_TRUE(dialog.Create());
        dialog.ShowWindow(shown ? SW_SHOW : SW_HIDE);
        const int compositions = dialog.compositions;
        // The system rounds the suggested size its own way: the pictures' size wins.
        testsupport::SendDpiChange(dialog.m_hWnd, other, RECT{40, 30, 41 + other.Px(200), 29 + other.Px(120)});

        const RECT expected{40, 30, 40 + other.Px(200), 30 + other.Px(120)};
        EXPECT_EQ(WindowRectOf(dialog.m_hWnd), expected);
        EXPECT_EQ(WindowRectOf(dialog.Companion()->m_hWnd), expected);
        EXPECT_EQ(dialog.scaleChanges.size(), 1u);
        EXPECT_EQ(dialog.IsWindowVisible() != FALSE, shown) << "a scale change neither shows nor hides";
        if (!shown) {
            EXPECT_EQ(dialog.compositions, compositions) << "nothing is drawn out of view";
            dialog.ShowWindow(SW_SHOW);
        }
        EXPECT_EQ(dialog.presented.back(), (RECT{0, 0, other.Px(200), other.Px(120)}));
        EXPECT_EQ(dialog.last.height, other.Px(120));
        EXPECT_EQ(dialog.last.At(dialog.last.width - 1, dialog.last.height - 1), Premultiplied(gray));
    }
}

TEST(Scale, AChangeToAScaleNoSystemReportsChangesNothing)
{
    ProbeDialog dialog(&GrayAt, SystemScale());
    ASSERT_TRUE(dialog.Create());
    const RECT before = WindowRectOf(dialog.m_hWnd);
    for (const UINT dpi : {0u, 48u, 960u}) {
        testsupport::SendDpiChange(dialog.m_hWnd, DisplayScale{dpi}, RECT{0, 0, 1, 1});
        EXPECT_EQ(WindowRectOf(dialog.m_hWnd), before) << dpi << " dots per inch";
    }
    EXPECT_TRUE(dialog.scaleChanges.empty());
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
    const auto textRows = [&] {
        int rows = 0;
        for (int y = 10; y < 70; ++y) {
            bool red = false;
            for (int x = 10; x < 170; ++x) {
                red = red || (dialog.last.At(x, y) & 0xFFFF) < 0x8080; // red text on white
            }
            rows += red ? 1 : 0;
        }
        return rows;
    };
    const int before = textRows();
    const DisplayScale other = OtherThanTheSystemScale();
    testsupport::SendDpiChange(dialog.m_hWnd, other, RECT{0, 0, other.Px(200), other.Px(120)});
    ASSERT_GT(before, 0);
    EXPECT_NEAR(static_cast<double>(textRows()) / before, other.Factor() / SystemScale().Factor(), 0.2);
}

} // namespace
