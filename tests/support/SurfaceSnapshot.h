// A copy of what a translucent dialog presented, to look at afterwards.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "translucent/PremultipliedSurface.h"

namespace testsupport {

struct Snapshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // top-down rows, premultiplied 0xAARRGGBB
    std::uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
    std::uint32_t At(POINT p) const { return At(p.x, p.y); }
};

Snapshot SnapshotOf(const PremultipliedSurface& surface);

} // namespace testsupport
