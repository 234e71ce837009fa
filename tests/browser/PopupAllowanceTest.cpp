// Which of a page's requests for a new window may open one.
#include <gtest/gtest.h>

#include <shobjidl.h>

#include "browser/PopupAllowance.h"

TEST(PopupAllowance, OnlyWhatThePlayerAskedForOrJustClickedForAndNeverBeyondFour)
{
    const DWORD click = DWORD{NWMF_USERINITED} | NWMF_FIRST;
    const struct {
        const char* request;
        DWORD flags;
        int open;
        ULONGLONG sinceInput;
        bool allowed;
    } cases[] = {
        {"the first window of a click", click, 0, 60000, true},
        {"chosen by the player from the menu", NWMF_USERREQUESTED, 3, 60000, true},
        {"an order created first, then its window", 0, 1, popupInputWindowMs - 1, true},
        {"no press for 5 s", 0, 0, popupInputWindowMs, false},
        {"a second window of an old click", NWMF_USERINITED, 1, 60000, false},
        {"while its page unloads", NWMF_UNLOADING | NWMF_USERREQUESTED | click, 0, 10, false},
        {"a fifth", NWMF_USERREQUESTED | click, popupLimit, 10, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MayOpenPopup(c.flags, c.open, c.sinceInput), c.allowed) << c.request;
    }
}
