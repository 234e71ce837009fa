// Start-up: the whole sequence on scripted browser controls, its end when the login window
// cannot be made, and the Desktop check that decides whether the shortcut is written.
#include <gtest/gtest.h>

#include <cwctype>
#include <optional>

#include "support/BrowserEmulationKey.h"
#include "support/ShortcutFixtures.h"
#include "framework/OleSession.h"
#include "shell/DesktopCheck.h"
#include "edition/EditionProfile.h"
#include "app/KestrinApp.h"
#include "resource.h"
#include "support/ApartmentOfThisThread.h"
#include "support/BitmapPixels.h"
#include "browser/LoginHtmlCtrl.h"
#include "login/RunningClient.h"
#include "login/VantorLoginDlg.h"
#include "app/SingleInstance.h"
#include "app/WaitForExitingClient.h"
#include "framework/KernelHandle.h"
#include "support/HotKeyFree.h"
#include "support/MessagePump.h"
#include "support/ScriptedBrowserFactory.h"
#include "support/ScratchFolder.h"
#include "translucent/PremultipliedSurface.h"

using namespace testsupport;
using testsupport::ScratchFolder;

namespace {

// Name of the shortcut file that the Desktop check is expected to write for this executable.
const wchar_t ownShortcut[] = L"app_tests.lnk";

// The cases show the rules: the comparison is case-sensitive, a file in a subfolder does not
// count, a folder given with a trailing backslash does not match, and an ancestor folder does not
// match either.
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

// Swaps the case of every character and leaves non-letters as they are; for example "C:\\Tests"
// becomes "c:\\tESTS".
std::wstring WithFlippedCase(std::wstring text)
{
    for (wchar_t& c : text) {
        c = std::iswupper(c) ? std::towlower(c) : std::towupper(c);
    }
    return text;
}

class DesktopCheckTest : public testing::Test {
protected:
    OleSession com; // as the application holds it for its run
    // rfind locates the last backslash, so an executable at C:\\build\\x.exe gives C:\\build.
    const std::wstring programFolder = ModulePath().substr(0, ModulePath().rfind(L'\\'));
    const std::wstring besideProgram = programFolder + L"\\" + ownShortcut;
    FileRemover cleanup{besideProgram};
};

TEST_F(DesktopCheckTest, ProgramDirectlyOnTheDesktopWritesNoShortcut)
{
    // With the Desktop redirected to the executable's own folder, the program lies directly on the
    // Desktop.
    DesktopRedirect desktop(programFolder);
    CheckDesktopShortcut();
    EXPECT_FALSE(FileExists(besideProgram));
}

TEST_F(DesktopCheckTest, ADesktopDifferingOnlyInLetterCaseStillGetsTheShortcut)
{
    // The flipped text names the same directory on a case-insensitive file system, but it is not
    // equal as text. The check therefore treats the program as not on the Desktop and writes the
    // shortcut into that same directory, which is besideProgram.
    const std::wstring flipped = WithFlippedCase(programFolder);
    DesktopRedirect desktop(flipped);
    // This confirms that the shell reports the redirected text exactly as written, case included;
    // without that, the test would show nothing about case.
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
    // Each override appends a marker and then calls the base class, so start-up behaves unchanged
    // and only the call order is recorded.
    std::vector<std::string> order;
    std::uint32_t logoCentre = 0; // the login background where the edition logo's centre lies

    void ApplyEditionOverrides() override
    {
        order.push_back("edition");
        CKestrinApp::ApplyEditionOverrides();
    }
    SkinImage LoadLogoImage(DisplayScale scale) override
    {
        // The marker captures g_profile.logoImageId at the moment of the call, so it shows which
        // id the profile held when the logo was loaded.
        order.push_back("logo " + std::to_string(g_profile.logoImageId));
        return CKestrinApp::LoadLogoImage(scale);
    }
    std::unique_ptr<Backdrop> ComposeLoginBackground(DisplayScale scale) override
    {
        order.push_back("compose");
        std::unique_ptr<Backdrop> backdrop = CKestrinApp::ComposeLoginBackground(scale);
        // The test later reads (88, 75) in the edition logo, so this expects the logo's top-left
        // corner at (300, 10) in the composed backdrop.
        const POINT centre{300 + 88, 10 + 75};
        PremultipliedSurface surface(backdrop->Size().cx, backdrop->Size().cy);
        // Only a 1x1 rectangle at the centre is drawn into a surface the size of the backdrop, and
        // that single pixel is what gets compared.
        backdrop->Draw(surface, RECT{centre.x, centre.y, centre.x + 1, centre.y + 1});
        logoCentre = surface.PixelAt(centre.x, centre.y); // opaque there: premultiplied is straight
        return backdrop;
    }
};

// The whole start-up on scripted browser controls, with the Desktop in a scratch folder.
class StartUpTest : public testing::Test {
protected:
    // Besides running after each test, this is also called between cases in the looping tests.
    // loginDialog is set to null so that a second run skips the window teardown.
    void TearDown() override
    {
        if (app.loginDialog != nullptr) {
            app.loginDialog->DestroyWindow();
            delete app.loginDialog; // the application keeps it for the process's whole life
            app.loginDialog = nullptr;
            app.m_pMainWnd = nullptr;
        }
        MSG quit;
        // Destroying the main window can leave a WM_QUIT in the queue; removing it stops a later
        // message pump from ending early.
        while (::PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
        app.ExitInstance();
        // Resets the global profile so that edition overrides applied by start-up do not carry
        // into the next test.
        g_profile = EditionProfile{};
    }

    // Members are built in order, so the scripted factory and the Desktop redirect are in place
    // before the application starts, and they are torn down only after it.
    testsupport::ScriptedBrowserFactory browsers;
    ScratchFolder desktop;
    DesktopRedirect redirect{desktop.Path()};
    OrderRecordingApp app;
};

TEST_F(StartUpTest, TheEditionAppliesBeforeAnythingReadsTheProfile)
{
    ASSERT_TRUE(app.InitInstance());
    // ComposeLoginBackground records "compose" before calling the base class, and the base class
    // loads the logo inside that call. That is why "logo 138" comes after "compose", and the
    // edition id is already in the profile by then.
    EXPECT_EQ(app.order, (std::vector<std::string>{"edition", "compose", "logo 138"}));
    SkinImage editionLogo = LoadPngResource(IDB_LOGO_ED);
    EXPECT_EQ(app.logoCentre, testsupport::ReadPixels(*editionLogo).At(88, 75))
        << "the composed background carries the edition's logo at the edition's place";
}

TEST_F(StartUpTest, ShowsTheLoginWindowAnimatesItAndRequestsTheLoginPage)
{
    // Nothing has to answer at these addresses: the browser controls are scripted and only record
    // the navigations they are asked for.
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
    // Exactly one control is created, and it navigates exactly once, to clientUrl.
    ASSERT_EQ(browsers.created.size(), 1u);
    ASSERT_EQ(browsers.Last().navigations.size(), 1u);
    EXPECT_EQ(browsers.Last().navigations[0].url, app.clientUrl);
    // Waits up to 1000 ms for the loading animation to leave frame 0.
    EXPECT_TRUE(testsupport::PumpUntil([&] { return login->m_loadingFrameIndex != 0; }, 1000)) << "timer 2 runs";
    EXPECT_TRUE(FileExists(desktop / ownShortcut));
}

TEST_F(StartUpTest, DeclaresTheDocumentModeBeforeTheFirstBrowserControl)
{
    const std::wstring own = OwnExecutableName();
    // Clears any earlier value so the test sees only what this start-up writes.
    DeleteEmulationValue(own);
    std::vector<std::optional<DWORD>> modeAtEachControl;
    // The previous factory, the scripted one, is taken back out and wrapped, so every control
    // creation first reads the document mode stored at that moment.
    WebBrowserFactory scripted = SetWebBrowserFactory(nullptr);
    SetWebBrowserFactory([&] {
        modeAtEachControl.push_back(ReadDocumentMode(own));
        return scripted();
    });
    const BOOL started = app.InitInstance();
    // The scripted factory is restored before any ASSERT can return early, so the wrapper never
    // outlives the locals it captures by reference.
    SetWebBrowserFactory(std::move(scripted));

    ASSERT_TRUE(started);
    ASSERT_FALSE(modeAtEachControl.empty());
    // The first control already sees the value, so the mode is written before any browser control
    // exists.
    EXPECT_EQ(modeAtEachControl[0], 11001u);
    EXPECT_EQ(ReadDocumentMode(own), 11001u);
    DeleteEmulationValue(own);
}

TEST_F(StartUpTest, AKeyThatCannotBeWrittenLeavesStartUpGoing)
{
    const std::wstring own = OwnExecutableName();
    DeleteEmulationValue(own);
    {
        // The emulation key is read-only only within this scope; start-up must still succeed while
        // it is.
        const ReadOnlyEmulationKey locked;
        ASSERT_TRUE(app.InitInstance());
    }
    EXPECT_TRUE(app.loginDialog->IsWindowVisible());
    EXPECT_EQ(browsers.created.size(), 1u);
    // The value was never written, and nothing later wrote it either.
    EXPECT_EQ(ReadDocumentMode(own), std::nullopt);
}

// Refuses to make any dialog window, as a system out of window resources would.
class DialogCreationRefused {
public:
    // A CBT hook on this thread alone sees each window as it is being created.
    DialogCreationRefused() : m_hook(::SetWindowsHookExW(WH_CBT, &Hook, nullptr, ::GetCurrentThreadId())) {}
    ~DialogCreationRefused() { ::UnhookWindowsHookEx(m_hook); }
    DialogCreationRefused(const DialogCreationRefused&) = delete;
    DialogCreationRefused& operator=(const DialogCreationRefused&) = delete;

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam)
    {
        if (code == HCBT_CREATEWND) {
            const auto* create = reinterpret_cast<CBT_CREATEWNDW*>(lParam);
            // Dialog windows are created with an integer class atom, so the class pointer is
            // compared directly with that atom; returning nonzero from HCBT_CREATEWND stops the
            // creation.
            if (create->lpcs->lpszClass == MAKEINTRESOURCEW(0x8002)) { // the dialog class
                return 1;
            }
        }
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }
    HHOOK m_hook;
};

// EnumWindows visits only top-level windows; this counts the visible ones that belong to this
// process and returns TRUE to keep the enumeration going.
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
        // The hook is removed at the end of this scope, so only start-up is refused dialog
        // windows.
        EXPECT_FALSE(app.InitInstance());
    }
    EXPECT_EQ(app.loginDialog, nullptr);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    int visible = 0;
    ::EnumWindows(&CountVisibleOwnWindows, reinterpret_cast<LPARAM>(&visible));
    EXPECT_EQ(visible, 0);
    // A control may have been created, but none of them may have navigated.
    for (const auto& browser : browsers.created) {
        EXPECT_TRUE(browser->navigations.empty());
    }
    EXPECT_FALSE(FileExists(desktop / ownShortcut)) << "start-up ended before the Desktop check";
}

