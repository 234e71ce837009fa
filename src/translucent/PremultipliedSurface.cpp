#include "translucent/PremultipliedSurface.h"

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
    info.bmiHeader.biSizeImage = static_cast<DWORD>(4 * width * height);
    void* bits = nullptr;
    m_bitmap.Reset(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (m_bitmap) {
        m_pixels = static_cast<std::uint32_t*>(bits);
        std::memset(m_pixels, 0, info.bmiHeader.biSizeImage);
    }
}
