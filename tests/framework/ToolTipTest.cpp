// A tooltip tool added with id 0 covers the whole window.
#include <gtest/gtest.h>

#include "framework/Framework.h"
#include "support/MessagePump.h"

namespace {

TEST(ToolTip, IdZeroShowsForTheWholeWindow)
{
    CWnd window;
    const RECT r{200, 200, 600, 400};
    ASSERT_TRUE(window.CreateEx(0, nullptr, L"tips", WS_POPUP | WS_VISIBLE, r, nullptr, 0));
    CToolTipCtrl tip;
    ASSERT_TRUE(tip.Create(&window));
    tip.Activate(TRUE);
    tip.SetDelayTime(TTDT_AUTOMATIC, 50);
    ASSERT_TRUE(tip.AddTool(&window, L"whole window"));
    EXPECT_EQ(tip.GetText(&window), L"whole window");

    // Rest the pointer far from the window's centre: the tool is the window, not a rectangle.
    ::SetCursorPos(590, 390);
    POINT inside{390, 190};
    MSG move{window.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(inside.x, inside.y), ::GetTickCount(), {590, 390}};
    tip.RelayEvent(&move);
    const bool shown = testsupport::PumpUntil([&] { return tip.IsWindowVisible() != FALSE; }, 3000);
    EXPECT_TRUE(shown);
    tip.DestroyWindow();
    window.DestroyWindow();
}

} // namespace