TEST_F(StartUpTest, WithoutABrowserControlTheShortcutIsStillWritten)
{
    // The factory offers no control, so the login window runs without a browser.
    browsers.available = false;
    app.clientUrl = L"http://127.0.0.1:18417/ventmar-client/";
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(app.loginDialog->LoginBrowser().GetBrowser(), nullptr);
    EXPECT_TRUE(app.loginDialog->IsWindowVisible());
    EXPECT_EQ(ShortcutTarget(desktop / ownShortcut), ModulePath());
}

using testsupport::ApartmentOfThisThread;

TEST_F(StartUpTest, OleIsUpFromStartUpToExitWhateverTheBrowserControlsDo)
{
    // The test is meaningful only if OLE is not already initialised on this thread.
    ASSERT_EQ(ApartmentOfThisThread(), CO_E_NOTINITIALIZED) << "an earlier test left OLE up";
    browsers.available = false;
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(ApartmentOfThisThread(), S_OK);
    app.loginDialog->DestroyWindow();
    // Destroying the windows leaves OLE initialised; only ExitInstance uninitialises it. The
    // fixture's TearDown later skips the dialog because loginDialog is null, but it still calls
    // ExitInstance once more.
    EXPECT_EQ(ApartmentOfThisThread(), S_OK) << "the windows are gone, the run is not over";
    delete app.loginDialog;
    app.loginDialog = nullptr;
    app.ExitInstance();
    EXPECT_EQ(ApartmentOfThisThread(), CO_E_NOTINITIALIZED);
}

