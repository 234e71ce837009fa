/*
 * Copies a clipped rectangle of a surface into a vector, row by row from the top, and writes it
 * back to the same place later. An area outside the surface, or a surface that failed, leaves the
 * patch empty, and PutBack then writes nothing.
 */
#include "translucent/SurfacePatch.h"

#include <algorithm>

SurfacePatch::SurfacePatch(const PremultipliedSurface& surface, RECT area) : m_area{}
{
    const RECT bounds{0, 0, surface.Width(), surface.Height()};
    if (!surface || !::IntersectRect(&m_area, &area, &bounds)) {
        return;
    }
    ::GdiFlush(); // drawing still queued for the surface lands first
    const int width = m_area.right - m_area.left;
    m_pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(m_area.bottom - m_area.top));
    for (int y = m_area.top; y < m_area.bottom; ++y) {
        const std::uint32_t* row = surface.Row(y) + m_area.left;
        m_pixels.insert(m_pixels.end(), row, row + width);
    }
}

void SurfacePatch::PutBack(PremultipliedSurface& surface) const
{
    if (m_pixels.empty() || !surface) {
        return;
    }
    ::GdiFlush();
    const auto width = static_cast<size_t>(m_area.right - m_area.left);
    auto source = m_pixels.begin();
    // Source advances one row of width pixels per line, in the order the constructor stored them.
    for (int y = m_area.top; y < m_area.bottom; ++y, source += static_cast<std::ptrdiff_t>(width)) {
        std::copy_n(source, width, surface.Row(y) + m_area.left);
    }
}
