// The frame's skin pieces stretched to the window's size: the end pieces keep their look, and a
// short tile cut from the picture repeats over the rest. Each builder returns a new 32-bit ARGB
// image of the target length, built anew for every paint.
#pragma once

#include "edition/SkinImages.h"

// Left third and right third at the ends, a tenth of the width from the middle repeated between.
SkinImage BuildCaptionStrip(Gdiplus::Bitmap& picture, int width);
// The lower third at the bottom end, the top tenth repeated above it.
SkinImage BuildSideStrip(Gdiplus::Bitmap& picture, int height);
// The whole picture repeated.
SkinImage BuildBottomStrip(Gdiplus::Bitmap& picture, int width);
