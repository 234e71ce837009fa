// The login companion with the scripted control: the browser in place of its placeholder and
// the input it filters for the page.
#include <gtest/gtest.h>

#include "support/MessageRecorder.h"
#include "login/VantorStdDlg.h"
#include "resource.h"
#include "support/MessagePump.h"
#include "support/ScriptedBrowserFactory.h"

using testsupport::PumpFor;
using testsupport::PumpUntil;
using testsupport::ScriptedBrowser;
using testsupport::ScriptedBrowserFactory;

namespace {

using namespace browsertest;

// Records the commands the dialog's keyboard handling makes, then does what the companion does.
class RecordingCompanion : public CVantorStdDlg {
public:
    // The counters record each call, and the base handlers still run after counting.
    explicit RecordingCompanion(CWnd* owner) : CVantorStdDlg(IDD_COMPANION, owner) {}
    int oks = 0;
    int cancels = 0;
    void OnOK() override
    {
        ++oks;
        CVantorStdDlg::OnOK();
    }
    void OnCancel() override
    {
        ++cancels;
        CVantorStdDlg::OnCancel();
    }
};

// The login window as the companion's owner: it only has to notice a close request.
class Owner : public MessageRecorder {
public:
    int closes = 0;
    // WM_CLOSE is counted and swallowed, so the owner is never closed; every other message goes to
    // the recorder.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CLOSE) {
            ++closes;
            return 0;
        }
        return MessageRecorder::WindowProc(message, wParam, lParam);
    }
};

class VantorStdDlgTest : public testing::Test {
protected:
    // The companion is created in the constructor, and the factory records each scripted browser
    // it makes. The page window is taken from the last browser, when one exists.
    VantorStdDlgTest()
    {
        companion.Create(IDD_COMPANION, &owner);
        if (!factory.created.empty()) {
            page = factory.Last().PageWindow();
        }
    }
    // The destructor body runs before any member is destroyed, so the companion window goes away
    // while the factory and owner still exist.
    ~VantorStdDlgTest() override { companion.DestroyWindow(); }

    size_t PageGot(UINT message, WPARAM wParam)
    {
        size_t count = 0;
        for (const MSG& m : factory.Last().pageMessages) {
            // A message counts only when both message and wParam match; each bool adds 0 or 1.
            count += m.message == message && m.wParam == wParam;
        }
        return count;
    }

    // Declaration order matters: factory and owner are built before companion, which is
    // constructed with &owner and created in the constructor body.
    ScriptedBrowserFactory factory;
    Owner owner;
    RecordingCompanion companion{&owner};
    HWND page = nullptr;
};

TEST_F(VantorStdDlgTest, TheLoginBrowserReplacesPlaceholder1009)
{
    ASSERT_EQ(factory.created.size(), 1u);
    EXPECT_EQ(::GetDlgItem(companion.m_hWnd, IDC_LOGIN_BROWSER), companion.m_browser.m_hWnd);
    EXPECT_TRUE(companion.m_browser.GetStyle() & WS_CHILD);
    EXPECT_TRUE(companion.GetExStyle() & WS_EX_LAYERED) << "the colour-keyed base ran first";
    // The page window must sit directly inside the browser control.
    EXPECT_EQ(::GetAncestor(page, GA_PARENT), companion.m_browser.m_hWnd);
}

TEST_F(VantorStdDlgTest, ARightPressOnThePageIsDroppedAndItsReleasePasses)
{
    ::PostMessageW(page, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(20, 20));
    ::PostMessageW(page, WM_RBUTTONUP, 0, MAKELPARAM(20, 20));
    // The release was posted after the press, so once the release arrives the press has already
    // been handled. Its absence then means it was dropped.
    ASSERT_TRUE(PumpUntil([&] { return PageGot(WM_RBUTTONUP, 0) == 1; }));
    EXPECT_EQ(PageGot(WM_RBUTTONDOWN, MK_RBUTTON), 0u);
    ::PostMessageW(page, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
    EXPECT_TRUE(PumpUntil([&] { return PageGot(WM_LBUTTONDOWN, MK_LBUTTON) == 1; })) << "other presses pass";
}

TEST_F(VantorStdDlgTest, EnterReachesTheFocusedFieldAndNeverBecomesOk)
{
    owner.ShowWindow(SW_SHOW);
    companion.ShowWindow(SW_SHOW);
    ::SetForegroundWindow(companion.m_hWnd);
    ::SetFocus(page);
    ASSERT_EQ(::GetFocus(), page);
    // Two input records send one press and one release of Enter with real keyboard input.
    INPUT keys[2]{};
    keys[0].type = keys[1].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = keys[1].ki.wVk = VK_RETURN;
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ASSERT_EQ(::SendInput(2, keys, sizeof(INPUT)), 2u);
    ASSERT_TRUE(PumpUntil([&] { return PageGot(WM_KEYUP, VK_RETURN) == 1; }));
    EXPECT_EQ(PageGot(WM_KEYDOWN, VK_RETURN), 1u);
    EXPECT_EQ(PageGot(WM_CHAR, L'\r'), 1u) << "translated on the way, as a form field needs it";
    EXPECT_EQ(companion.oks, 0);
    // The first entry of acceleratorsOffered is the first message the page's control was offered.
    EXPECT_EQ(factory.Last().acceleratorsOffered.front(), static_cast<UINT>(WM_KEYDOWN))
        << "the page's control saw it first";
}

TEST_F(VantorStdDlgTest, EscapeBecomesCancelAndEndsNothing)
{
    ::PostMessageW(page, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
    ASSERT_TRUE(PumpUntil([&] { return companion.cancels == 1; }));
    // A short pump after the cancel gives any resulting close or destroy time to happen before the
    // checks.
    PumpFor(50);
    EXPECT_EQ(PageGot(WM_KEYDOWN, VK_ESCAPE), 0u) << "the dialog's keyboard handling took it";
    EXPECT_TRUE(::IsWindow(companion.m_hWnd));
    EXPECT_EQ(owner.closes, 0);
}

TEST_F(VantorStdDlgTest, ACloseRequestLeavesTheCompanionOpen)
{
    // WM_CLOSE must end in one OnCancel call and IDOK in one OnOK call, and neither may destroy
    // the companion or reach the owner as a close.
    companion.SendMessage(WM_CLOSE);
    companion.SendMessage(WM_COMMAND, IDOK);
    PumpFor(50);
    EXPECT_EQ(companion.cancels, 1);
    EXPECT_EQ(companion.oks, 1);
    EXPECT_TRUE(::IsWindow(companion.m_hWnd));
    EXPECT_EQ(owner.closes, 0);
}

} // namespace
