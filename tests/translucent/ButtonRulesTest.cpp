// The image button's pure rules: which state picture shows, and the check state after a release.
#include <gtest/gtest.h>

#include "translucent/CheckOnRelease.h"
#include "translucent/StateSlotChoice.h"

namespace {

TEST(PickStateSlot, EveryFlagCombinationWithFullAndSparseSlots)
{
    const std::bitset<StateCount> all("11111");
    const std::bitset<StateCount> normalOnly("00001");
    const std::bitset<StateCount> loginSign("01101"); // normal, hover, pressed
    struct Case {
        bool hover, pressed, disabled, checked;
        StateSlot withAll, withNormalOnly, withLoginSign;
    };
    const Case cases[] = {
        // hover  pressed disabled checked
        {false, false, false, false, StateNormal, StateNormal, StateNormal},
        {false, false, false, true, StateChecked, StateNormal, StateNormal},
        {false, false, true, false, StateDisabled, StateNormal, StateNormal},
        {false, false, true, true, StateDisabled, StateNormal, StateNormal},
        {false, true, false, false, StateNormal, StateNormal, StateNormal},
        {false, true, false, true, StateChecked, StateNormal, StateNormal},
        {false, true, true, false, StateDisabled, StateNormal, StateNormal},
        {false, true, true, true, StateDisabled, StateNormal, StateNormal},
        {true, false, false, false, StateHover, StateNormal, StateHover},
        {true, false, false, true, StateHover, StateNormal, StateHover},
        {true, false, true, false, StateHover, StateNormal, StateHover},
        {true, false, true, true, StateHover, StateNormal, StateHover},
        {true, true, false, false, StatePressed, StateNormal, StatePressed},
        {true, true, false, true, StatePressed, StateNormal, StatePressed},
        {true, true, true, false, StatePressed, StateNormal, StatePressed},
        {true, true, true, true, StatePressed, StateNormal, StatePressed},
    };
    for (const Case& c : cases) {
        const ButtonState state{c.hover, c.pressed, c.disabled, c.checked};
        SCOPED_TRACE(testing::Message() << "hover " << c.hover << " pressed " << c.pressed << " disabled "
                                        << c.disabled << " checked " << c.checked);
        EXPECT_EQ(PickStateSlot(state, all), c.withAll);
        EXPECT_EQ(PickStateSlot(state, normalOnly), c.withNormalOnly);
        EXPECT_EQ(PickStateSlot(state, loginSign), c.withLoginSign);
    }
}

TEST(PickStateSlot, AnEmptyWantedSlotFallsBackToNormalNotToTheNextRule)
{
    // Hovering with no hover picture shows normal, even though the button is checked and has a
    // checked picture.
    const std::bitset<StateCount> noHover("11011");
    EXPECT_EQ(PickStateSlot({true, false, false, true}, noHover), StateNormal);
    // Disabled with no disabled picture shows normal rather than the checked picture.
    const std::bitset<StateCount> noDisabled("11101");
    EXPECT_EQ(PickStateSlot({false, false, true, true}, noDisabled), StateNormal);
}

TEST(CheckedAfterRelease, CheckAndRadioStylesToggleAndEveryOtherStyleClears)
{
    for (DWORD low = 0; low <= 0xFF; ++low) {
        const bool toggles = low == BS_CHECKBOX || low == BS_AUTOCHECKBOX || low == BS_RADIOBUTTON ||
                             low == BS_AUTORADIOBUTTON;
        // High style bits (visible, child, tab stop, push-like, ...) do not matter.
        const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHLIKE | low;
        SCOPED_TRACE(testing::Message() << "low style byte " << low);
        EXPECT_EQ(CheckedAfterRelease(style, false), toggles);
        EXPECT_EQ(CheckedAfterRelease(style, true), false);
    }
}

} // namespace
