// The tray record: its fields, the tip's length limit, and its life in the notification area.
#include <gtest/gtest.h>

#include "support/MessageRecorder.h"
#include "shell/TipText.h"
#include "shell/TrayIcon.h"
#include "resource.h"

namespace {

using namespace browsertest;

// A modify with the record is accepted only while the shell holds an icon of that window and id,
// so its result tells whether the icon is still shown.
bool ShellKnows(NOTIFYICONDATAW record)
{
    return ::Shell_NotifyIconW(NIM_MODIFY, &record) != FALSE;
}

TEST(TrayIcon, TheRecordNamesMessageIconAndTipAndNothingElse)
{
    MessageRecorder owner;
    const HICON icon = ::LoadIconW(nullptr, IDI_APPLICATION);
    TrayIcon tray;
    EXPECT_TRUE(tray.Add(owner.m_hWnd, UM_TRAY_NOTIFY, icon));
    const NOTIFYICONDATAW& r = tray.Record();
    // The expected size differs between 32-bit and 64-bit builds.
    EXPECT_EQ(r.cbSize, sizeof(void*) == 4 ? 956u : 976u);
    EXPECT_EQ(r.hWnd, owner.m_hWnd);
    EXPECT_EQ(r.uID, 128u);
    EXPECT_EQ(r.uFlags, 7u);
    EXPECT_EQ(r.uCallbackMessage, UM_TRAY_NOTIFY);
    EXPECT_EQ(r.hIcon, icon);
    EXPECT_STREQ(r.szTip, L"Brinehold");
    // OR-ing the fields gives zero only when every one of them is zero.
    EXPECT_EQ(r.dwState | r.dwStateMask | r.dwInfoFlags | r.uTimeout, 0u);
    EXPECT_EQ(r.szInfo[0] | r.szInfoTitle[0], 0);
    EXPECT_EQ(r.hBalloonIcon, nullptr);
    EXPECT_EQ(r.guidItem, GUID{});
}

TEST(TrayIcon, TheTipKeepsAtMost126Characters)
{
    MessageRecorder owner;
    TrayIcon tray;
    tray.Add(owner.m_hWnd, UM_TRAY_NOTIFY, ::LoadIconW(nullptr, IDI_APPLICATION));
    // Lengths around the 126 limit, with 0 for an empty tip and 200 for one far over.
    for (const size_t length : {0u, 1u, 125u, 126u, 127u, 128u, 200u}) {
        std::wstring text;
        for (size_t i = 0; i < length; ++i) {
            // Even positions take a letter and odd ones a CJK character of a single UTF-16 unit,
            // so no cut can split a character and the expected tip is plainly the first 126 units.
            text += static_cast<wchar_t>(i % 2 ? L'游' : L'a' + i % 26);
        }
        EXPECT_TRUE(tray.SetTip(text)) << length;
        EXPECT_EQ(std::wstring(tray.Record().szTip), text.substr(0, 126)) << length;
    }
}

TEST(TipText, CutsBeforeACharacterTheLimitWouldSplit)
{
    const std::wstring emoji = L"\U0001F3A3"; // one character, two UTF-16 units
    const std::wstring ten = L"0123456789";
    struct Case {
        std::wstring text;
        size_t limit;
        std::wstring kept;
    };
    // Traced: "012"+emoji+"6" with limit 4 would end on the pair's first half at index 3, so only
    // 3 units are kept; with limit 5 both halves fit.
    const Case cases[] = {
        {ten, 10, ten},
        {ten, 4, L"0123"},
        {L"012" + emoji + L"6", 4, L"012"},          // the limit falls inside the pair
        {L"012" + emoji + L"6", 5, L"012" + emoji}, // right after it
        {L"0123" + emoji, 5, L"0123"},
        {emoji + emoji, 3, emoji},
        {emoji, 1, L""},
        {L"\xDC00" L"abc", 2, L"\xDC00" L"a"},      // a stray second half is a unit like any
        {L"", 0, L""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TipText(c.text, c.limit), c.kept) << c.text.size() << " units, limit " << c.limit;
    }
}

TEST(TrayIcon, ATitleWithAnEmojiAcrossTheCutEndsTheTipBeforeIt)
{
    MessageRecorder owner;
    TrayIcon tray;
    tray.Add(owner.m_hWnd, UM_TRAY_NOTIFY, ::LoadIconW(nullptr, IDI_APPLICATION));
    // A cut at 126 would keep only the first half of the emoji, so the tip stops before it.
    const std::wstring title = std::wstring(125, L'a') + L"\U0001F3A3" + L" Harbour";
    ASSERT_EQ(title.substr(125, 2), L"\U0001F3A3"); // the 126th and 127th units
    EXPECT_TRUE(tray.SetTip(title));
    EXPECT_EQ(std::wstring(tray.Record().szTip), std::wstring(125, L'a'));
}

TEST(TrayIcon, ABalloonIsShownOnceAndNeverWithALaterChange)
{
    MessageRecorder owner;
    TrayIcon tray;
    ASSERT_TRUE(tray.Add(owner.m_hWnd, UM_TRAY_NOTIFY, ::LoadIconW(nullptr, IDI_APPLICATION)));
    EXPECT_TRUE(tray.ShowBalloon(L"Brinehold", L"Ctrl+1 已被其他程序占用"));
    const NOTIFYICONDATAW& r = tray.Record();
    EXPECT_STREQ(r.szInfoTitle, L"Brinehold");
    EXPECT_STREQ(r.szInfo, L"Ctrl+1 已被其他程序占用");
    EXPECT_EQ(r.uFlags, 7u) << "a tip change or a re-add does not bring it back";
    // A tip change after the balloon must still be accepted by the shell.
    EXPECT_TRUE(tray.SetTip(L"Harbour"));
}

TEST(TrayIcon, RemovedOnRequestOrWithTheObjectAndShownAgainWithItsTip)
{
    MessageRecorder owner;
    // A copy of the record is kept outside the block so the shell can be asked about the icon
    // after the object is gone.
    NOTIFYICONDATAW record{};
    {
        TrayIcon tray;
        tray.Add(owner.m_hWnd, UM_TRAY_NOTIFY, ::LoadIconW(nullptr, IDI_APPLICATION));
        tray.SetTip(L"Brinehold - 第3服");
        record = tray.Record();
        EXPECT_TRUE(ShellKnows(record));
        EXPECT_TRUE(tray.Remove());
        EXPECT_FALSE(ShellKnows(record));
        // A second remove reports failure rather than success.
        EXPECT_FALSE(tray.Remove()) << "already gone";

        // The icon comes back with the tip set before the removal.
        EXPECT_TRUE(tray.Readd());
        EXPECT_STREQ(tray.Record().szTip, L"Brinehold - 第3服");
        EXPECT_TRUE(ShellKnows(record));
    }
    EXPECT_FALSE(ShellKnows(record)) << "the object took its icon with it";
}

// A taskbar-created notice can come while the shell still shows the icon; it then refuses the
// second add, and the icon must still go on exit.
TEST(TrayIcon, AnIconTheShellKeptIsStillRemovedAfterAReadd)
{
    MessageRecorder owner;
    TrayIcon tray;
    ASSERT_TRUE(tray.Add(owner.m_hWnd, UM_TRAY_NOTIFY, ::LoadIconW(nullptr, IDI_APPLICATION)));
    const NOTIFYICONDATAW record = tray.Record();
    // The result is ignored: the shell may refuse to add an icon it still shows.
    tray.Readd();
    ASSERT_TRUE(ShellKnows(record));
    // Remove must still take away the icon the shell kept.
    EXPECT_TRUE(tray.Remove());
    EXPECT_FALSE(ShellKnows(record));
}

} // namespace
