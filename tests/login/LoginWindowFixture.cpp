/*
 * Builds the application's login window afresh for each test and records what the suites inspect.
 * SetUp points the app at local addresses and creates TestLoginDlg with a background composer
 * taken from the app. It registers the dialog as the app's login and main window, creates it from
 * IDD_LOGIN, swaps in the manual clock's retry timer, and then lets the app finish setting it up.
 * TestLoginDlg hooks presentation to record a checksum of the label's pixels, and view changes to
 * record their ticks. TearDown destroys the window and drains WM_QUIT so that the next test's
 * pumping still works.
 */
#include "LoginWindowFixture.h"

#include <shellapi.h>

#include <vector>

#include "browser/LoginHtmlCtrl.h"
#include "game/GameDlg.h"
#include "resource.h"
#include "support/MessagePump.h"
#include "support/SyntheticInput.h"

namespace logintest {

void TestLoginDlg::OnSurfacePresented(const PremultipliedSurface& surface, const RECT& area)
{
    RECT r{};
    m_loadingLabel.GetWindowRect(&r);
    // The label's screen rectangle is converted to this window's client coordinates, so that it
    // indexes the surface.
    ScreenToClient(&r);
    unsigned sum = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            // The checksum starts at 0 and folds in each pixel row by row: pixels 1 then 2 give
            // 0*31+1 = 1, then 1*31+2 = 33. Being unsigned, it wraps on overflow.
            sum = sum * 31 + surface.PixelAt(x, y);
        }
    }
    presented.push_back({m_loadingFrameIndex, sum, area});
}

void TestLoginDlg::OnViewChanged(bool inView)
{
    // The tick is stored before the base handler runs, so it marks when the change arrived.
    viewChangedAt.push_back(::GetTickCount64());
    CVantorLoginDlg::OnViewChanged(inView);
}

void LoginWindowTest::SetUp()
{
    // The pointer rests outside the login window, so no button starts out hovered.
    ::SetCursorPos(0, ::GetSystemMetrics(SM_CYSCREEN) - 1);
    app.clientUrl = clientUrl;
    app.homeUrl = homeUrl;
    app.forumUrl = forumUrl;
    app.paymentUrl = paymentUrl;
    app.supportUrl = supportUrl;
    login = std::make_unique<TestLoginDlg>([this](DisplayScale scale) { return app.ComposeLoginBackground(scale); },
                                           SystemScale());
    app.loginDialog = login.get();
    app.m_pMainWnd = login.get();
    ASSERT_TRUE(login->Create(IDD_LOGIN, nullptr));
    // The retry timer is swapped only after Create, so the page's retries fire only when a test
    // advances the clock.
    login->LoginBrowser().SetRetryTimer(clock.Timer());
    app.SetUpLoginWindow();
}

void LoginWindowTest::TearDown()
{
    if (login && ::IsWindow(login->m_hWnd)) {
        login->DestroyWindow();
    }
    login.reset();
    // Destroying the main window asked the (absent) loop to quit; the next test needs timers.
    MSG quit;
    while (::PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
}

void LoginWindowTest::HandOver(const std::wstring& url)
{
    ASSERT_TRUE(PostString(login->m_hWnd, UM_OPEN_GAME, url));
    ASSERT_TRUE(testsupport::PumpUntil([&] { return login->m_gameWindow && login->m_gameWindow->IsWindowVisible(); }));
}

void LoginWindowTest::Click(const CWnd& window)
{
    RECT r{};
    window.GetWindowRect(&r);
    ASSERT_TRUE(testsupport::MovePointerTo(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}));
    testsupport::PressLeftButton();
    testsupport::ReleaseLeftButton();
}

RECT RectInParent(const CWnd& child, const CWnd& parent)
{
    RECT r{};
    child.GetWindowRect(&r);
    parent.ScreenToClient(&r);
    return r;
}

bool TrayIconShown(const TrayIcon& icon)
{
    // Modifying nothing succeeds exactly when the shell knows the icon.
    NOTIFYICONDATAW probe = icon.Record();
    probe.uFlags = 0;
    return ::Shell_NotifyIconW(NIM_MODIFY, &probe) != FALSE;
}

void PressKeys(std::initializer_list<WORD> keys)
{
    std::vector<INPUT> inputs;
    for (WORD key : keys) {
        INPUT down{};
        down.type = INPUT_KEYBOARD;
        down.ki.wVk = key;
        inputs.push_back(down);
    }
    // The releases go in reverse order, so {VK_CONTROL, '1'} sends Ctrl down, 1 down, 1 up, Ctrl
    // up.
    for (auto it = std::rbegin(keys); it != std::rend(keys); ++it) {
        INPUT up{};
        up.type = INPUT_KEYBOARD;
        up.ki.wVk = *it;
        up.ki.dwFlags = KEYEVENTF_KEYUP;
        inputs.push_back(up);
    }
    ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

} // namespace logintest
