// The rules behind the offline view: which failures mean the server cannot be reached, how long
// the client waits before each try, and which host it names.
#include <gtest/gtest.h>

#include <tuple>

#include "browser/HostOfUrl.h"
#include "browser/RetryDelay.h"
#include "browser/UnreachableStatus.h"

namespace {

TEST(OfflineRules, OnlyConnectionFailuresMeanUnreachable)
{
    const std::pair<LONG, bool> cases[] = {
        {static_cast<LONG>(0x800C0008), true},  // closed port, unknown host (measured under wine)
        {static_cast<LONG>(0x800C0004), true},  {static_cast<LONG>(0x800C0005), true},
        {static_cast<LONG>(0x800C000B), true},  {12002, true}, {12007, true}, {12029, true}, {12031, true},
        {static_cast<LONG>(0x80040154), false}, // a page wine's control reached, without its HTML engine
        {404, false}, {503, false},             // the server's own answers
        {static_cast<LONG>(0x800C0019), false}, {static_cast<LONG>(0x800C000E), false}, // certificate, security
        {0, false}};
    for (const auto& [status, unreachable] : cases) {
        EXPECT_EQ(IsUnreachableStatus(status), unreachable) << std::hex << status;
    }
}

TEST(OfflineRules, WaitsOfFiveFifteenThirtyThenSixtySecondsMovedByUpToAFifth)
{
    const std::tuple<unsigned, double, UINT> cases[] = {
        {0, 0, 5000},  {1, 0, 15000},  {2, 0, 30000},      {3, 0, 60000},  {500, 0, 60000}, {0, -1, 4000},
        {2, -1, 24000}, {3, 1, 72000}, {1, 0.25, 15750},   {3, 7, 72000},  {3, -7, 48000}};
    for (const auto& [triesMade, spread, delay] : cases) {
        EXPECT_EQ(RetryDelayMs(triesMade, spread), delay) << triesMade << " tries, spread " << spread;
    }
}

TEST(OfflineRules, TheHostAloneIsNamed)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"http://127.0.0.1:18417/ventmar-client/", L"127.0.0.1"},
        {L"http://user:secret@example.com:8080/", L"example.com"},
        {L"http://[::1]:8080/", L"[::1]"},
        {L"", L""},
    };
    for (const auto& [url, host] : cases) {
        EXPECT_EQ(HostOfUrl(url), host) << url;
    }
}

} // namespace
