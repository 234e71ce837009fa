/*
 * Chooses a slot by priority, then falls back to normal when that slot is empty; hovering and
 * pressed without a pressed picture gives normal, not hover.
 */
#include "translucent/StateSlotChoice.h"

StateSlot PickStateSlot(const ButtonState& state, std::bitset<StateCount> filled)
{
    StateSlot wanted = StateNormal;
    if (state.hover) {
        wanted = state.pressed ? StatePressed : StateHover;
    } else if (state.disabled) {
        wanted = StateDisabled;
    } else if (state.checked) {
        wanted = StateChecked;
    }
    return filled.test(wanted) ? wanted : StateNormal;
}
