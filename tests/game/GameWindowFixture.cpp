#include "GameWindowFixture.h"

#include "edition/EditionProfile.h"
#include "edition/SkinImages.h"
#include "framework/GdiObject.h"
#include "game/CaptionButtonPicture.h"
#include "browser/PrivateMessages.h"
#include "resource.h"
#include "support/MessagePump.h"

namespace gametest {

BEGIN_MESSAGE_MAP(MainWindowStandIn, CWnd)
    ON_MESSAGE(UM_TOGGLE_VISIBLE, OnToggleVisible)
END_MESSAGE_MAP()

MainWindowStandIn::MainWindowStandIn()
{
    // A 40 by 40 popup that is never shown and only owns the game window.
    CreateEx(0, nullptr, L"main window", WS_POPUP, RECT{0, 0, 40, 40}, nullptr, 0);
}

MainWindowStandIn::~MainWindowStandIn() { CWnd::DestroyWindow(); }

// Counts the calls, so tests can tell whether the game asked to close the main window.
BOOL MainWindowStandIn::DestroyWindow()
{
    ++destroyCalls;
    return CWnd::DestroyWindow();
}

// Only counts the requests and changes nothing.
LRESULT MainWindowStandIn::OnToggleVisible(WPARAM, LPARAM)
{
    ++toggles;
    return 0;
}

GameWindowTest::GameWindowTest()
    : m_savedPage(g_profile.gameWindowSize), m_savedSettingsPicture(g_profile.gameSettingsButtonImageId)
{
    app.m_pMainWnd = &main;
}

GameWindowTest::~GameWindowTest()
{
    // A test may already have destroyed the game window itself.
    if (GameWindowAlive()) {
        game->DestroyWindow();
    }
    game.reset();
    app.m_pMainWnd = nullptr;
    // Destroying the main window asks the loop to end: nothing here runs that loop.
    MSG quit;
    while (::PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    g_profile.gameWindowSize = m_savedPage;
    g_profile.gameSettingsButtonImageId = m_savedSettingsPicture;
}

void GameWindowTest::OpenGame()
{
    game = std::make_unique<CGameDlg>();
    ASSERT_TRUE(game->Create(IDD_GAME, &main));
    gameHandle = game->m_hWnd;
    // Retries run on the test clock, so tests move time with clock.Advance instead of waiting.
    game->m_browser.SetRetryTimer(clock.Timer());
    game->FitSizeToWorkArea();
    game->ApplyWindowSize();
    game->ModifyStyleEx(0, WS_EX_APPWINDOW);
    game->m_browser.Navigate(L"http://127.0.0.1:18417/game?vantorclient=1");
    game->ShowWindow(SW_SHOW);
    testsupport::PumpFor(200);
}

RECT GameWindowTest::WindowRect() const
{
    RECT r{};
    ::GetWindowRect(gameHandle, &r);
    return r;
}

RECT GameWindowTest::PageRect() const
{
    RECT r{};
    ::GetWindowRect(game->m_browser.m_hWnd, &r);
    ::MapWindowPoints(nullptr, gameHandle, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

POINT GameWindowTest::OnScreen(POINT inWindow) const
{
    const RECT r = WindowRect();
    // The offset is from the window's outer top-left, not from its client area.
    return POINT{r.left + inWindow.x, r.top + inWindow.y};
}

POINT GameWindowTest::CentreOf(CaptionButton button) const
{
    const RECT& r = game->Caption().ButtonRect(button);
    // Integer halving: left 10 and right 31 give a centre x of 20.
    return OnScreen(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

namespace {
DWORD RgbOf(Gdiplus::Bitmap& image, int x, int y)
{
    Gdiplus::Color color;
    image.GetPixel(x, y, &color);
    return color.GetValue();
}
} // namespace

int GameWindowTest::ShownFrame(CaptionButton button) const
{
    std::vector<SkinImage> frames = LoadStateFrames(CaptionButtonPicture(button), game->Caption().Scale());
    const RECT& inWindow = game->Caption().ButtonRect(button);
    const POINT topLeft = OnScreen(POINT{inWindow.left, inWindow.top});
    const int width = static_cast<int>(frames[0]->GetWidth());
    const int height = static_cast<int>(frames[0]->GetHeight());
    const testsupport::ScreenPixels screen(RECT{topLeft.x, topLeft.y, topLeft.x + width, topLeft.y + height});
    // Only pixels that are opaque in every frame and tell the frames apart decide.
    for (int k = 0; k < static_cast<int>(frames.size()); ++k) {
        int compared = 0;
        bool matches = true;
        for (int y = 0; y < height && matches; ++y) {
            for (int x = 0; x < width && matches; ++x) {
                const DWORD a = RgbOf(*frames[0], x, y);
                const DWORD b = RgbOf(*frames[1], x, y);
                const DWORD c = RgbOf(*frames[2], x, y);
                // Frames 0 to 2 are read here, so the picture needs at least three frames. Pixels
                // that are not fully opaque in all three, or that are equal in all three, cannot
                // tell the frames apart.
                if ((a >> 24) != 0xFF || (b >> 24) != 0xFF || (c >> 24) != 0xFF || (a == b && b == c)) {
                    continue;
                }
                ++compared;
                // Alpha is masked off before the comparison with the screen pixel.
                matches = (RgbOf(*frames[k], x, y) & 0x00FFFFFF) == screen.At(x, y);
            }
        }
        // A frame with no deciding pixels never counts as a match. The first matching frame wins,
        // and -1 means none matched.
        if (matches && compared > 0) {
            return k;
        }
    }
    return -1;
}

bool GameWindowTest::AllButtonsShow(int frame) const
{
    // True only when every button shows that frame. One button showing another frame, or none,
    // makes it false.
    for (int b = 0; b < CaptionButtonCount; ++b) {
        if (ShownFrame(static_cast<CaptionButton>(b)) != frame) {
            return false;
        }
    }
    return true;
}

} // namespace gametest
