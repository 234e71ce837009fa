// The game window as a whole: how it opens and where, what it shows, its keys, its title, its
// display scale and how it ends the application.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameWindowFixture.h"
#include "support/StepsOnTimer.h"
#include "support/SyntheticInput.h"
#include "edition/EditionProfile.h"
#include "framework/GdiObject.h"
#include "browser/PrivateMessages.h"
#include "resource.h"
#include "support/MessagePump.h"
#include "support/RectComparison.h"
#include "support/Screenshot.h"

namespace {

using namespace gametest;
using namespace testsupport;

TEST_F(GameWindowTest, OpensCentredAtTheFramedPageSizeWithTheBrowserInside)
{
    OpenGame();
    RECT workArea{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    ASSERT_GE(workArea.right - workArea.left, 1270) << "this test needs a work area of the default size";
    const RECT r = WindowRect();
    EXPECT_EQ(r.right - r.left, 1270);
    EXPECT_EQ(r.bottom - r.top, 687);
    // 635 and 343 are half of 1270 and 687, the latter rounded down.
    EXPECT_EQ(r.left, (workArea.left + workArea.right) / 2 - 635);
    EXPECT_EQ(r.top, (workArea.top + workArea.bottom) / 2 - 343);
    // Inside the frame: 5-pixel side borders, a 24-pixel caption and 682 = 687 - 5 at the bottom.
    EXPECT_TRUE(PageRect() == (RECT{5, 24, 1265, 682}));
    EXPECT_EQ(::GetDlgItem(gameHandle, IDC_GAME_BROWSER), game->m_browser.m_hWnd);
    EXPECT_EQ(game->GetWindowText(), L"Brinehold");
    EXPECT_EQ(::GetWindow(gameHandle, GW_OWNER), main.m_hWnd);
    EXPECT_STREQ(game->GetRuntimeClass()->m_lpszClassName, "CGameDlg");
    EXPECT_EQ(game->GetRuntimeClass()->m_pBaseClass, RUNTIME_CLASS(CDialogEx));
    // Opening the window navigates exactly once.
    ASSERT_EQ(Browser().navigations.size(), 1u);
}

TEST_F(GameWindowTest, PaintsCaptionAndButtonsInTheirNormalFrames)
{
    OpenGame();
    const SkinnedCaption& caption = game->Caption();
    EXPECT_TRUE(caption.CaptionRect() == (RECT{0, 0, 1270, 24}));
    // Right to left the buttons are close, minimize, hide and settings. Gaps are 4 pixels, except
    // 10 between settings and hide.
    EXPECT_TRUE(caption.ButtonRect(CaptionSettings) == (RECT{1131, 4, 1160, 22}));
    EXPECT_TRUE(caption.ButtonRect(CaptionHide) == (RECT{1170, 4, 1199, 22}));
    EXPECT_TRUE(caption.ButtonRect(CaptionMinimize) == (RECT{1203, 4, 1232, 22}));
    EXPECT_TRUE(caption.ButtonRect(CaptionClose) == (RECT{1236, 4, 1265, 22}));
    for (int b = 0; b < CaptionButtonCount; ++b) {
        EXPECT_EQ(ShownFrame(static_cast<CaptionButton>(b)), 0) << "button " << b;
    }
}

TEST_F(GameWindowTest, NarrowedPageMovesTheButtonsWithTheRightEdge)
{
    OpenGame();
    // A 1014x651 page makes a 1024x680 window. Every button shifts left by the 246 pixels the
    // window lost.
    g_profile.gameWindowSize = Size2{1014, 651};
    game->ApplyWindowSize();
    PumpFor(100);
    const RECT r = WindowRect();
    EXPECT_EQ(r.right - r.left, 1024);
    EXPECT_EQ(r.bottom - r.top, 680);
    EXPECT_TRUE(PageRect() == (RECT{5, 24, 1019, 675}));
    const SkinnedCaption& caption = game->Caption();
    EXPECT_TRUE(caption.CaptionRect() == (RECT{0, 0, 1024, 24}));
    EXPECT_TRUE(caption.ButtonRect(CaptionClose) == (RECT{990, 4, 1019, 22}));
    EXPECT_TRUE(caption.ButtonRect(CaptionMinimize) == (RECT{957, 4, 986, 22}));
    EXPECT_TRUE(caption.ButtonRect(CaptionHide) == (RECT{924, 4, 953, 22}));
    EXPECT_TRUE(caption.ButtonRect(CaptionSettings) == (RECT{885, 4, 914, 22}));
    EXPECT_EQ(ShownFrame(CaptionClose), 0);
}

// The frame pieces reach the screen as the strip builders lay them out.
TEST_F(GameWindowTest, BordersEndInTheirCornerPieces)
{
    OpenGame();
    struct Probe {
        WORD picture;
        POINT inPicture;
        POINT inWindow;
    };
    // Each probe pairs a pixel of a frame picture with the place in the window where the strip
    // builders must put it. The bottom probe is 7 pixels into the picture after the 5-pixel border
    // and ten repeats of 48. The corner probes take the pictures' bottom rows at the window's last
    // row, 686.
    const Probe probes[] = {
        {IDB_FRAME_CAPTION, {0, 12}, {0, 12}},
        {IDB_FRAME_CAPTION, {21, 12}, {602, 12}},    // middle tile: (602 - 19) % 5 == 3
        {IDB_FRAME_CAPTION, {57, 23}, {1269, 23}},
        {IDB_FRAME_LEFT, {2, 1}, {2, 25}},
        {IDB_FRAME_LEFT, {4, 39}, {4, 686}},         // bottom-left corner
        {IDB_FRAME_RIGHT, {0, 38}, {1265, 686}},     // bottom-right corner
        {IDB_FRAME_RIGHT, {3, 2}, {1268, 26}},
        {IDB_FRAME_BOTTOM, {7, 2}, {5 + 48 * 10 + 7, 684}},
    };
    const RECT r = WindowRect();
    const ScreenPixels screen(r);
    for (const Probe& p : probes) {
        SkinImage picture = LoadPngResource(p.picture);
        Gdiplus::Color color;
        picture->GetPixel(p.inPicture.x, p.inPicture.y, &color);
        // The screen gives RGB only, so the picture's alpha byte is masked off.
        EXPECT_EQ(screen.At(p.inWindow.x, p.inWindow.y), color.GetValue() & 0x00FFFFFF)
            << "picture " << p.picture << " at window " << p.inWindow.x << ", " << p.inWindow.y;
    }
}

// ---- Title ----

TEST_F(GameWindowTest, PageTitleBecomesWindowTextAndCaptionTitle)
{
    OpenGame();
    Browser().RaiseTitleChange(L"Brinehold - Harbour");
    EXPECT_TRUE(PumpUntil([&] { return game->GetWindowText() == L"Brinehold - Harbour"; }));
}

TEST_F(GameWindowTest, SameTitleAgainRepaintsTheCaptionAndResetsTheButtons)
{
    OpenGame();
    // Nothing else may repaint the frame meanwhile: no tooltip notifications, no pointer over it.
    game->ToolTip().Activate(FALSE);
    SendPointerTo(POINT{WindowRect().left - 50, 50});
    PumpFor(100);
    {
        // Paints black over the title box and the close button on the window's own surface, so
        // only a real repaint brings them back.
        WindowDC dc(gameHandle, true);
        const RECT titleBox{25, 5, 325, 20};
        ::FillRect(dc.Get(), &titleBox, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
        ::FillRect(dc.Get(), &game->Caption().ButtonRect(CaptionClose), static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    }
    const POINT blank = OnScreen(POINT{320, 6});
    auto blankPixel = [&] { return ScreenPixels(RECT{blank.x, blank.y, blank.x + 1, blank.y + 1}).At(0, 0); };
    ASSERT_TRUE(PumpUntil([&] { return blankPixel() == 0; }, 1000)); // the window's surface reaches the screen
    PumpFor(200);
    ASSERT_EQ(blankPixel(), 0u);
    // -1 means the close button's pixels match none of its pictures.
    ASSERT_EQ(ShownFrame(CaptionClose), -1);

    // Setting the same title again must still repaint the caption and return the buttons to frame
    // 0.
    Browser().RaiseTitleChange(L"Brinehold");

    EXPECT_TRUE(PumpUntil([&] { return ShownFrame(CaptionClose) == 0; }));
    EXPECT_NE(blankPixel(), 0u);
}

// Any program of the user can post the title message. A crash would end the test program, so
// the messages go to a copy of this test in a child process.
TEST_F(GameWindowTest, TitleMessagesWithoutAStringOfThisClientChangeNothing)
{
    OpenGame();
    ASSERT_TRUE(PostString(gameHandle, UM_TITLE_CHANGED, L"Harbour watch"));
    // The wParam of the genuine post is kept so that it can be posted again after the client has
    // used it.
    const WPARAM taken = QueuedWParam(gameHandle, UM_TITLE_CHANGED);
    ASSERT_TRUE(PumpUntil([&] { return game->GetWindowText() == L"Harbour watch"; }));
    const std::wstring neverPosted = L"Forged title";
    // Forged wParams are zero, a string the client never posted, and the one already used. None
    // may change the title or the string.
    EXPECT_EXIT(
        {
            for (const WPARAM forged : {WPARAM{0}, reinterpret_cast<WPARAM>(&neverPosted), taken}) {
                game->PostMessage(UM_TITLE_CHANGED, forged);
            }
            PumpFor(300);
            const bool untouched = game->GetWindowText() == L"Harbour watch" && neverPosted == L"Forged title";
            std::exit(untouched ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(GameWindowTest, LongTitleIsClippedToItsBox)
{
    OpenGame();
    // Covers the caption, the border and page rows below it, so any drawing outside the title box
    // would show.
    const RECT around{0, 0, 1100, 40}; // caption, title box, border and page below it
    auto captured = [&] {
        const POINT origin = OnScreen(POINT{0, 0});
        return ScreenPixels(RECT{origin.x, origin.y, origin.x + around.right, origin.y + around.bottom});
    };
    // An empty title first, so that the before picture holds no text.
    Browser().RaiseTitleChange(L"");
    ASSERT_TRUE(PumpUntil([&] { return game->GetWindowText().empty(); }));
    PumpFor(100);
    const ScreenPixels before = captured();

    std::wstring title;
    for (int i = 0; i < 40; ++i) {
        // Forty repeats make a title far wider than the 300-pixel box.
        title += L"Saltmarsh 盐沼 ";
    }
    Browser().RaiseTitleChange(title);
    ASSERT_TRUE(PumpUntil([&] { return game->GetWindowText() == title; }));
    PumpFor(100);
    const ScreenPixels after = captured();

    const RECT box{25, 5, 325, 20};
    int changedInside = 0;
    for (int y = 0; y < before.Height(); ++y) {
        for (int x = 0; x < before.Width(); ++x) {
            const bool inside = ::PtInRect(&box, POINT{x, y});
            if (inside) {
                changedInside += before.At(x, y) != after.At(x, y);
            } else {
                ASSERT_EQ(before.At(x, y), after.At(x, y)) << "title drawn outside its box at " << x << ", " << y;
            }
        }
    }
    // Enough pixels changed inside the box to show that the text was drawn at all.
    EXPECT_GT(changedInside, 200);
}

// ---- Keys ----

class GameKeysTest : public GameWindowTest {
protected:
    // Focus is on the browser's page window, so keys take the path from the page up through the
    // game window's filter.
    void SetUp() override
    {
        OpenGame();
        page = Browser().PageWindow();
        ::SetActiveWindow(gameHandle);
        ::SetFocus(page);
        ASSERT_EQ(::GetFocus(), page);
    }
    bool PageGotKey(WPARAM key)
    {
        for (const MSG& m : Browser().pageMessages) {
            if (m.message == WM_KEYDOWN && m.wParam == key) {
                return true;
            }
        }
        return false;
    }
    HWND page = nullptr;
};

TEST_F(GameKeysTest, TabIsSwallowed)
{
    PressKey(VK_TAB);
    PressKey('A'); // a key that goes through, to know the Tab would have arrived by now
    ASSERT_TRUE(PumpUntil([&] { return PageGotKey('A'); }));
    EXPECT_FALSE(PageGotKey(VK_TAB));
    EXPECT_EQ(::GetFocus(), page);
}

TEST_F(GameKeysTest, EnterAndEscapeReachThePageAndNeverClose)
{
    PressKey(VK_RETURN);
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(PumpUntil([&] { return PageGotKey(VK_RETURN) && PageGotKey(VK_ESCAPE); }));
    PumpFor(100);
    EXPECT_TRUE(game->IsWindowVisible());
    EXPECT_EQ(main.destroyCalls, 0);
}

TEST_F(GameKeysTest, F5RefreshesCompletelyAndGoesOn)
{
    // F5 both reaches the page and causes one refresh whose level is the VT_I4 value
    // REFRESH_COMPLETELY.
    PressKey(VK_F5);
    ASSERT_TRUE(PumpUntil([&] { return PageGotKey(VK_F5); }));
    ASSERT_EQ(Browser().refreshLevels.size(), 1u);
    const VARIANT& level = Browser().refreshLevels[0].Value();
    EXPECT_EQ(level.vt, VT_I4);
    EXPECT_EQ(level.lVal, REFRESH_COMPLETELY);
}

// The real control claims keys for itself, ahead of the window's key filter in the walk from the
// focused window up. F5 and Tab must reach the game window's filter all the same.
class ClaimingControlKeysTest : public GameKeysTest {
protected:
    void SetUp() override
    {
        GameKeysTest::SetUp();
        // The fake control now answers S_OK for the keys it is offered, claiming them ahead of the
        // window's filter.
        Browser().acceleratorAnswer = S_OK;
    }
    bool Claimed(WPARAM key) const
    {
        // These are the keys claimed by the most recently created control, the one in the open
        // window.
        const std::vector<WPARAM>& claimed = factory.created.back()->keysClaimed;
        return std::find(claimed.begin(), claimed.end(), key) != claimed.end();
    }
};

TEST_F(ClaimingControlKeysTest, F5StillRefreshesCompletely)
{
    PressKey(VK_F5);
    ASSERT_TRUE(PumpUntil([&] { return !Browser().refreshLevels.empty(); }));
    PumpFor(100);
    // Still one refresh after a pause, so nothing refreshed a second time.
    ASSERT_EQ(Browser().refreshLevels.size(), 1u);
    EXPECT_EQ(Browser().refreshLevels[0].Value().lVal, REFRESH_COMPLETELY);
    EXPECT_FALSE(Claimed(VK_F5)) << "the control never had it for a refresh of its own";
}

TEST_F(ClaimingControlKeysTest, TabStillReachesNeitherDialogNorPage)
{
    PressKey(VK_TAB);
    PressKey('A'); // claimed by the control: the Tab would have been by now
    ASSERT_TRUE(PumpUntil([&] { return Claimed('A'); }));
    EXPECT_FALSE(Claimed(VK_TAB));
    EXPECT_FALSE(PageGotKey(VK_TAB));
    EXPECT_EQ(::GetFocus(), page);
}

// ---- Minimized and restored by the system ----

TEST_F(GameWindowTest, TheSystemMinimizesAndRestoresItWithItsCaptionIntact)
{
    OpenGame();
    // The taskbar button, Win+M and Win+Down minimize only windows that allow it.
    EXPECT_EQ(game->GetStyle() & (WS_MINIMIZEBOX | WS_SYSMENU), static_cast<DWORD>(WS_MINIMIZEBOX | WS_SYSMENU));
    EXPECT_EQ(game->GetStyle() & (WS_CAPTION | WS_THICKFRAME | WS_MAXIMIZEBOX), 0u) << "still borderless";
    // The pointer is moved off the window so that no hover frame or tip changes the caption's
    // picture.
    ASSERT_TRUE(MovePointerTo(POINT{WindowRect().left - 50, WindowRect().bottom + 20}));
    PumpFor(100);
    const RECT before = WindowRect();
    const RECT caption{before.left, before.top, before.right, before.top + 24};
    const ScreenPixels shown(caption);

    game->SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
    ASSERT_TRUE(PumpUntil([&] { return game->IsIconic() != FALSE; }));
    PumpFor(100);
    // The caption must really leave the screen, or the comparison after the restore would prove
    // nothing.
    ASSERT_FALSE(ScreenPixels(caption) == shown) << "the caption left the screen";

    game->SendMessage(WM_SYSCOMMAND, SC_RESTORE);
    ASSERT_TRUE(PumpUntil([&] { return !game->IsIconic(); }));
    EXPECT_TRUE(WindowRect() == before);
    // After the restore the caption must be repainted exactly as before.
    EXPECT_TRUE(PumpUntil([&] { return ScreenPixels(caption) == shown; }));
    EXPECT_EQ(ShownFrame(CaptionClose), 0);
}

// ---- Display scale (run at 100 %, 150 % and 200 %) ----

// The page's place in a window `size` big, inside the frame that the pictures for `scale` measure.
RECT PageIn(SIZE size, DisplayScale scale)
{
    // The frame's widths and heights come from the pictures loaded for the scale, so the expected
    // page follows those pictures.
    const auto width = [&](WORD id) { return WidthOf(*LoadPngResource(id, scale)); };
    return RECT{width(IDB_FRAME_LEFT), HeightOf(*LoadPngResource(IDB_FRAME_CAPTION, scale)),
                size.cx - width(IDB_FRAME_RIGHT), size.cy - HeightOf(*LoadPngResource(IDB_FRAME_BOTTOM, scale))};
}

TEST_F(GameWindowTest, TheWindowIsDrawnForTheDisplayScaleAndAgainForAnotherAtTheSystemScale)
{
    ::SetCursorPos(0, ::GetSystemMetrics(SM_CYSCREEN) - 1); // no tip, no hover frame
    OpenGame();
    const auto sizeOf = [](const RECT& r) { return SIZE{r.right - r.left, r.bottom - r.top}; };
    // The pictures for `scale`, pixel for pixel, the page in their frame and all of it in view: at
    // the scale's own zoom when it has room, else at about the largest.
    const auto expectDrawnAt = [&](DisplayScale scale) {
        const SIZE page = sizeOf(PageRect());
        EXPECT_EQ(PageRect(), PageIn(sizeOf(WindowRect()), scale));
        EXPECT_TRUE(game->Caption().CaptionRect().bottom == PageRect().top && AllButtonsShow(0)) << scale.dpi;
        const LONG zoom = Browser().ShownZoom();
        // A zoom keeps the page in view when the 1260x658 designed page, times zoom/100, fits the
        // page rect. For example, a page 1014 wide at 80 needs 1008.
        const auto inView = [&](LONG z) { return 1260 * z <= page.cx * 100 && 658 * z <= page.cy * 100; };
        const bool room = page.cx >= scale.Px(1260) && page.cy >= scale.Px(658);
        // With room, the zoom equals the scale's Px(100). Without room, the zoom must fit while
        // zoom + 2 does not, so it is within 2 of the largest that fits.
        EXPECT_TRUE(inView(zoom) && (room ? zoom == scale.Px(100) : !inView(zoom + 2))) << zoom << " %";
    };
    const DisplayScale scale = SystemScale();
    expectDrawnAt(scale);
    RECT work{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const SIZE window = sizeOf(WindowRect()), page = sizeOf(PageRect());
    // The page is the designed size at this scale unless the work area is smaller. In that case
    // the window fills the work area and the page takes what the frame leaves.
    EXPECT_EQ(page.cx, std::min<LONG>(scale.Px(1260), sizeOf(work).cx - window.cx + page.cx));
    EXPECT_EQ(page.cy, std::min<LONG>(scale.Px(658), sizeOf(work).cy - window.cy + page.cy));
    EXPECT_TRUE(SaveScreenshot(WindowRect(), L"screens\\game-" + std::to_wstring(scale.Px(100)) + L".png"));

    // The title: a font that followed the system's scale in a box that did not was cut at the bottom.
    std::vector<ScreenPixels> shown;
    // An empty title and one with ascenders, descenders and CJK text. The rows where the two
    // captures differ are the rows the title drew into.
    for (const std::wstring& title : {std::wstring(), std::wstring(L"Brinehold 盐沼 Gjpqy")}) {
        Browser().RaiseTitleChange(title);
        EXPECT_TRUE(PumpUntil([&] { return game->GetWindowText() == title; }));
        PumpFor(100);
        const RECT r = WindowRect();
        shown.emplace_back(RECT{r.left, r.top, r.right, r.top + 2 * PageRect().top});
    }
    std::vector<int> rows; // where the title drew
    // In each row x stops at the first differing pixel, and the row counts if one was found.
    for (int y = 0, x = 0; y < shown[0].Height(); ++y, x = 0) {
        while (x < shown[0].Width() && shown[0].At(x, y) == shown[1].At(x, y)) {
            ++x;
        }
        if (x < shown[0].Width()) {
            rows.push_back(y);
        }
    }
    const RECT box = game->Caption().TitleRect();
    ASSERT_FALSE(rows.empty());
    // The drawn rows must lie strictly inside the title box, with at least one clear row above the
    // page's top.
    EXPECT_TRUE(rows.front() > box.top && rows.back() < std::min(box.bottom, PageRect().top) - 1) << "cut by " << box;
    // The text must fill at least half of the box's height.
    EXPECT_GE(2 * static_cast<LONG>(rows.size()), box.bottom - box.top) << "too small for its bar";

    // To another scale: the size the window asks for there (less, here), as the system gives it.
    const auto changeScale = [&](UINT dpi, POINT at, LONG less) {
        SIZE asked{};
        // The same order the system uses: the window is asked for its size at the new dpi, then
        // told of the change with a rect `less` smaller each way at `at`. The window must take
        // that rect as given.
        game->SendMessage(0x02E4 /* WM_GETDPISCALEDSIZE */, dpi, reinterpret_cast<LPARAM>(&asked));
        const RECT suggested{at.x, at.y, at.x + asked.cx - less, at.y + asked.cy - less};
        game->SendMessage(WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
        PumpFor(100);
        return suggested;
    };
    const RECT opened = WindowRect();
    // 100 pixels less each way than the window asked for checks that it accepts a smaller rect.
    const RECT suggested = changeScale(120, POINT{20, 10}, 100); // 125 %, which no run has
    changeScale(0, POINT{0, 0}, 0); // not a display scale: nothing changes
    EXPECT_EQ(WindowRect(), suggested);
    expectDrawnAt(DisplayScale{120});
    LOGFONTW tip{};
    ::GetObjectW(reinterpret_cast<HFONT>(game->ToolTip().SendMessage(WM_GETFONT)), sizeof(tip), &tip);
    NONCLIENTMETRICSW system{sizeof(system)};
    ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(system), &system, 0);
    // The tips' font is the system status font rescaled from the system dpi to 120.
    EXPECT_EQ(tip.lfHeight, ::MulDiv(system.lfStatusFont.lfHeight, 120, scale.dpi)) << "the tips' font";
    // Back at the system dpi with no reduction, the window must return to its opening rect.
    changeScale(scale.dpi, POINT{opened.left, opened.top}, 0);
    EXPECT_EQ(WindowRect(), opened) << "back, at the size it asks for";
    expectDrawnAt(scale);
}

// ---- Ending ----

TEST_F(GameWindowTest, CloseMessageEndsTheApplicationThroughTheMainWindow)
{
    OpenGame();
    game->SendMessage(WM_CLOSE);
    // SendMessage returns after the handling, so the destroy call and the destroyed window can be
    // checked without pumping.
    EXPECT_EQ(main.destroyCalls, 1);
    EXPECT_FALSE(::IsWindow(gameHandle));
}

TEST_F(GameWindowTest, OkCommandEndsTheApplicationThroughTheMainWindow)
{
    OpenGame();
    game->SendMessage(WM_COMMAND, IDOK);
    EXPECT_EQ(main.destroyCalls, 1);
    EXPECT_FALSE(::IsWindow(gameHandle));
}

} // namespace
