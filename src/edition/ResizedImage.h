// A picture made larger or smaller for a display scale.
#pragma once

#include "edition/SkinImages.h"

// A new 32-bit ARGB image of `size` that shows all of `picture`, resampled with GDI+'s
// high-quality bicubic filter, which blends premultiplied pixels, so the colour hidden under
// transparent pixels never darkens an edge. Edge pixels are sampled against themselves, not
// against transparency, so an opaque picture stays opaque to its border.
SkinImage ResizedImage(Gdiplus::Bitmap& picture, SIZE size);
