// The pixels of a rectangle of a surface, taken to be put back later.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "translucent/PremultipliedSurface.h"

class SurfacePatch {
public:
    // Takes `area` (top-left coordinates) of `surface`, as far as it lies inside it.
    SurfacePatch(const PremultipliedSurface& surface, RECT area);

    // Writes the taken pixels back at their place.
    void PutBack(PremultipliedSurface& surface) const;

private:
    RECT m_area;
    std::vector<std::uint32_t> m_pixels; // rows top first
};
