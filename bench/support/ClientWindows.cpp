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
struct WindowSearch {
    DWORD processId;
    int width;
    int height;
    HWND found;
};

BOOL CALLBACK MatchWindow(HWND hWnd, LPARAM lParam)
{
    auto* search = reinterpret_cast<WindowSearch*>(lParam);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(hWnd, &owner);
    RECT r{};
    ::GetWindowRect(hWnd, &r);
    if (owner == search->processId && ::IsWindowVisible(hWnd) &&
        (::GetWindowLongW(hWnd, GWL_EXSTYLE) & WS_EX_LAYERED) != 0 && r.right - r.left == search->width &&
        r.bottom - r.top == search->height) {
        search->found = hWnd;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK MatchGameWindow(HWND hWnd, LPARAM lParam)
{
    auto* search = reinterpret_cast<WindowSearch*>(lParam);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(hWnd, &owner);
    const auto exStyle = static_cast<DWORD>(::GetWindowLongW(hWnd, GWL_EXSTYLE));
    if (owner == search->processId && ::IsWindowVisible(hWnd) && (exStyle & WS_EX_APPWINDOW) != 0 &&
        (exStyle & WS_EX_LAYERED) == 0) {
        search->found = hWnd;
        return FALSE;
    }
    return TRUE;
}
} // namespace

SIZE LoginWindowSize()
{
    const DisplayScale scale = SystemScale();
    return SIZE{scale.Px(867), scale.Px(556) + scale.Px(loginBackgroundBand)};
}

std::string ScaleNamed()
{
    const DisplayScale scale = SystemScale();
    return scale.IsBase() ? "" : " at " + std::to_string(scale.Px(100)) + " %";
}

HWND FindVisibleWindow(DWORD processId, SIZE size)
{
    WindowSearch search{processId, size.cx, size.cy, nullptr};
    ::EnumWindows(&MatchWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND FindGameWindow(DWORD processId)
{
    WindowSearch search{processId, 0, 0, nullptr};
    ::EnumWindows(&MatchGameWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void ExitClient(HWND login) { ::PostMessageW(login, WM_COMMAND, ID_TRAY_EXIT, 0); }

int RunHandOver()
{
    CKestrinApp app;
    if (!app.InitInstance()) {
        return 2;
    }
    PostString(app.loginDialog->m_hWnd, UM_OPEN_GAME, app.clientUrl + L"?" + g_profile.clientMarker);
    return app.Run();
}

} // namespace bench
