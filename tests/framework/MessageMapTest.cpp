// Message maps, default processing, subclassing and temporaries on real windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Framework.h"

namespace {

// Screen rectangle shared by the popups these tests create.
const RECT someRect{10, 10, 210, 110};

// Records, in order, each handler call and PostNcDestroy. Recording instead of deleting lets these
// objects live on the stack.
class BaseWnd : public CWnd {
public:
    std::vector<std::string> calls;
    void OnTimer(UINT_PTR id) { calls.push_back("base timer " + std::to_string(id)); }
    LRESULT OnPing(WPARAM, LPARAM) { calls.push_back("base ping"); return 1; }
    void PostNcDestroy() override { calls.push_back("post nc destroy"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(BaseWnd, CWnd)
    ON_WM_TIMER()
    ON_MESSAGE(WM_USER + 1, OnPing)
END_MESSAGE_MAP()

class DerivedWnd : public BaseWnd {
public:
    // Returns w*2 where the base returns 1, so 21 giving 42 shows the derived entry won.
    LRESULT OnPing(WPARAM w, LPARAM) { calls.push_back("derived ping"); return static_cast<LRESULT>(w) * 2; }
    void OnMove(int x, int y) { calls.push_back("move " + std::to_string(x) + "," + std::to_string(y)); }
    void OnCommandRange(UINT id) { calls.push_back("command " + std::to_string(id)); }
    DECLARE_MESSAGE_MAP()
};
// Chains to BaseWnd's map: entries not found here, such as WM_TIMER, are looked up there.
BEGIN_MESSAGE_MAP(DerivedWnd, BaseWnd)
    ON_MESSAGE(WM_USER + 1, OnPing)
    ON_WM_MOVE()
    ON_COMMAND_RANGE(100, 102, OnCommandRange)
END_MESSAGE_MAP()

TEST(MessageMap, DerivedEntriesWinAndUnmatchedMessagesChainToTheBase)
{
    DerivedWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, L"map", WS_POPUP, someRect, nullptr, 0));
    // Clears whatever window creation recorded, so only the messages sent below count.
    wnd.calls.clear();

    EXPECT_EQ(wnd.SendMessage(WM_USER + 1, 21), 42);
    wnd.SendMessage(WM_TIMER, 7);
    // static_cast<WORD>(-5) packs 0xFFFB into the low word. The handler receives -5, so x is read
    // as a signed value.
    wnd.SendMessage(WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(-5), 9));
    EXPECT_EQ(wnd.calls, (std::vector<std::string>{"derived ping", "base timer 7", "move -5,9"}));
}

TEST(MessageMap, CommandsMatchTheirIdRangeAndPlainCommandCode)
{
    DerivedWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, L"commands", WS_POPUP, someRect, nullptr, 0));
    struct Case { WPARAM wParam; LPARAM lParam; bool handled; };
    // The range entry must take ids 100 to 102 with code 0 (menu), 1 (accelerator) or BN_CLICKED
    // from a control. It must not take another notification code, or an id outside the range.
    const Case cases[] = {
        {MAKEWPARAM(100, 0), 0, true},              // menu item
        {MAKEWPARAM(102, 1), 0, true},              // accelerator
        {MAKEWPARAM(101, BN_CLICKED), 1, true},     // button click from a control
        {MAKEWPARAM(101, BN_SETFOCUS), 1, false},   // other notification of a control
        {MAKEWPARAM(103, 0), 0, false},             // outside the range
    };
    for (const Case& c : cases) {
        wnd.calls.clear();
        wnd.SendMessage(WM_COMMAND, c.wParam, c.lParam);
        // On failure, the message names the id and code of the case.
        EXPECT_EQ(!wnd.calls.empty(), c.handled) << LOWORD(c.wParam) << " code " << HIWORD(c.wParam);
    }
}

TEST(MessageMap, DestructionDetachesTheObjectAndCallsPostNcDestroy)
{
    BaseWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, L"gone", WS_POPUP, someRect, nullptr, 0));
    HWND hWnd = wnd.m_hWnd;
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), &wnd);
    wnd.calls.clear();
    // Destruction must clear m_hWnd, drop the permanent map entry and call PostNcDestroy exactly
    // once.
    EXPECT_TRUE(wnd.DestroyWindow());
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
    EXPECT_EQ(wnd.calls, std::vector<std::string>{"post nc destroy"});
}

// An edit control subclassed by the framework: its own procedure stores the text.
class EditWnd : public CWnd {
public:
    bool passOn = true;
    // Default hands WM_SETTEXT to the edit control's own procedure, which stores the text.
    // Returning TRUE without it swallows the message.
    LRESULT OnSetText(WPARAM, LPARAM) { return passOn ? Default() : TRUE; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(EditWnd, CWnd)
    ON_MESSAGE(WM_SETTEXT, OnSetText)
END_MESSAGE_MAP()

TEST(MessageMap, DefaultReachesTheSubclassedProcedure)
{
    HWND edit = ::CreateWindowExW(0, L"EDIT", L"", WS_POPUP, 0, 0, 100, 20, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(edit, nullptr);
    EditWnd wnd;
    ASSERT_TRUE(wnd.SubclassWindow(edit));

    wnd.SetWindowText(L"reached");
    EXPECT_EQ(wnd.GetWindowText(), L"reached");
    wnd.passOn = false;
    wnd.SetWindowText(L"swallowed");
    // The swallowed text never reached the edit control, so the earlier text remains.
    EXPECT_EQ(wnd.GetWindowText(), L"reached");
    wnd.DestroyWindow();
}

TEST(MessageMap, ForeignWindowsGetTemporaryObjectsUntilTheTempMapIsFreed)
{
    HWND plain = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    CWnd* temporary = CWnd::FromHandle(plain);
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(temporary->m_hWnd, plain);
    // Repeated lookups of the same handle return the same temporary object, which is not entered
    // in the permanent map.
    EXPECT_EQ(CWnd::FromHandle(plain), temporary);
    EXPECT_EQ(CWnd::FromHandlePermanent(plain), nullptr);
    CWnd::DeleteTempMap();
    EXPECT_TRUE(::IsWindow(plain)) << "freeing a temporary must not destroy its window";
    ::DestroyWindow(plain);
}

} // namespace

namespace {

// Runs on the worker thread. It returns 7 only if FromHandle produced an object there, and the
// main thread reads that back as the thread's exit code.
DWORD WINAPI LookAtWindow(LPVOID window)
{
    return CWnd::FromHandle(static_cast<HWND>(window)) != nullptr ? 7 : 0;
}

// A worker thread that looked at a foreign window ends cleanly: its temporary objects go with
// the thread's storage without touching what is already torn down.
TEST(MessageMap, AThreadWithTemporaryObjectsEndsCleanly)
{
    HWND plain = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    HANDLE worker = ::CreateThread(nullptr, 0, &LookAtWindow, plain, 0, nullptr);
    ASSERT_NE(worker, nullptr);
    // The five-second limit keeps a hung worker from stalling the test run.
    ASSERT_EQ(::WaitForSingleObject(worker, 5000), WAIT_OBJECT_0);
    DWORD code = 0;
    ::GetExitCodeThread(worker, &code);
    ::CloseHandle(worker);
    EXPECT_EQ(code, 7u);
    EXPECT_TRUE(::IsWindow(plain));
    ::DestroyWindow(plain);
}

} // namespace
