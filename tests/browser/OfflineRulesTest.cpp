// The rules behind the offline view: which failures mean the server cannot be reached, how long
// the client waits before each try, and which host it names.
#include <gtest/gtest.h>

#include "browser/HostOfUrl.h"
#include "browser/RetryDelay.h"
#include "browser/UnreachableStatus.h"

namespace {

struct StatusCase {
    LONG status;
    bool unreachable;
    const char* what;
};

TEST(UnreachableStatus, OnlyConnectionFailuresCount)
{
    const StatusCase cases[] = {
        {static_cast<LONG>(0x800C0008), true, "closed port and unknown host, as wine's control reports them"},
        {static_cast<LONG>(0x800C0004), true, "cannot connect"},
        {static_cast<LONG>(0x800C0005), true, "server or name not found"},
        {static_cast<LONG>(0x800C000B), true, "connection timed out"},
        {12002, true, "networking library: time-out"},
        {12007, true, "networking library: name not resolved"},
        {12029, true, "networking library: cannot connect"},
        {12030, true, "networking library: connection aborted"},
        {12031, true, "networking library: connection reset"},
        {static_cast<LONG>(0x80040154), false, "a page reached by wine's control without its HTML engine"},
        {404, false, "the server's not-found answer"},
        {503, false, "the server's maintenance answer"},
        {static_cast<LONG>(0x800C0019), false, "invalid certificate"},
        {static_cast<LONG>(0x800C000E), false, "security problem"},
        {static_cast<LONG>(0x800C0002), false, "invalid address"},
        {0, false, "no status"},
    };
    for (const StatusCase& c : cases) {
        EXPECT_EQ(IsUnreachableStatus(c.status), c.unreachable) << c.what;
    }
}

struct DelayCase {
    unsigned triesMade;
    double spread;
    UINT delayMs;
};

TEST(RetryDelay, FiveFifteenThirtyThenEveryMinuteEachMovedByUpToAFifth)
{
    const DelayCase cases[] = {
        {0, 0, 5000},      {1, 0, 15000},     {2, 0, 30000},     {3, 0, 60000},      {4, 0, 60000},
        {500, 0, 60000},   {0, -1, 4000},     {0, 1, 6000},      {2, -1, 24000},     {3, 1, 72000},
        {3, -0.5, 54000},  {1, 0.25, 15750},  {3, 7, 72000},     {3, -7, 48000},
    };
    for (const DelayCase& c : cases) {
        EXPECT_EQ(RetryDelayMs(c.triesMade, c.spread), c.delayMs) << c.triesMade << " tries, spread " << c.spread;
    }
}

TEST(HostOfUrl, TheServersNameAlone)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"http://127.0.0.1:18417/ventmar-client/", L"127.0.0.1"},
        {L"https://login.example.com/game/?player=a&vantorclient=1", L"login.example.com"},
        {L"http://user:secret@example.com:8080/", L"example.com"},
        {L"http://example.com?x=a/b", L"example.com"},
        {L"http://example.com#top", L"example.com"},
        {L"http://[::1]:8080/", L"[::1]"},
        {L"http://[::1]/", L"[::1]"},
        {L"example.com/page", L"example.com"},
        {L"", L""},
    };
    for (const auto& [url, host] : cases) {
        EXPECT_EQ(HostOfUrl(url), host) << url;
    }
}

} // namespace
