// A skin picture's pixels read back as 32-bit ARGB: as the client loads it from this program's
// resources, or as GDI+ decodes the PNG it was drawn as.
#pragma once

#include <windows.h>

#include <objidl.h>
#include <gdiplus.h>

#include <vector>

#include "framework/DisplayScale.h"

namespace resourcestest {

struct PicturePixels {
    Gdiplus::Status status = Gdiplus::GenericError;
    Gdiplus::PixelFormat format = 0;
    int width = 0;
    int height = 0;
    std::vector<Gdiplus::ARGB> pixels; // rows top first

    Gdiplus::ARGB At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    BYTE AlphaAt(int x, int y) const { return static_cast<BYTE>(At(x, y) >> 24); }
};

// GDI+ must be running for all.
// Picture `id` as the client loads it at `scale`.
PicturePixels ReadSkinPicture(WORD id, DisplayScale scale = {});
// The PNG that picture `id` drawn at `drawnScale` (1 or 2) was converted from, which this program
// carries as a resource of type "PNG" (or "PNG2X") and the same id.
PicturePixels DecodeArtwork(WORD id, int drawnScale = 1);

} // namespace resourcestest
