// The caption's mouse behaviour through real input on the real window: hover and pressed
// pictures, the buttons' actions, dragging, double clicks and the tooltips.
#include <gtest/gtest.h>

#include "GameWindowFixture.h"
#include "support/StepsOnTimer.h"
#include "support/SyntheticInput.h"
#include "edition/EditionProfile.h"
#include "resource.h"
#include "support/MessagePump.h"
#include "support/ScreenPixels.h"

namespace {

using namespace gametest;
using namespace testsupport;

// Each test opens the game window through the fixture. Pointer and button events are synthetic
// input on the real screen, so window points go through OnScreen first.
class CaptionMouseTest : public GameWindowTest {
protected:
    void SetUp() override { OpenGame(); }

    void ClickAt(POINT screen)
    {
        SendPointerTo(screen);
        PressLeftButton();
        ReleaseLeftButton();
    }
    bool IsCentred() const
    {
        RECT area{};
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
        const RECT r = WindowRect();
        // Integer centring in the work area. For example, a work area 0..1366 and a window 1270
        // wide gives left 683 - 635 = 48.
        return r.left == (area.left + area.right) / 2 - (r.right - r.left) / 2 &&
               r.top == (area.top + area.bottom) / 2 - (r.bottom - r.top) / 2;
    }
    std::wstring ShownTip() const
    {
        // Empty while the tooltip window is hidden, so text left over after the tip hides does not
        // count as shown.
        return ::IsWindowVisible(game->ToolTip().m_hWnd) ? game->ToolTip().GetWindowText() : std::wstring();
    }
};

TEST_F(CaptionMouseTest, HoverPictureFollowsThePointer)
{
    SendPointerTo(CentreOf(CaptionHide));
    // Frame 1 is the hover picture, 2 the pressed one and 0 the normal one.
    ASSERT_TRUE(PumpUntil([&] { return ShownFrame(CaptionHide) == 1; }));
    EXPECT_EQ(ShownFrame(CaptionClose), 0);
    EXPECT_EQ(ShownFrame(CaptionMinimize), 0);
    EXPECT_EQ(ShownFrame(CaptionSettings), 0);

    SendPointerTo(CentreOf(CaptionClose));
    ASSERT_TRUE(PumpUntil([&] { return ShownFrame(CaptionClose) == 1; }));
    EXPECT_EQ(ShownFrame(CaptionHide), 0);

    SendPointerTo(OnScreen(POINT{2, 300})); // the left border is window surface too
    EXPECT_TRUE(PumpUntil([&] { return AllButtonsShow(0); }));
}

TEST_F(CaptionMouseTest, PressShowsThePressedPictureAndReleaseElsewhereRunsNothing)
{
    SendPointerTo(CentreOf(CaptionMinimize));
    PressLeftButton();
    ASSERT_TRUE(PumpUntil([&] { return ShownFrame(CaptionMinimize) == 2; }));
    EXPECT_EQ(ShownFrame(CaptionClose), 0);
    SendPointerTo(OnScreen(POINT{1180, 500}));
    PumpFor(100);
    EXPECT_EQ(ShownFrame(CaptionMinimize), 2) << "the pressed picture stays while the pointer is over the page";
    SendPointerTo(OnScreen(POINT{1000, 685})); // bottom border, outside every button
    // Releasing outside every button must clear the pressed picture without running minimize.
    ReleaseLeftButton();
    ASSERT_TRUE(PumpUntil([&] { return ShownFrame(CaptionMinimize) == 0; }));

    SendPointerTo(CentreOf(CaptionClose));
    PressLeftButton();
    ASSERT_TRUE(PumpUntil([&] { return ShownFrame(CaptionClose) == 2; }));
    SendPointerTo(POINT{WindowRect().left - 50, 100}); // off the window altogether
    ReleaseLeftButton();
    // Releasing off the window must run nothing either. The checks look for any action: minimize,
    // hide, close or destroy.
    PumpFor(200);

    EXPECT_FALSE(game->IsIconic());
    EXPECT_TRUE(game->IsWindowVisible());
    EXPECT_EQ(main.destroyCalls, 0);
    EXPECT_EQ(main.toggles, 0);
}

TEST_F(CaptionMouseTest, CloseEndsTheApplicationThroughTheMainWindow)
{
    ClickAt(CentreOf(CaptionClose));
    ASSERT_TRUE(PumpUntil([&] { return main.destroyCalls == 1; }));
    EXPECT_FALSE(::IsWindow(gameHandle));
}

TEST_F(CaptionMouseTest, MinimizeMinimizes)
{
    ClickAt(CentreOf(CaptionMinimize));
    EXPECT_TRUE(PumpUntil([&] { return game->IsIconic() != FALSE; }));
    EXPECT_EQ(main.destroyCalls, 0);
}

TEST_F(CaptionMouseTest, HideAsksTheMainWindow)
{
    ClickAt(CentreOf(CaptionHide));
    EXPECT_TRUE(PumpUntil([&] { return main.toggles == 1; }));
    PumpFor(100);
    EXPECT_EQ(main.toggles, 1);
}

TEST_F(CaptionMouseTest, ReleaseOverAButtonRunsItWhereverThePressWas)
{
    // The press starts on the border, not on a button, so only the release position decides the
    // action.
    SendPointerTo(OnScreen(POINT{2, 300}));
    PressLeftButton();
    PumpFor(50);
    SendPointerTo(CentreOf(CaptionHide));
    ReleaseLeftButton();
    EXPECT_TRUE(PumpUntil([&] { return main.toggles == 1; }));
}

TEST_F(CaptionMouseTest, DoubleClickOnAButtonRunsItTwice)
{
    // ClickAt followed by a second press and release makes a double click. Both clicks must
    // toggle, giving 2.
    ClickAt(CentreOf(CaptionHide));
    PressLeftButton();
    ReleaseLeftButton();
    EXPECT_TRUE(PumpUntil([&] { return main.toggles == 2; }));
}

TEST_F(CaptionMouseTest, CaptionBackgroundDragsTheWindow)
{
    const RECT before = WindowRect();
    const POINT grip = OnScreen(POINT{600, 12});
    SendPointerTo(grip);
    PumpFor(50);
    // The moves and the release come from a timer because the press on the caption background
    // starts the move loop, which runs its own message loop until the button comes up. The pointer
    // ends 70 left of and 45 below the grip.
    StepsOnTimer drag({[&] { SendPointerTo(POINT{grip.x - 20, grip.y + 10}); },
                       [&] { SendPointerTo(POINT{grip.x - 70, grip.y + 45}); },
                       [] { ReleaseLeftButton(); }},
                      100);
    PressLeftButton();
    ASSERT_TRUE(PumpUntil([&] { return drag.Done() && WindowRect().left == before.left - 70; }));
    PumpFor(100);
    const RECT after = WindowRect();
    EXPECT_EQ(after.left, before.left - 70);
    EXPECT_EQ(after.top, before.top + 45);
    EXPECT_EQ(after.right - after.left, 1270);
    EXPECT_EQ(main.toggles + main.destroyCalls, 0);
}

TEST_F(CaptionMouseTest, DoubleClickOnTheCaptionRecentresTheWindow)
{
    // Puts the window at 0,0 at its default size so that it is not centred before the double
    // click.
    game->MoveWindow(0, 0, 1270, 687);
    PumpFor(50);
    ASSERT_FALSE(IsCentred());
    ClickAt(OnScreen(POINT{200, 10})); // the first click enters and leaves the move loop
    PressLeftButton();
    ReleaseLeftButton();
    EXPECT_TRUE(PumpUntil([&] { return IsCentred(); }));
}

TEST_F(CaptionMouseTest, DoubleClickOnTheCaptionRefitsAShrunkenPage)
{
    // A 900x500 page gives a 910x529 window. The double click must restore the 1260x658 default
    // and recentre the window.
    g_profile.gameWindowSize = Size2{900, 500};
    game->ApplyWindowSize();
    game->MoveWindow(10, 10, 910, 529);
    PumpFor(50);
    ClickAt(OnScreen(POINT{12, 12})); // on the icon
    PressLeftButton();
    ReleaseLeftButton();
    ASSERT_TRUE(PumpUntil([&] { return WindowRect().right - WindowRect().left == 1270; }));
    EXPECT_EQ(WindowRect().bottom - WindowRect().top, 687);
    EXPECT_EQ(g_profile.gameWindowSize.width, 1260);
    EXPECT_EQ(g_profile.gameWindowSize.height, 658);
    EXPECT_TRUE(IsCentred());
}

TEST_F(CaptionMouseTest, EachButtonShowsItsOwnTooltip)
{
    // Close appears twice so that returning to an earlier button checks that the tip switches
    // back. At the end a single tool is registered.
    const struct {
        CaptionButton button;
        const std::wstring& text;
    } tips[] = {
        {CaptionClose, g_profile.closeText()},
        {CaptionSettings, g_profile.settingsText()},
        {CaptionMinimize, g_profile.minimizeText()},
        {CaptionHide, g_profile.hideHintText()},
        {CaptionClose, g_profile.closeText()},
    };
    for (const auto& tip : tips) {
        SendPointerTo(CentreOf(tip.button));
        EXPECT_TRUE(PumpUntil([&] { return ShownTip() == tip.text; }, 3000))
            << "button " << tip.button;
        EXPECT_EQ(game->ToolTip().GetText(game.get()), tip.text);
    }
    EXPECT_EQ(game->ToolTip().GetToolCount(), 1);
}

// A pointer resting on a button after its tip has come and gone: the tooltip stops watching it,
// and the moves the system repeats where it rests (as a window appears or goes near it) bring
// no tip back and, once the glyph shows its hover frame again after the tip's repaint, draw
// nothing.
TEST_F(CaptionMouseTest, RestingPointerCostsNothingOnceTheTipHasGone)
{
    // Magenta is painted on the glyph after the hover repaint, so any later redraw of the button
    // would replace it.
    constexpr COLORREF marker = RGB(255, 0, 255);
    for (const CaptionButton button : {CaptionHide, CaptionSettings}) {
        SCOPED_TRACE(testing::Message() << "button " << button);
        SendPointerTo(CentreOf(button));
        ASSERT_TRUE(PumpUntil([&] { return !ShownTip().empty(); }, 3000));
        // The tip must appear and then hide on its own, so what follows starts after the tooltip's
        // repaint.
        ASSERT_TRUE(PumpUntil([&] { return ShownTip().empty(); }, 3000));
        const RECT& glyph = game->Caption().ButtonRect(button);
        const POINT at{(glyph.left + glyph.right) / 2, (glyph.top + glyph.bottom) / 2};
        const auto repeatMove = [&] {
            // Posted straight to the window, as a repeated move would arrive, without moving the
            // real pointer.
            game->PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
            PumpFor(100);
        };
        repeatMove();
        EXPECT_EQ(ShownFrame(button), 1);
        HDC dc = ::GetWindowDC(gameHandle);
        ::SetPixel(dc, at.x, at.y, marker); // any drawing of the glyph covers it
        ::ReleaseDC(gameHandle, dc);

        for (int i = 0; i < 3; ++i) {
            repeatMove();
        }
        ::Sleep(50); // a timer of the tooltip's would be due by now
        MSG tick{};
        // No WM_TIMER is pending for the tooltip, which shows it no longer watches the button.
        EXPECT_FALSE(::PeekMessageW(&tick, game->ToolTip().m_hWnd, WM_TIMER, WM_TIMER, PM_NOREMOVE));
        EXPECT_EQ(ScreenPixel(CentreOf(button)), marker);
        EXPECT_EQ(ShownTip(), L"");
    }
}

TEST_F(CaptionMouseTest, EditionSettingsButtonIsHitOnItsWiderPart)
{
    // The settings picture is chosen when the window opens, so the window is reopened with the
    // edition's wider picture. x 1123 lies in the 10 extra pixels.
    game->DestroyWindow();
    g_profile.gameSettingsButtonImageId = IDB_CAPTION_SETTINGS_ED;
    OpenGame();
    const RECT& settings = game->Caption().ButtonRect(CaptionSettings);
    EXPECT_EQ(settings.left, 1121);
    EXPECT_EQ(settings.right, 1160);
    SendPointerTo(OnScreen(POINT{1123, 10}));
    EXPECT_TRUE(PumpUntil([&] { return ShownFrame(CaptionSettings) == 1; }));
    EXPECT_TRUE(PumpUntil([&] { return ShownTip() == g_profile.settingsText(); }, 3000));
}

} // namespace
