// Strings between the client's windows: each is handed over once, to the message it was posted
// with, and nothing else a message may carry reaches one.
#include <gtest/gtest.h>

#include "browser/PrivateMessages.h"
#include "framework/Wnd.h"

namespace {

// A window that only holds what is posted to it, for the test to look at.
class Mailbox : public CWnd {
public:
    Mailbox() { CreateEx(0, nullptr, L"mailbox", WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0); }
    ~Mailbox() override { DestroyWindow(); }

    // The wParam of the next queued `message`, removed from the queue.
    WPARAM Collect(UINT message)
    {
        MSG msg{};
        EXPECT_TRUE(::PeekMessageW(&msg, m_hWnd, message, message, PM_REMOVE));
        return msg.wParam;
    }
};

std::wstring TextOf(const std::unique_ptr<std::wstring>& taken) { return taken ? *taken : L"(nothing)"; }

TEST(PrivateMessages, EachStringIsTakenOnceAndOnlyWithItsOwnMessage)
{
    Mailbox box;
    ASSERT_TRUE(PostString(box.m_hWnd, UM_OPEN_GAME, L"http://h/game?vantorclient=1"));
    ASSERT_TRUE(PostString(box.m_hWnd, UM_TITLE_CHANGED, L"Harbour"));
    ASSERT_TRUE(PostString(box.m_hWnd, UM_TITLE_CHANGED, L""));
    const WPARAM game = box.Collect(UM_OPEN_GAME);
    const WPARAM title = box.Collect(UM_TITLE_CHANGED);
    const WPARAM empty = box.Collect(UM_TITLE_CHANGED);
    const std::wstring neverPosted = L"forged";

    struct Take {
        UINT message;
        WPARAM wParam;
        const wchar_t* expected; // null: nothing to take
    };
    const Take takes[] = {
        {UM_TITLE_CHANGED, game, nullptr}, // another message's string
        {UM_OPEN_GAME, 0, nullptr},
        {UM_OPEN_GAME, reinterpret_cast<WPARAM>(&neverPosted), nullptr},
        {UM_TITLE_CHANGED, empty, L""}, // in any order
        {UM_OPEN_GAME, game, L"http://h/game?vantorclient=1"},
        {UM_OPEN_GAME, game, nullptr}, // taken already
        {UM_TITLE_CHANGED, title, L"Harbour"},
        {UM_TITLE_CHANGED, title, nullptr},
        {UM_TITLE_CHANGED, empty, nullptr},
    };
    for (const Take& t : takes) {
        const std::unique_ptr<std::wstring> taken = TakeString(t.message, t.wParam);
        EXPECT_EQ(TextOf(taken), t.expected != nullptr ? t.expected : L"(nothing)")
            << "message " << t.message << ", wParam " << t.wParam;
    }
    EXPECT_EQ(neverPosted, L"forged");
}

TEST(PrivateMessages, APostToAWindowThatIsGoneFails)
{
    Mailbox box;
    const HWND gone = box.m_hWnd;
    box.DestroyWindow();
    EXPECT_FALSE(PostString(gone, UM_TITLE_CHANGED, L"lost"));
}

} // namespace
