/*
 * Copies a screen rectangle once into a 32-bit DIB section by blitting from the screen DC, and
 * keeps the pixels as a plain vector, so the defaulted == compares two captures.
 */
#include "support/ScreenPixels.h"

#include "framework/GdiObject.h"

namespace testsupport {

ScreenPixels::ScreenPixels(const RECT& screen)
    : m_width(screen.right - screen.left), m_height(screen.bottom - screen.top),
      m_pixels(static_cast<size_t>(m_width) * m_height)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = m_width;
    // A negative height gives a top-down DIB, so row 0 is the rectangle's top and At(x, y) reads
    // index y * width + x.
    info.bmiHeader.biHeight = -m_height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    WindowDC screenDc(nullptr);
    MemoryDC memory(screenDc.Get());
    void* bits = nullptr;
    GdiObject<HBITMAP> bitmap(::CreateDIBSection(screenDc.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    {
        SelectedObject selected(memory.Get(), bitmap.Get());
        ::BitBlt(memory.Get(), 0, 0, m_width, m_height, screenDc.Get(), screen.left, screen.top, SRCCOPY);
        ::GdiFlush();
        const auto* pixels = static_cast<const DWORD*>(bits);
        for (size_t i = 0; i < m_pixels.size(); ++i) {
            // The top byte is masked off, leaving 0x00RRGGBB. GdiFlush runs first so that the blit
            // has reached the bits.
            m_pixels[i] = pixels[i] & 0x00FFFFFF;
        }
    }
}

COLORREF ScreenPixel(POINT at)
{
    const DWORD rgb = ScreenPixels(RECT{at.x, at.y, at.x + 1, at.y + 1}).At(0, 0);
    // For example, 0x00123456 becomes RGB(0x12, 0x34, 0x56), which is 0x00563412.
    return RGB(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
}

} // namespace testsupport
