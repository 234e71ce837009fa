// Reading GDI+ bitmaps back as 32-bit ARGB pixels in tests.
#pragma once

#include <windows.h>

#include <objidl.h>
#include <gdiplus.h>

#include <cstdint>
#include <vector>

#include "edition/SkinImages.h"

namespace testsupport {

struct ArgbPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb; // row by row, top first

    std::uint32_t At(int x, int y) const { return argb[static_cast<size_t>(y) * width + x]; }
    static std::uint32_t Alpha(std::uint32_t argb) { return argb >> 24; }
};

ArgbPixels ReadPixels(Gdiplus::Bitmap& bitmap);
// A solid 32-bit ARGB bitmap for building test pictures.
SkinImage NewSolidBitmap(int width, int height, std::uint32_t argb);

} // namespace testsupport
