/*
 * Finds the client's windows from outside by walking all top-level windows and keeping the first
 * visible one of a process that passes a test. The login window is the layered one of the exact
 * scaled size, and the game window is the one with a taskbar button that is not layered.
 * ExitClient and RunHandOver drive the client; RunHandOver runs the real start-up in this process
 * and hands the game address to its login window.
 */
#include "ClientWindows.h"

#include "app/KestrinApp.h"
#include "browser/PrivateMessages.h"
#include "edition/EditionProfile.h"
#include "framework/DisplayScale.h"
#include "login/LoginLayout.h"
#include "login/VantorLoginDlg.h"
#include "resource.h"

namespace bench {

namespace {
// The first visible top-level window of `processId` that `matches` accepts, or null.
template <class Match> HWND FindVisibleWindowOf(DWORD processId, Match matches)
{
    // The captureless callback below reaches the process id, the test and the result only through
    // this struct, passed as lParam.
    struct Search {
        DWORD processId;
        Match& matches;
        HWND found;
    } search{processId, matches, nullptr};
    ::EnumWindows(
        [](HWND hWnd, LPARAM lParam) -> BOOL {
            auto* s = reinterpret_cast<Search*>(lParam);
            DWORD owner = 0;
            ::GetWindowThreadProcessId(hWnd, &owner);
            if (owner != s->processId || !::IsWindowVisible(hWnd) || !s->matches(hWnd)) {
                return TRUE;
            }
            s->found = hWnd;
            // Returning FALSE stops EnumWindows at the first match.
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

DWORD ExStyleOf(HWND window) { return static_cast<DWORD>(::GetWindowLongW(window, GWL_EXSTYLE)); }
} // namespace

SIZE LoginWindowSize()
{
    const DisplayScale scale = SystemScale();
    // The background's height and the band are scaled separately, so each is rounded on its own.
    return SIZE{scale.Px(867), scale.Px(556) + scale.Px(loginBackgroundBand)};
}

std::string ScaleNamed()
{
    const DisplayScale scale = SystemScale();
    // At 200 % Px(100) is 200, which gives " at 200 %".
    return scale.IsBase() ? "" : " at " + std::to_string(scale.Px(100)) + " %";
}

HWND FindVisibleWindow(DWORD processId, SIZE size)
{
    return FindVisibleWindowOf(processId, [size](HWND window) {
        RECT r{};
        ::GetWindowRect(window, &r);
        // Compares the outer window rectangle, borders included, with the size exactly.
        return (ExStyleOf(window) & WS_EX_LAYERED) != 0 && r.right - r.left == size.cx && r.bottom - r.top == size.cy;
    });
}

HWND FindGameWindow(DWORD processId)
{
    return FindVisibleWindowOf(processId, [](HWND window) {
        return (ExStyleOf(window) & WS_EX_APPWINDOW) != 0 && (ExStyleOf(window) & WS_EX_LAYERED) == 0;
    });
}

void ExitClient(HWND login) { ::PostMessageW(login, WM_COMMAND, ID_TRAY_EXIT, 0); }

int RunHandOver()
{
    CKestrinApp app;
    if (!app.InitInstance()) {
        // 2 tells a failed start-up apart from the exit code that Run returns.
        return 2;
    }
    // The game address gets the profile's client marker as its query after '?'.
    PostString(app.loginDialog->m_hWnd, UM_OPEN_GAME, app.clientUrl + L"?" + g_profile.clientMarker);
    return app.Run();
}

} // namespace bench