// ---- One client per session ----

// The session's lock as another client would hold it: owned by a thread of its own, because a
// thread that owns a mutex may always take it again. `Release` (or `holdMs`) lets go as a client
// that exits; `Abandon` ends the thread without letting go, as a client that was killed. The
// handle kept here keeps the mutex alive afterwards, as the installer's look at it would.
class OtherClientsLock {
public:
    // The mutex handle is obtained here before the thread starts. The constructor then waits up to
    // 5 s for m_taken, so in the normal case the lock is already held by the other thread when
    // construction returns.
    explicit OtherClientsLock(DWORD holdMs = INFINITE)
        : m_holdMs(holdMs), m_taken(::CreateEventW(nullptr, TRUE, FALSE, nullptr)), m_letGo(::CreateEventW(nullptr, TRUE, FALSE, nullptr)),
          m_mutex(::CreateMutexW(nullptr, FALSE, SingleInstance::mutexName))
    {
        m_thread = KernelHandle(::CreateThread(nullptr, 0, &Hold, this, 0, nullptr));
        ::WaitForSingleObject(m_taken.get(), 5000);
    }
    OtherClientsLock(const OtherClientsLock&) = delete;
    OtherClientsLock& operator=(const OtherClientsLock&) = delete;
    ~OtherClientsLock() { Release(); }

