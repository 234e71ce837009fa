// Start-up: the whole sequence on scripted browser controls, its end when the login window
// cannot be made, and the Desktop check that decides whether the shortcut is written.
#include <gtest/gtest.h>

#include <cwctype>

#include "BrowserEmulationKey.h"
#include "ShortcutFixtures.h"
#include "shell/DesktopCheck.h"
#include "edition/EditionProfile.h"
#include "app/KestrinApp.h"
#include "resource.h"
#include "support/BitmapPixels.h"
#include "login/VantorLoginDlg.h"
#include "support/MessagePump.h"
#include "support/ScriptedBrowserFactory.h"
#include "support/ScratchFolder.h"

using namespace apptest;
using testsupport::ScratchFolder;

namespace {

const wchar_t ownShortcut[] = L"app_tests.lnk";

TEST(DesktopCheck, OnlyAnEntryDirectlyInTheFolderWithTheExactCaseLiesInIt)
{
    struct Case {
        const wchar_t* folder;
        const wchar_t* path;
        bool inside;
    };
    const Case cases[] = {
        {L"C:\\users\\me\\Desktop", L"C:\\users\\me\\Desktop\\VantorClient.exe", true},
        {L"C:\\users\\me\\desktop", L"C:\\users\\me\\Desktop\\VantorClient.exe", false},
        {L"C:\\users\\me\\Desktop", L"C:\\users\\me\\Desktop\\Games\\VantorClient.exe", false},
        {L"C:\\users\\me\\Desktop\\", L"C:\\users\\me\\Desktop\\VantorClient.exe", false},
        {L"C:\\users\\me", L"C:\\users\\me\\Desktop\\VantorClient.exe", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LiesDirectlyIn(c.folder, c.path), c.inside) << c.folder << L" | " << c.path;
    }
}

std::wstring WithFlippedCase(std::wstring text)
{
    for (wchar_t& c : text) {
        c = std::iswupper(c) ? std::towlower(c) : std::towupper(c);
    }
    return text;
}

class DesktopCheckTest : public testing::Test {
protected:
    ComApartment com;
    const std::wstring programFolder = ModulePath().substr(0, ModulePath().rfind(L'\\'));
    const std::wstring besideProgram = programFolder + L"\\" + ownShortcut;
    FileRemover cleanup{besideProgram};
};

TEST_F(DesktopCheckTest, ProgramDirectlyOnTheDesktopWritesNoShortcut)
{
    DesktopRedirect desktop(programFolder);
    CheckDesktopShortcut();
    EXPECT_FALSE(FileExists(besideProgram));
}

TEST_F(DesktopCheckTest, ADesktopDifferingOnlyInLetterCaseStillGetsTheShortcut)
{
    const std::wstring flipped = WithFlippedCase(programFolder);
    DesktopRedirect desktop(flipped);
    ASSERT_EQ(CurrentDesktop(), flipped);
    CheckDesktopShortcut();
    EXPECT_EQ(ShortcutTarget(besideProgram), ModulePath());
}

TEST_F(DesktopCheckTest, ProgramElsewhereGetsTheShortcut)
{
    ScratchFolder folder;
    DesktopRedirect desktop(folder.Path());
    CheckDesktopShortcut();
    EXPECT_EQ(ShortcutTarget(folder / ownShortcut), ModulePath());
}

// The edition application, noting the order in which start-up reaches the profile's users.
class OrderRecordingApp : public CKestrinApp {
public:
    std::vector<std::string> order;
    std::uint32_t logoCentre = 0; // composed background where the edition logo's centre lies

