// Where the translucent dialog appears, what it becomes, and that the screen shows its surface.
#include <gtest/gtest.h>

#include "TranslucentProbes.h"
#include "support/MessagePump.h"
#include "support/RectComparison.h"
#include "support/ScreenPixels.h"

namespace {

using namespace translucenttest;
using testsupport::ScreenPixel;

// The style of template 102, with its caption and modal frame.
constexpr DWORD templateStyle =
    DS_SETFONT | DS_MODALFRAME | DS_FIXEDSYS | WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU;

// Reads the primary work area. If the call fails, the rectangle stays all zero.
RECT WorkArea()
{
    RECT work{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}

// Gives the outer size that a client of width x height has under the template's style, with no
// menu.
SIZE FramedSize(int width, int height)
{
    RECT framed{0, 0, width, height};
    ::AdjustWindowRect(&framed, templateStyle, FALSE);
    return SIZE{framed.right - framed.left, framed.bottom - framed.top};
}

// Placement is computed from the framed size, but the window ends up with the bare picture size.
// It therefore sits half a frame left of and above the picture's own centre.
TEST(Placement, CentredByTheFramedSizeWhileTheWindowTakesThePictureSize)
{
    const RECT work = WorkArea();
    const SIZE framed = FramedSize(400, 300);
    ASSERT_GT(framed.cx, 400);
    ASSERT_GT(framed.cy, 300);
    ProbeDialog dialog(SolidImage(400, 300, 0xFF808080));
    ASSERT_TRUE(dialog.Create());

    const RECT rect = WindowRectOf(dialog.m_hWnd);
    // Integer division, as in the placement itself.
    EXPECT_EQ(rect.left, work.left + (work.right - work.left - framed.cx) / 2);
    EXPECT_EQ(rect.top, work.top + (work.bottom - work.top - framed.cy) / 2);
    EXPECT_EQ(rect.right - rect.left, 400);
    EXPECT_EQ(rect.bottom - rect.top, 300);
    // Left of and above the exact centre, by half the frame.
    EXPECT_LT(rect.left, work.left + (work.right - work.left - 400) / 2);
    EXPECT_LT(rect.top, work.top + (work.bottom - work.top - 300) / 2);
}

TEST(Placement, APictureLargerThanTheWorkAreaStartsAtANegativeOffsetTruncatedTowardZero)
{
    const RECT work = WorkArea();
    // 3001 x 2501 is meant to exceed the work area. The assertions below stop the test if the
    // screen is too large for that.
    const SIZE framed = FramedSize(3001, 2501);
    const LONG excessX = framed.cx - (work.right - work.left);
    const LONG excessY = framed.cy - (work.bottom - work.top);
    ASSERT_GT(excessX, 0);
    ASSERT_GT(excessY, 0);
    // An odd excess is where truncation and rounding down part ways.
    ASSERT_EQ(excessX % 2, 1) << "pick a width that leaves an odd excess";
    ProbeDialog dialog(SolidImage(3001, 2501, 0xFF808080));
    ASSERT_TRUE(dialog.Create());

    const RECT rect = WindowRectOf(dialog.m_hWnd);
    // C++ division truncates toward zero. An excess of 3 gives work.left - 1, where rounding down
    // would give work.left - 2.
    EXPECT_EQ(rect.left, work.left - excessX / 2);
    EXPECT_EQ(rect.top, work.top - excessY / 2);
    EXPECT_EQ(rect.right - rect.left, 3001);
    EXPECT_EQ(rect.bottom - rect.top, 2501);
}

TEST(Placement, TheWindowLosesItsCaptionAndFrameAndBecomesLayered)
{
    ProbeDialog dialog(SolidImage(400, 300, 0xFF808080));
    ASSERT_TRUE(dialog.Create());

    // The caption is gone, while the popup style and the layered style are set.
    EXPECT_EQ(dialog.GetStyle() & WS_CAPTION, 0u);
    EXPECT_NE(dialog.GetStyle() & WS_POPUP, 0u);
    EXPECT_NE(dialog.GetExStyle() & WS_EX_LAYERED, 0u);
    // The client area is the whole window: children drawn at client coordinates land where
    // their real windows are.
    const RECT rect = WindowRectOf(dialog.m_hWnd);
    RECT client{};
    dialog.GetClientRect(&client);
    dialog.ClientToScreen(&client);
    EXPECT_EQ(client.left, rect.left);
    EXPECT_EQ(client.top, rect.top);
    EXPECT_EQ(client.right, rect.right);
    EXPECT_EQ(client.bottom, rect.bottom);
}

TEST(Placement, TheScreenShowsTheSurfaceAndMovingKeepsItWithoutComposingAgain)
{
    ProbeDialog dialog(SolidImage(200, 120, 0xFF3366CC));
    ASSERT_TRUE(dialog.Create());
    const RECT before = WindowRectOf(dialog.m_hWnd);
    const COLORREF picture = RGB(0x33, 0x66, 0xCC);
    // The screen updates only as messages are pumped, so the test polls until the picture's colour
    // shows.
    EXPECT_TRUE(testsupport::PumpUntil([&] { return ScreenPixel({before.left + 10, before.top + 10}) == picture; }));

    dialog.MoveWindow(before.left + 300, before.top + 200, 200, 120);
    EXPECT_TRUE(testsupport::PumpUntil(
        [&] { return ScreenPixel({before.left + 310, before.top + 210}) == picture; }));
    // The old position no longer shows the picture, yet a move adds no composition.
    EXPECT_NE(ScreenPixel({before.left + 10, before.top + 10}), picture);
    EXPECT_EQ(dialog.compositions, 1);
}

} // namespace
