// A picture made larger or smaller for a display scale that it was not drawn for.
#pragma once

#include <windows.h>

#include "edition/SkinImages.h"

// A new 32-bit ARGB image of `size` that shows all of `picture`, resampled with GDI+'s
// high-quality bicubic filter, which blends premultiplied pixels, so the colour hidden under
// transparent pixels never darkens an edge. Edge pixels are sampled against the picture's own
// border, not against transparency beyond it, so an opaque picture stays opaque to its border.
// Straight alpha, as the pictures read in place have it: readers get its pixels as stored.
SkinImage ScaledPicture(Gdiplus::Bitmap& picture, SIZE size);
