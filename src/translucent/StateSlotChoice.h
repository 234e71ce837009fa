// Which of its five state pictures an image button shows.
#pragma once

#include <bitset>

#include "edition/SkinImages.h"

struct ButtonState {
    bool hover;
    bool pressed;
    bool disabled;
    bool checked;
};

// `filled` marks the slots that hold a picture. Hover beats disabled and checked, pressed counts
// only while hovering, and an empty slot falls back to StateNormal.
StateSlot PickStateSlot(const ButtonState& state, std::bitset<StateCount> filled);