    void Release() { End(true); }
    void Abandon() { End(false); }

private:
    // m_release is set before the event is signalled so that Hold reads the right choice. After an
    // earlier Release or Abandon the thread has already ended, so the destructor's call returns at
    // once.
    void End(bool release)
    {
        m_release = release;
        ::SetEvent(m_letGo.get());
        ::WaitForSingleObject(m_thread.get(), 5000);
    }
    // If m_holdMs elapses first (for example 300 ms), m_release is still true and the mutex is
    // released, just as a client that exits on its own would release it. With Abandon the thread
    // ends while still owning the mutex, so the next waiter gets WAIT_ABANDONED.
    static DWORD WINAPI Hold(void* context)
    {
        auto* self = static_cast<OtherClientsLock*>(context);
        ::WaitForSingleObject(self->m_mutex.get(), INFINITE);
        ::SetEvent(self->m_taken.get());
        ::WaitForSingleObject(self->m_letGo.get(), self->m_holdMs);
        if (self->m_release) {
            ::ReleaseMutex(self->m_mutex.get());
        }
        return 0;
    }

    DWORD m_holdMs;
    KernelHandle m_taken;
    KernelHandle m_letGo;
    // This handle keeps the mutex object alive after the thread has ended.
    KernelHandle m_mutex;
    KernelHandle m_thread;
    bool m_release = true;
};

