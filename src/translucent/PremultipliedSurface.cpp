/*
 * Owns a 32-bit DIB section and writes its memory directly. CopyPicture reads a clipped part of a
 * GDI+ bitmap as stored ARGB and premultiplies each pixel into the rows, and Clear zeroes a
 * clipped rectangle. Both flush GDI before touching the memory, and both do nothing when the
 * bitmap could not be made.
 */
#include "translucent/PremultipliedSurface.h"

#include <algorithm>
#include <cstring>

PremultipliedSurface::PremultipliedSurface(int width, int height) : m_width(width), m_height(height)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height; // positive: bottom-up rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    // Four bytes per pixel; the memset below clears exactly this many, so every pixel starts
    // transparent black.
    info.bmiHeader.biSizeImage = static_cast<DWORD>(4 * width * height);
    void* bits = nullptr;
    m_bitmap.Reset(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (m_bitmap) {
        m_pixels = static_cast<std::uint32_t*>(bits);
        std::memset(m_pixels, 0, info.bmiHeader.biSizeImage);
    }
}

namespace {
// Rounded to the nearest, as GDI+ premultiplies what it draws.
std::uint32_t Premultiplied(std::uint32_t argb)
{
    const std::uint32_t alpha = argb >> 24;
    // Opaque pixels come back unchanged, since scaling by 255 out of 255 would give the same
    // channels.
    if (alpha == 0xFF) {
        return argb;
    }
    // Channel 200 at alpha 128 gives (25600 + 127) / 255 = 100.
    const auto scaled = [alpha](std::uint32_t channel) { return (channel * alpha + 127) / 255; };
    return alpha << 24 | scaled((argb >> 16) & 0xFF) << 16 | scaled((argb >> 8) & 0xFF) << 8 | scaled(argb & 0xFF);
}
} // namespace

bool PremultipliedSurface::CopyPicture(Gdiplus::Bitmap& picture, POINT at, const RECT& clip)
{
    const RECT landing{at.x, at.y, at.x + static_cast<LONG>(picture.GetWidth()),
                       at.y + static_cast<LONG>(picture.GetHeight())};
    const RECT bounds = Bounds();
    RECT target{};
    if (!m_bitmap) {
        return false;
    }
    if (!::IntersectRect(&target, &landing, &clip) || !::IntersectRect(&target, &target, &bounds)) {
        return true; // nothing of the picture lands there
    }
    const int width = target.right - target.left;
    // The lock area is in the picture's own coordinates: with at (-5, 0) and target left 0,
    // reading starts at picture x 5.
    Gdiplus::Rect area(target.left - at.x, target.top - at.y, width, target.bottom - target.top);
    Gdiplus::BitmapData data{};
    if (picture.LockBits(&area, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &data) != Gdiplus::Ok) {
        return false;
    }
    // Read as stored and premultiplied here: the conversion GDI+ makes when asked for
    // premultiplied pixels costs several times this loop.
    ::GdiFlush();
    for (int y = 0; y < area.Height; ++y) {
        const auto* from = reinterpret_cast<const std::uint32_t*>(static_cast<const BYTE*>(data.Scan0) +
                                                                  static_cast<ptrdiff_t>(y) * data.Stride);
        // Row counts from the top and hides the bottom-up storage; each source row is width pixels
        // starting at Scan0 plus y strides.
        std::transform(from, from + width, Row(target.top + y) + target.left, &Premultiplied);
    }
    picture.UnlockBits(&data);
    return true;
}

void PremultipliedSurface::Clear(const RECT& area)
{
    const RECT bounds = Bounds();
    RECT inside{};
    if (!m_bitmap || !::IntersectRect(&inside, &area, &bounds)) {
        return;
    }
    ::GdiFlush();
    for (int y = inside.top; y < inside.bottom; ++y) {
        std::fill(Row(y) + inside.left, Row(y) + inside.right, 0u);
    }
}