    void ApplyEditionOverrides() override
    {
        order.push_back("edition");
        CKestrinApp::ApplyEditionOverrides();
    }
    SkinImage LoadLogoImage() override
    {
        order.push_back("logo " + std::to_string(g_profile.logoImageId));
        return CKestrinApp::LoadLogoImage();
    }
    SkinImage ComposeLoginBackground() override
    {
        order.push_back("compose");
        SkinImage canvas = CKestrinApp::ComposeLoginBackground();
        logoCentre = testsupport::ReadPixels(*canvas).At(300 + 88, 10 + 75);
        return canvas;
    }
};

// The whole start-up on scripted browser controls, with the Desktop in a scratch folder.
class StartUpTest : public testing::Test {
protected:
    void TearDown() override
    {
        if (app.loginDialog != nullptr) {
            app.loginDialog->DestroyWindow();
            delete app.loginDialog; // the application keeps it for the process's whole life
        }
        MSG quit;
        while (::PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
        app.ExitInstance();
        g_profile = EditionProfile{};
    }

    testsupport::ScriptedBrowserFactory browsers;
    ScratchFolder desktop;
    DesktopRedirect redirect{desktop.Path()};
    OrderRecordingApp app;
};

TEST_F(StartUpTest, TheEditionAppliesBeforeAnythingReadsTheProfile)
{
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(app.order, (std::vector<std::string>{"edition", "compose", "logo 138"}));
    SkinImage editionLogo = LoadPngResource(IDB_LOGO_ED);
    EXPECT_EQ(app.logoCentre, testsupport::ReadPixels(*editionLogo).At(88, 75))
        << "the composed background carries the edition's logo at the edition's place";
}

TEST_F(StartUpTest, ShowsTheLoginWindowAnimatesItAndRequestsTheLoginPage)
{
    app.clientUrl = L"http://127.0.0.1:18417/ventmar-client/";
    app.homeUrl = L"http://127.0.0.1:18417/home";
    app.forumUrl = L"http://127.0.0.1:18417/forum";
    app.paymentUrl = L"http://127.0.0.1:18417/payment";
    app.supportUrl = L"http://127.0.0.1:18417/support";
    ASSERT_TRUE(app.InitInstance());

    CVantorLoginDlg* login = app.loginDialog;
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(app.m_pMainWnd, login);
    EXPECT_TRUE(login->IsWindowVisible());
    EXPECT_EQ(login->m_homeUrl, app.homeUrl);
    EXPECT_EQ(login->m_forumUrl, app.forumUrl);
    EXPECT_EQ(login->m_paymentUrl, app.paymentUrl);
    EXPECT_EQ(login->m_supportUrl, app.supportUrl);
    ASSERT_EQ(browsers.created.size(), 1u);
    ASSERT_EQ(browsers.Last().navigations.size(), 1u);
    EXPECT_EQ(browsers.Last().navigations[0].url, app.clientUrl);
    EXPECT_TRUE(testsupport::PumpUntil([&] { return login->m_loadingFrameIndex != 0; }, 1000)) << "timer 2 runs";
    EXPECT_TRUE(FileExists(desktop / ownShortcut));
}

TEST_F(StartUpTest, DeclaresTheDocumentModeBeforeTheFirstBrowserControl)
{
    const std::wstring own = OwnExecutableName();
    DeleteEmulationValue(own);
    std::vector<std::optional<DWORD>> modeAtEachControl;
    WebBrowserFactory scripted = SetWebBrowserFactory(nullptr);
    SetWebBrowserFactory([&] {
        modeAtEachControl.push_back(ReadDocumentMode(own));
        return scripted();
    });
    const BOOL started = app.InitInstance();
    SetWebBrowserFactory(std::move(scripted));

    ASSERT_TRUE(started);
    ASSERT_FALSE(modeAtEachControl.empty());
    EXPECT_EQ(modeAtEachControl[0], 11001u);
    EXPECT_EQ(ReadDocumentMode(own), 11001u);
    DeleteEmulationValue(own);
}

TEST_F(StartUpTest, AKeyThatCannotBeWrittenLeavesStartUpGoing)
{
    const std::wstring own = OwnExecutableName();
    DeleteEmulationValue(own);
    {
        const ReadOnlyEmulationKey locked;
        ASSERT_TRUE(app.InitInstance());
    }
    EXPECT_TRUE(app.loginDialog->IsWindowVisible());
    EXPECT_EQ(browsers.created.size(), 1u);
    EXPECT_EQ(ReadDocumentMode(own), std::nullopt);
}

// Refuses to make any dialog window, as a system out of window resources would.
class DialogCreationRefused {
public:
    DialogCreationRefused() : m_hook(::SetWindowsHookExW(WH_CBT, &Hook, nullptr, ::GetCurrentThreadId())) {}
    ~DialogCreationRefused() { ::UnhookWindowsHookEx(m_hook); }
    DialogCreationRefused(const DialogCreationRefused&) = delete;
    DialogCreationRefused& operator=(const DialogCreationRefused&) = delete;

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam)
    {
        if (code == HCBT_CREATEWND) {
            const auto* create = reinterpret_cast<CBT_CREATEWNDW*>(lParam);
            if (create->lpcs->lpszClass == MAKEINTRESOURCEW(0x8002)) { // the dialog class
                return 1;
            }
        }
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }
    HHOOK m_hook;
};

BOOL CALLBACK CountVisibleOwnWindows(HWND hWnd, LPARAM lParam)
{
    DWORD process = 0;
    ::GetWindowThreadProcessId(hWnd, &process);
    if (process == ::GetCurrentProcessId() && ::IsWindowVisible(hWnd)) {
        ++*reinterpret_cast<int*>(lParam);
    }
    return TRUE;
}

TEST_F(StartUpTest, WithoutALoginWindowStartUpEndsBeforeShowingTimingOrNavigating)
{
    app.clientUrl = L"http://127.0.0.1:18417/ventmar-client/";
    {
        DialogCreationRefused refused;
        EXPECT_FALSE(app.InitInstance());
    }
    EXPECT_EQ(app.loginDialog, nullptr);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    int visible = 0;
    ::EnumWindows(&CountVisibleOwnWindows, reinterpret_cast<LPARAM>(&visible));
    EXPECT_EQ(visible, 0);
    for (const auto& browser : browsers.created) {
        EXPECT_TRUE(browser->navigations.empty());
    }
    EXPECT_FALSE(FileExists(desktop / ownShortcut)) << "start-up ended before the Desktop check";
}

} // namespace
