// The frame the default skin's pieces measure: a 24-pixel caption and 5-pixel strips.
#pragma once

#include "game/FrameMeasures.h"

constexpr FrameMeasures kFrame{24, 5, 5, 5};
