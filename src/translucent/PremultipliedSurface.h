// A surface of 32-bit pixels with premultiplied alpha that GDI, GDI+ and layered-window
// presentation all accept: a DIB section with bottom-up rows, fully transparent black when made.
#pragma once

#include <windows.h>

#include <cstdint>

#include "framework/GdiObject.h"

class PremultipliedSurface {
public:
    PremultipliedSurface(int width, int height);

    // False when the system could not make the surface; nothing may then be drawn into it.
    explicit operator bool() const { return static_cast<bool>(m_bitmap); }
    HBITMAP Handle() const { return m_bitmap.Get(); }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Pixel (x, y) counted from the top-left, as 0xAARRGGBB with premultiplied colour.
    std::uint32_t PixelAt(int x, int y) const
    {
        return m_pixels[static_cast<size_t>(m_height - 1 - y) * static_cast<size_t>(m_width) +
                        static_cast<size_t>(x)];
    }

private:
    int m_width;
    int m_height;
    std::uint32_t* m_pixels = nullptr; // owned by the DIB section
    GdiObject<HBITMAP> m_bitmap;
};
