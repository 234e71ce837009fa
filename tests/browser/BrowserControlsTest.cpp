// The browser controls with the scripted control: creation from a dialog's placeholder, host
// settings, and what the login and game browsers tell the other windows.
#include <gtest/gtest.h>

#include "browser/BrowserDialog.h"
#include "support/MessageRecorder.h"
#include "framework/Dialog.h"
#include "framework/HtmlClientSite.h"
#include "framework/WinApp.h"
#include "browser/GameHtmlCtrl.h"
#include "browser/LoginHtmlCtrl.h"
#include "resource.h"
#include "support/MessagePump.h"
#include "support/ScriptedBrowserFactory.h"
#include "support/RectComparison.h"

using testsupport::PumpFor;
using testsupport::PumpUntil;
using testsupport::ScriptedBrowser;
using testsupport::ScriptedBrowserFactory;

namespace {

using namespace browsertest;

// A snapshot of the placeholder control taken before the browser replaces it.
struct Placeholder {
    HWND hWnd;
    DWORD style;
    RECT rect; // in the dialog's client coordinates
};

// The rectangle is taken in screen coordinates and mapped into the dialog's client area; mapping
// two points converts the whole RECT.
Placeholder PlaceholderOf(const CDialog& dialog, int id)
{
    Placeholder p{::GetDlgItem(dialog.m_hWnd, id), 0, {}};
    p.style = static_cast<DWORD>(::GetWindowLongW(p.hWnd, GWL_STYLE));
    ::GetWindowRect(p.hWnd, &p.rect);
    ::MapWindowPoints(nullptr, dialog.m_hWnd, reinterpret_cast<POINT*>(&p.rect), 2);
    return p;
}

// Counts direct children only, by walking the sibling chain from the first child.
int ChildCount(HWND parent)
{
    int count = 0;
    for (HWND child = ::GetWindow(parent, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
        ++count;
    }
    return count;
}

class BrowserControlsTest : public testing::Test {
protected:
    // Tests point m_pMainWnd at recorder objects that live in the test body and are gone by the
    // time the fixture is destroyed.
    ~BrowserControlsTest() override { app.m_pMainWnd = nullptr; }

    ScriptedBrowserFactory factory;
    CWinApp app;
};

TEST_F(BrowserControlsTest, TheBrowserTakesThePlaceholdersStyleRectangleAndId)
{
    const struct {
        UINT templateId;
        int placeholderId;
    } templates[] = {{IDD_COMPANION, IDC_LOGIN_BROWSER}, {IDD_GAME, IDC_GAME_BROWSER}};
    for (const auto& t : templates) {
        BrowserDialog<CHtmlCtrl> dialog(t.templateId);
        const Placeholder placeholder = PlaceholderOf(dialog, t.placeholderId);
        ASSERT_NE(placeholder.hWnd, nullptr);
        const int children = ChildCount(dialog.m_hWnd);

        // The browser must take the placeholder's id, exact style and rectangle. The child count
        // stays the same because the placeholder is destroyed, and the control must have an event
        // sink attached.
        ASSERT_TRUE(dialog.browser.CreateFromPlaceholder(t.placeholderId, &dialog));
        EXPECT_FALSE(::IsWindow(placeholder.hWnd));
        EXPECT_EQ(::GetDlgItem(dialog.m_hWnd, t.placeholderId), dialog.browser.m_hWnd);
        EXPECT_EQ(dialog.browser.GetStyle(), placeholder.style);
        EXPECT_EQ(dialog.browser.GetStyle() & (WS_CHILD | WS_VISIBLE | WS_GROUP), WS_CHILD | WS_VISIBLE | WS_GROUP);
        const Placeholder taken = PlaceholderOf(dialog, t.placeholderId);
        EXPECT_EQ(taken.rect, placeholder.rect) << t.templateId;
        EXPECT_EQ(ChildCount(dialog.m_hWnd), children);
        EXPECT_TRUE(factory.Last().HasSink());
    }
}

TEST_F(BrowserControlsTest, AMissingPlaceholderCreatesNothing)
{
    BrowserDialog<CHtmlCtrl> dialog(IDD_COMPANION);
    const int children = ChildCount(dialog.m_hWnd);
    // The companion template has no game-browser placeholder, so creation fails without making a
    // window or a control.
    EXPECT_FALSE(dialog.browser.CreateFromPlaceholder(IDC_GAME_BROWSER, &dialog));
    EXPECT_EQ(dialog.browser.m_hWnd, nullptr);
    EXPECT_EQ(ChildCount(dialog.m_hWnd), children);
    EXPECT_TRUE(factory.created.empty());
}

TEST_F(BrowserControlsTest, TheControlOutlivesItsWindowAndReleasesTheBrowserWithIt)
{
    BrowserDialog<CHtmlCtrl> dialog(IDD_COMPANION);
    ASSERT_TRUE(dialog.browser.CreateFromPlaceholder(IDC_LOGIN_BROWSER, &dialog));
    // Destroying the dialog window leaves the member object alive, but the hosted browser is
    // released and the site is detached.
    dialog.DestroyWindow();
    // Still a live member: its window is gone and so is the hosted browser.
    EXPECT_EQ(dialog.browser.m_hWnd, nullptr);
    EXPECT_EQ(dialog.browser.GetBrowser(), nullptr);
    EXPECT_FALSE(factory.Last().HasSite());
}

TEST_F(BrowserControlsTest, HostInfoGainsExactlyNoHelpMenuNoBorderAndNoScrollBars)
{
    BrowserDialog<CHtmlCtrl> dialog(IDD_COMPANION);
    ASSERT_TRUE(dialog.browser.CreateFromPlaceholder(IDC_LOGIN_BROWSER, &dialog));
    // For each set of starting flags, the result must be those flags ORed with 0x0E and DPI_AWARE,
    // so no flag is ever cleared. For example, 0x2 becomes 0x0E | DPI_AWARE.
    for (const DWORD before : {0x0u, 0x0Eu, 0x2u, 0x10u, 0x40000u | 0x4u, 0xFFFFFFF0u}) {
        DOCHOSTUIINFO info{};
        info.dwFlags = before;
        info.dwDoubleClick = DOCHOSTUIDBLCLK_SHOWCODE;
        EXPECT_EQ(factory.Last().AskHostInfo(info), S_OK);
        EXPECT_EQ(info.dwFlags, before | 0x0Eu | DOCHOSTUIFLAG_DPI_AWARE) << std::hex << before;
        EXPECT_EQ(info.dwDoubleClick, static_cast<DWORD>(DOCHOSTUIDBLCLK_SHOWCODE));
        EXPECT_EQ(info.pchHostCss, nullptr);
    }
    // A null info pointer is accepted and still returns S_OK.
    EXPECT_EQ(dialog.browser.OnGetHostInfo(nullptr), S_OK);
}

// Silent mode would also swallow sign-in, certificate and download prompts: only script errors go.
TEST_F(BrowserControlsTest, BothBrowsersKeepOnlyScriptErrorsQuietAndNeverUseSilentMode)
{
    BrowserDialog<CLoginHtmlCtrl> login(IDD_COMPANION);
    ASSERT_TRUE(login.browser.CreateFromPlaceholder(IDC_LOGIN_BROWSER, &login));
    ScriptedBrowser& loginControl = factory.Last();
    BrowserDialog<CGameHtmlCtrl> game(IDD_GAME);
    ASSERT_TRUE(game.browser.CreateFromPlaceholder(IDC_GAME_BROWSER, &game));
    const struct {
        const GUID* group;
        DWORD id;
        HRESULT result;
    } cases[] = {{&docHostCommandGroup, OLECMDID_SHOWSCRIPTERROR, S_OK},
                 {&docHostCommandGroup, OLECMDID_SHOWMESSAGE, OLECMDERR_E_NOTSUPPORTED},
                 {nullptr, OLECMDID_SHOWSCRIPTERROR, OLECMDERR_E_NOTSUPPORTED},
                 {&IID_IUnknown, OLECMDID_SHOWSCRIPTERROR, OLECMDERR_E_UNKNOWNGROUP}};
    // Both controls are checked: silent mode stays off, and the calls arrive in the listed order.
    for (ScriptedBrowser* control : {&loginControl, &factory.Last()}) {
        EXPECT_EQ(control->silent, VARIANT_FALSE);
        EXPECT_EQ(control->calls, (std::vector<std::string>{"SetClientSite", "DoVerb -5", "Advise"}));
        const ComPtr<IOleCommandTarget> commands = control->SiteCommands();
        ASSERT_TRUE(commands);
        for (const auto& c : cases) {
            ComVariant out;
            // Only the script-error command in the doc-host group returns S_OK with a true
            // VT_BOOL. Other commands in that group, and a null group, are not supported, and any
            // other group is unknown.
            EXPECT_EQ(commands->Exec(c.group, c.id, 0, nullptr, out.Get()), c.result) << c.id;
            EXPECT_EQ(V_VT(out.Get()) == VT_BOOL && V_BOOL(out.Get()) == VARIANT_TRUE, c.result == S_OK);
            OLECMD status{c.id, 0};
            // QueryStatus fails only for an unknown group; otherwise it succeeds and marks only
            // the script-error command as supported and enabled.
            EXPECT_EQ(commands->QueryStatus(c.group, 1, &status, nullptr),
                      c.result == OLECMDERR_E_UNKNOWNGROUP ? c.result : S_OK);
            EXPECT_EQ(status.cmdf, c.result == S_OK ? DWORD{OLECMDF_SUPPORTED | OLECMDF_ENABLED} : 0u);
        }
    }
}

TEST_F(BrowserControlsTest, TheContextMenuIsRefused)
{
    BrowserDialog<CHtmlCtrl> dialog(IDD_COMPANION);
    ASSERT_TRUE(dialog.browser.CreateFromPlaceholder(IDC_LOGIN_BROWSER, &dialog));
    // Returning S_OK tells the browser the host has handled the menu, so no menu appears.
    EXPECT_EQ(factory.Last().AskShowContextMenu(POINT{40, 40}), S_OK);
}

TEST_F(BrowserControlsTest, EachCompletedDocumentPostsOnePageReady)
{
    MessageRecorder login;
    // The login browser posts to the application's main window, so a recorder in that role
    // captures what it sends.
    app.m_pMainWnd = &login;
    BrowserDialog<CLoginHtmlCtrl> companion(IDD_COMPANION);
    ASSERT_TRUE(companion.browser.CreateFromPlaceholder(IDC_LOGIN_BROWSER, &companion));
    ScriptedBrowser& browser = factory.Last();

    // A page with two frames: each frame's document, then the page itself.
    browser.RaiseDocumentComplete(L"http://127.0.0.1:18417/ventmar-client/news.html");
    browser.RaiseDocumentComplete(L"http://127.0.0.1:18417/ventmar-client/form.html");
    browser.RaiseDocumentComplete(L"http://127.0.0.1:18417/ventmar-client/");
    // Nothing has arrived before pumping, which shows the message is posted rather than sent.
    EXPECT_EQ(login.Count(UM_PAGE_READY), 0u) << "posted, never sent";
    // A page with two frames raises three completions, and each one gives its own message.
    ASSERT_TRUE(PumpUntil([&] { return login.Count(UM_PAGE_READY) == 3; }));
    // A later navigation of the login page reports again.
    browser.RaiseDocumentComplete(L"http://127.0.0.1:18417/ventmar-client/?retry=1");
    PumpFor(50);
    EXPECT_EQ(login.Count(UM_PAGE_READY), 4u);
    for (const ReceivedMessage& r : login.received) {
        EXPECT_EQ(r.text, L"") << "UM_PAGE_READY carries wParam 0 and lParam 0";
    }
}

TEST_F(BrowserControlsTest, OnlyTheHandOverAddressIsCancelledAndPostedWhole)
{
    MessageRecorder login;
    app.m_pMainWnd = &login;
    BrowserDialog<CLoginHtmlCtrl> companion(IDD_COMPANION);
    ASSERT_TRUE(companion.browser.CreateFromPlaceholder(IDC_LOGIN_BROWSER, &companion));
    ScriptedBrowser& browser = factory.Last();

    // As the cases show, the match ignores case and requires vantorclient=1 as the last query
    // parameter with nothing after it. A fragment, a later parameter, or a bare string that is not
    // a URL is not a hand-over.
    const struct {
        const wchar_t* url;
        bool handOver;
    } cases[] = {
        {L"http://127.0.0.1:18417/game/start?server=3&vantorclient=1", true},
        {L"http://127.0.0.1:18417/Game/Start?server=3&VantorClient=1", true},
        {L"http://127.0.0.1:18417/game/start?vantorclient=1#play", false},
        {L"http://127.0.0.1:18417/game/start?vantorclient=1&server=3", false},
        {L"vantorclient=1", false},
        {L"http://127.0.0.1:18417/ventmar-client/", false},
    };
    for (const auto& c : cases) {
        // Cleared for each case so that every case's messages are counted on their own.
        login.received.clear();
        companion.browser.Navigate(c.url);
        PumpFor(50);
        ASSERT_FALSE(browser.navigations.empty());
        EXPECT_EQ(browser.navigations.back().cancelled, c.handOver) << c.url;
        if (c.handOver) {
            ASSERT_EQ(login.received.size(), 1u) << c.url;
            EXPECT_EQ(login.received[0].message, UM_OPEN_GAME);
            // The posted text is the full address, query included.
            EXPECT_EQ(login.received[0].text, c.url);
        } else {
            EXPECT_TRUE(login.received.empty()) << c.url;
        }
    }
}

TEST_F(BrowserControlsTest, WithoutAMainWindowTheHandOverIsStillCancelled)
{
    BrowserDialog<CLoginHtmlCtrl> companion(IDD_COMPANION);
    ASSERT_TRUE(companion.browser.CreateFromPlaceholder(IDC_LOGIN_BROWSER, &companion));
    // With no main window to notify, the hand-over is still cancelled, and a later document
    // completion still returns S_OK.
    EXPECT_TRUE(factory.Last().RaiseBeforeNavigate2(L"http://h/game?vantorclient=1"));
    EXPECT_EQ(factory.Last().RaiseDocumentComplete(L"http://h/"), S_OK);
}

TEST_F(BrowserControlsTest, ATitleGoesWholeToTheGameWindowAndCutIntoTheTrayTip)
{
    TrayOwnerRecorder login;
    app.m_pMainWnd = &login;
    login.tray.Add(login.m_hWnd, UM_TRAY_NOTIFY, ::LoadIconW(nullptr, IDI_APPLICATION));
    MessageRecorder game;
    CGameHtmlCtrl browser;
    const RECT area{0, 0, 200, 100};
    ASSERT_TRUE(browser.Create(nullptr, nullptr, WS_CHILD, area, &game, IDC_GAME_BROWSER));

    std::wstring title;
    // A 200-character title cycles A to Z, with a non-Latin character placed at index 130.
    for (int i = 0; i < 200; ++i) {
        title += static_cast<wchar_t>(L'A' + i % 26);
    }
    title[130] = L'城';
    factory.Last().RaiseTitleChange(title);
    // The tray tip is set immediately and gets only the first 126 characters, so the character at
    // index 130 is cut off.
    EXPECT_EQ(std::wstring(login.tray.Record().szTip), title.substr(0, 126));
    EXPECT_EQ(game.Count(UM_TITLE_CHANGED), 0u) << "posted, never sent";
    // The game window gets the whole title, posted rather than sent, while the login window gets
    // none.
    ASSERT_TRUE(PumpUntil([&] { return game.Count(UM_TITLE_CHANGED) == 1; }));
    EXPECT_EQ(game.received[0].text, title);
    EXPECT_EQ(login.Count(UM_TITLE_CHANGED), 0u);

    // A short title containing non-Latin characters goes unchanged to both the tray tip and the
    // game window.
    factory.Last().RaiseTitleChange(L"Brinehold - 第3服");
    EXPECT_STREQ(login.tray.Record().szTip, L"Brinehold - 第3服");
    ASSERT_TRUE(PumpUntil([&] { return game.Count(UM_TITLE_CHANGED) == 2; }));
    EXPECT_EQ(game.received[1].text, L"Brinehold - 第3服");
    browser.DestroyWindow();
}

TEST_F(BrowserControlsTest, ATitleWithoutATrayOwnerStillReachesTheGameWindow)
{
    MessageRecorder notATrayOwner;
    // The main window here cannot hold a tray icon, yet the title must still reach the game
    // window.
    app.m_pMainWnd = &notATrayOwner;
    MessageRecorder game;
    CGameHtmlCtrl browser;
    ASSERT_TRUE(browser.Create(nullptr, nullptr, WS_CHILD, RECT{0, 0, 20, 20}, &game, IDC_GAME_BROWSER));
    factory.Last().RaiseTitleChange(L"Brinehold");
    EXPECT_TRUE(PumpUntil([&] { return game.Count(UM_TITLE_CHANGED) == 1; }));
    browser.DestroyWindow();
}

TEST_F(BrowserControlsTest, TheGameBrowserRefreshesCompletelyAndNeverCancels)
{
    MessageRecorder game;
    CGameHtmlCtrl browser;
    ASSERT_TRUE(browser.Create(nullptr, nullptr, WS_CHILD, RECT{0, 0, 20, 20}, &game, IDC_GAME_BROWSER));
    // Even an address that the login browser would hand over is not cancelled by the game browser.
    browser.Navigate(L"http://127.0.0.1:18417/game/start?vantorclient=1");
    browser.Refresh2(REFRESH_COMPLETELY);
    ScriptedBrowser& scripted = factory.Last();
    ASSERT_EQ(scripted.navigations.size(), 1u);
    EXPECT_FALSE(scripted.navigations[0].cancelled);
    ASSERT_EQ(scripted.refreshLevels.size(), 1u);
    // The refresh level is passed through unchanged as a VT_I4 value.
    EXPECT_EQ(V_I4(&scripted.refreshLevels[0].Value()), REFRESH_COMPLETELY);
    browser.DestroyWindow();
}

} // namespace