// The running client's login window as a second start finds it, counting the requests it gets.
class RunningClientStandIn : public CWnd {
public:
    RunningClientStandIn()
    {
        // The popup has no WS_VISIBLE, so it is not counted by CountVisibleOwnWindows.
        CreateEx(0, nullptr, L"running client", WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0);
        RunningClient::Mark(m_hWnd);
    }
    ~RunningClientStandIn() override
    {
        // The window is unmarked before it is destroyed, so a later lookup cannot find a window
        // that is being torn down.
        RunningClient::Unmark(m_hWnd);
        DestroyWindow();
    }
    int requests = 0;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // BringForwardMessage is compared at run time rather than used as a case label, so any
        // value it returns can be handled.
        if (message == RunningClient::BringForwardMessage()) {
            ++requests;
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

BOOL CALLBACK CountOwnWindows(HWND hWnd, LPARAM lParam)
{
    DWORD process = 0;
    ::GetWindowThreadProcessId(hWnd, &process);
    if (process == ::GetCurrentProcessId()) {
        ++*reinterpret_cast<int*>(lParam);
    }
    return TRUE;
}

int OwnWindowCount()
{
    int count = 0;
    ::EnumWindows(&CountOwnWindows, reinterpret_cast<LPARAM>(&count));
    return count;
}

using testsupport::HotKeyFree;

TEST_F(StartUpTest, ASecondStartBringsTheRunningClientForwardAndMakesNothingOfItsOwn)
{
    app.clientUrl = L"http://127.0.0.1:18417/ventmar-client/";
    OtherClientsLock running;
    RunningClientStandIn standIn;
    const int windowsBefore = OwnWindowCount();

    EXPECT_FALSE(app.InitInstance());
    // The second start reports 0 as its process exit code.
    EXPECT_EQ(app.ExitInstance(), 0) << "the exit code";

    EXPECT_EQ(app.loginDialog, nullptr);
    EXPECT_EQ(OwnWindowCount(), windowsBefore) << "no window, so no tray icon either";
    EXPECT_TRUE(HotKeyFree());
    EXPECT_TRUE(browsers.created.empty());
    EXPECT_FALSE(FileExists(desktop / ownShortcut));
    EXPECT_TRUE(testsupport::PumpUntil([&] { return standIn.requests == 1; }));
}

// The last client's window goes first and its lock last: a start in between waits for it, a few
// seconds at most, where a start while a client runs (its window found) answers at once.
TEST_F(StartUpTest, AStartWhileTheLastClientExitsWaitsForItAFewSecondsAtMost)
{
    // holdMs is how long the other thread keeps the lock, window says whether the running client's
    // window exists, starts is the expected result, and longestMs bounds how long InitInstance may
    // take. For example, "hangs while exiting" must give up within exitingClientWaitMs plus 1000
    // ms.
    struct Case { const char* story; DWORD holdMs; bool window; bool starts; ULONGLONG longestMs; };
    for (const Case& c : {Case{"exits in 300 ms", 300, false, true, 2000},
                          Case{"hangs while exiting", INFINITE, false, false, exitingClientWaitMs + 1000},
                          Case{"runs", INFINITE, true, false, 1000}}) {
        SCOPED_TRACE(c.story);
        app.clientUrl = L"http://127.0.0.1:18417/ventmar-client/";
        OtherClientsLock last(c.holdMs);
        std::optional<RunningClientStandIn> window;
        if (c.window) {
            window.emplace();
        }
        const ULONGLONG started = ::GetTickCount64();
        EXPECT_EQ(app.InitInstance() != FALSE, c.starts);
        EXPECT_LE(::GetTickCount64() - started, c.longestMs);
        EXPECT_EQ(app.loginDialog != nullptr, c.starts);
        // Each case tears down by hand so the next one starts clean; the fixture still runs
        // TearDown once more at the end.
        TearDown();
    }
}

TEST_F(StartUpTest, ALockTheLastClientLeftBehindDoesNotBlockTheNextStart)
{
    // killed leaves an abandoned mutex and the other case releases it properly. In both cases the
    // handle stays open, so the mutex object still exists when the next start looks for it.
    for (const bool killed : {true, false}) {
        OtherClientsLock last;
        if (killed) {
            last.Abandon();
        } else {
            last.Release();
        }
        app.clientUrl = L"http://127.0.0.1:18417/ventmar-client/";
        ASSERT_TRUE(app.InitInstance()) << (killed ? "killed" : "ended");
        EXPECT_TRUE(app.loginDialog->IsWindowVisible());
        TearDown();
    }
}

} // namespace
