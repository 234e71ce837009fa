// A surface of 32-bit pixels with premultiplied alpha that GDI, GDI+ and layered-window
// presentation all accept: a DIB section with bottom-up rows, fully transparent black when made.
#pragma once

#include <windows.h>

#include <objidl.h>
#include <gdiplus.h>

#include <cstdint>
#include <utility>

#include "framework/GdiObject.h"

class PremultipliedSurface {
public:
    PremultipliedSurface(int width, int height);

    // False when the system could not make the surface; nothing may then be drawn into it.
    explicit operator bool() const { return static_cast<bool>(m_bitmap); }
    HBITMAP Handle() const { return m_bitmap.Get(); }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Row y counted from the top: pixels as 0xAARRGGBB with premultiplied colour. Drawing through
    // GDI must be flushed (GdiFlush) before the memory is read or written directly.
    std::uint32_t* Row(int y) { return const_cast<std::uint32_t*>(std::as_const(*this).Row(y)); }
    const std::uint32_t* Row(int y) const
    {
        return m_pixels + static_cast<size_t>(m_height - 1 - y) * static_cast<size_t>(m_width);
    }
    std::uint32_t PixelAt(int x, int y) const { return Row(y)[x]; }
    // Replaces the pixels inside `clip` by the picture's, premultiplied, with the picture's
    // top-left corner at `at`; what lies outside any of the three stays as it is. False when the
    // picture's pixels could not be read.
    bool CopyPicture(Gdiplus::Bitmap& picture, POINT at, const RECT& clip);
    // Makes `area` fully transparent black, as far as it lies inside.
    void Clear(const RECT& area);

private:
    RECT Bounds() const { return RECT{0, 0, m_width, m_height}; }

    int m_width;
    int m_height;
    std::uint32_t* m_pixels = nullptr; // owned by the DIB section
    GdiObject<HBITMAP> m_bitmap;
};
