// Which of the scales the skin pictures are drawn at serves a display scale.
#pragma once

#include "framework/DisplayScale.h"

// The pictures are drawn at 100 % (scale 1) and at 200 % (scale 2).
constexpr int kLargestDrawnScale = 2;

// The drawn scale to show pictures from at `shown`: the nearest at or above it, so that a picture
// is only ever made smaller; above 200 % the largest there is, which is then made larger.
int DrawnScaleFor(DisplayScale shown);
