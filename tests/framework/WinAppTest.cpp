// The application's loop: pre-translation walk, quitting with the main window, exit code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Framework.h"

namespace {

// A private message that only Walker reacts to. offered is global so that it gets every window's
// PreTranslateMessage call in order.
const UINT probeMessage = WM_APP + 5;
std::vector<std::string> offered;

class Walker : public CWnd {
public:
    explicit Walker(std::string name, bool take = false) : m_name(std::move(name)), m_take(take) {}
    int dispatched = 0;
    // Other messages are ignored so that nothing else pollutes offered. Returning m_take as TRUE
    // ends the walk and suppresses dispatch.
    BOOL PreTranslateMessage(MSG* msg) override
    {
        if (msg->message != probeMessage) {
            return FALSE;
        }
        offered.push_back(m_name);
        return m_take;
    }
    // Counts probes that got past pre-translation and were dispatched.
    LRESULT OnProbe(WPARAM, LPARAM) { ++dispatched; return 0; }
    DECLARE_MESSAGE_MAP()
private:
    std::string m_name;
    bool m_take;
};
BEGIN_MESSAGE_MAP(Walker, CWnd)
    ON_MESSAGE(probeMessage, OnProbe)
END_MESSAGE_MAP()

class TestApp : public CWinApp {
public:
    // Run returning 40 shows that its value comes from ExitInstance, with the base giving 0 here.
    int ExitInstance() override { return CWinApp::ExitInstance() + 40; }
};

// top ← owns main ← owns popup ← parent of child.
struct Chain {
    Walker top{"top"}, main{"main"}, popup{"popup"}, child{"child"};
    // The mem-initializer replaces only popup's default member initializer, so only popup can take
    // the message.
    explicit Chain(bool popupTakes = false) : popup("popup", popupTakes)
    {
        const RECT r{0, 0, 50, 50};
        top.CreateEx(0, nullptr, L"top", WS_POPUP, r, nullptr, 0);
        main.CreateEx(0, nullptr, L"main", WS_POPUP, r, &top, 0);
        popup.CreateEx(0, nullptr, L"popup", WS_POPUP, r, &main, 0);
        child.CreateEx(0, nullptr, L"child", WS_CHILD, r, &popup, 7);
    }
};

// Built and passed directly, not posted to a queue.
MSG Probe(HWND target) { return MSG{target, probeMessage, 0, 0, 0, {}}; }

TEST(WinApp, PreTranslationWalksUpToTheMainWindowAndStopsThere)
{
    TestApp app;
    Chain chain;
    app.m_pMainWnd = &chain.main;
    offered.clear();
    MSG msg = Probe(chain.child);
    // The walk goes child, popup, main and stops at the main window, so top is never offered the
    // message. No walker takes it, so the result is FALSE.
    EXPECT_FALSE(app.PreTranslateMessage(&msg));
    EXPECT_EQ(offered, (std::vector<std::string>{"child", "popup", "main"}));
    // Cleared so that the application does not keep pointing at a window of chain, which is
    // destroyed first.
    app.m_pMainWnd = nullptr;
}

TEST(WinApp, PreTranslationReachesTheOwnerOfAnOwnedWindowOfEveryKind)
{
    // Owned windows that are neither children nor popups have an owner but no parent.
    const DWORD styles[] = {WS_POPUP, WS_OVERLAPPED, WS_OVERLAPPEDWINDOW};
    for (const DWORD style : styles) {
        SCOPED_TRACE(testing::Message() << "owned style " << std::hex << style);
        TestApp app;
        const RECT r{0, 0, 50, 50};
        Walker main{"main"}, owned{"owned"};
        main.CreateEx(0, nullptr, L"main", WS_POPUP, r, nullptr, 0);
        owned.CreateEx(0, nullptr, L"owned", style, r, &main, 0);
        app.m_pMainWnd = &main;
        offered.clear();
        MSG msg = Probe(owned);
        EXPECT_FALSE(app.PreTranslateMessage(&msg));
        // In every case the walk reaches the owner even though an owned window has no parent.
        EXPECT_EQ(offered, (std::vector<std::string>{"owned", "main"}));
        app.m_pMainWnd = nullptr;
    }
}

TEST(WinApp, AWindowThatTakesTheMessageEndsTheWalkAndTheDispatch)
{
    TestApp app;
    // popup takes the message, so the walk stops there and the probe is never dispatched to child.
    Chain chain(true);
    app.m_pMainWnd = &chain.main;
    chain.child.PostMessage(probeMessage);
    ::PostQuitMessage(0); // delivered once the probe has gone through
    offered.clear();
    app.Run();
    EXPECT_EQ(offered, (std::vector<std::string>{"child", "popup"}));
    EXPECT_EQ(chain.child.dispatched, 0);
}

TEST(WinApp, DestroyingTheMainWindowEndsRunWithExitInstancesCode)
{
    TestApp app;
    Chain chain;
    app.m_pMainWnd = &chain.main;
    chain.child.PostMessage(probeMessage);
    // The main window's destruction ends Run and clears m_pMainWnd. The probe, posted earlier, is
    // dispatched once before that.
    chain.top.PostMessage(WM_CLOSE); // destroys top and the windows it owns, main among them
    EXPECT_EQ(app.Run(), 40);
    EXPECT_EQ(chain.child.dispatched, 1);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    // The application object is still the current one after Run returns.
    EXPECT_EQ(AfxGetApp(), &app);
}

} // namespace
