// A picture drawn anew at another size, for a display scale that no picture was drawn for.
#pragma once

#include <windows.h>

#include "edition/SkinImages.h"

// `picture` resampled to `size` with a high-quality filter over premultiplied pixels, so the
// transparent surroundings of an edge do not darken it. The result owns its pixels.
SkinImage ScaledPicture(Gdiplus::Bitmap& picture, SIZE size);
