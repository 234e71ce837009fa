// A PNG resource of this program decoded by GDI+ the way the client decodes its skins (a stream
// over a global memory copy of the bytes), with its pixels read back as 32-bit ARGB.
#pragma once

#include <windows.h>

#include <objidl.h>
#include <gdiplus.h>

#include <vector>

namespace resourcestest {

struct DecodedPng {
    Gdiplus::Status status = Gdiplus::GenericError;
    Gdiplus::PixelFormat format = 0;
    int width = 0;
    int height = 0;
    std::vector<Gdiplus::ARGB> pixels; // rows top first

    Gdiplus::ARGB At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    BYTE AlphaAt(int x, int y) const { return static_cast<BYTE>(At(x, y) >> 24); }
};

// GDI+ must be running.
DecodedPng DecodePng(WORD id);

} // namespace resourcestest
