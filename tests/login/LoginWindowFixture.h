// The login window as the application builds it, with scripted browser controls behind it, and
// what the login suites look at.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/VantorClientApp.h"
#include "framework/GdiplusSession.h"
#include "login/VantorLoginDlg.h"
#include "translucent/StandardDialog.h"
#include "support/HotKeyFree.h"
#include "support/ManualRetryTimer.h"
#include "support/ScriptedBrowserFactory.h"

namespace logintest {

// The login window with its protected state in reach, and a record of every presented surface.
class TestLoginDlg : public CVantorLoginDlg {
public:
    using CVantorLoginDlg::CVantorLoginDlg;

    struct Presented {
        unsigned frameIndex;  // the loading frame the label showed
        unsigned labelPixels; // a checksum of the label's area of the surface
        RECT area;            // what was presented, in client coordinates
    };
    std::vector<Presented> presented;
    std::vector<ULONGLONG> viewChangedAt; // the tick count at each change into or out of view

    const std::vector<CTranslucentWnd*>& RenderList() const { return m_renderList; }
    CStandardDialog& Companion() const { return *m_companion; }

protected:
    void OnSurfacePresented(const PremultipliedSurface& surface, const RECT& area) override;
    void OnViewChanged(bool inView) override;
};

class LoginWindowTest : public testing::Test {
protected:
    static constexpr wchar_t clientUrl[] = L"http://127.0.0.1:18417/ventmar-client/";
    static constexpr wchar_t homeUrl[] = L"http://127.0.0.1:18417/index/navigation?type=mainsite";
    static constexpr wchar_t forumUrl[] = L"http://127.0.0.1:18417/index/navigation?type=forum";
    static constexpr wchar_t paymentUrl[] = L"http://127.0.0.1:18417/index/navigation?type=payment";
    static constexpr wchar_t supportUrl[] = L"http://127.0.0.1:18417/ventmar/";

    void SetUp() override;
    void TearDown() override;

    // Posts the hand-over as the login page's browser does, and waits for the game window.
    void HandOver(const std::wstring& url);
    testsupport::ScriptedBrowser& LoginPage() { return *browsers.created.front().Get(); }
    testsupport::ScriptedBrowser& GamePage() { return *browsers.created.at(1).Get(); }
    CWnd& Companion() { return login->Companion(); }
    // Clicks the middle of a window with real pointer input.
    static void Click(const CWnd& window);

    testsupport::ManualClock clock; // of the login page's tries; outlives the login window
    GdiplusSession gdiplus;
    testsupport::ScriptedBrowserFactory browsers;
    CVantorClientApp app;
    std::unique_ptr<TestLoginDlg> login;
};

// Where `child` lies in `parent`'s client area.
RECT RectInParent(const CWnd& child, const CWnd& parent);
// Whether the shell still shows the login window's tray icon.
bool TrayIconShown(const TrayIcon& icon);
using testsupport::HotKeyFree;
// Presses and releases keys with real keyboard input; modifiers first.
void PressKeys(std::initializer_list<WORD> keys);

} // namespace logintest
