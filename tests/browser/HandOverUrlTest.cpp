// The hand-over rule: only the very end of the address counts, in any letter case.
#include <gtest/gtest.h>

#include <string>

#include "browser/HandOverUrl.h"

namespace {

const std::wstring marker = L"vantorclient=1";

struct Case {
    const wchar_t* url;
    bool handOver;
};

const Case cases[] = {
    {L"http://127.0.0.1:18417/game/start?server=3&vantorclient=1", true},
    {L"http://127.0.0.1:18417/game/start?server=3&VANTORCLIENT=1", true},
    {L"http://127.0.0.1:18417/game/start?server=3&VantorClient=1", true},
    {L"http://127.0.0.1:18417/game/start?vantorclient=1#play", false},
    {L"http://127.0.0.1:18417/game/start?vantorclient=1&server=3", false},
    {L"http://127.0.0.1:18417/game/start?vantorclient=1/", false},
    {L"http://127.0.0.1:18417/game/start?vantorclient=2", false},
    {L"http://127.0.0.1:18417/game/start?vantorclient=", false},
    {L"vantorclient=1", false},   // the marker alone
    {L"xvantorclient=1", true},   // one character longer than the marker
    {L"?VANTORCLIENT=1", true},
    {L"", false},
    // Only A-Z are folded: a dotted capital I is not an i.
    {L"http://h/?vantorcl\u0130ent=1", false},
    {L"http://h/?vantorclient=1 ", false},
};

TEST(HandOverUrl, OnlyAnAddressEndingInTheMarkerHandsOver)
{
    for (const Case& c : cases) {
        EXPECT_EQ(IsHandOverUrl(c.url, marker), c.handOver) << std::wstring(c.url).size() << " chars";
    }
}

TEST(HandOverUrl, TheMarkerDecidesWhatCounts)
{
    EXPECT_TRUE(IsHandOverUrl(L"http://h/?go=yes", L"go=yes"));
    EXPECT_FALSE(IsHandOverUrl(L"http://h/?vantorclient=1", L"go=yes"));
    // Only the address is lower-cased; a marker with capitals can never match.
    EXPECT_FALSE(IsHandOverUrl(L"http://h/?Go=yes", L"Go=yes"));
}

} // namespace
