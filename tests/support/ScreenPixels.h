// What the screen shows in a rectangle, read once: layered windows of any process included.
#pragma once

#include <windows.h>

#include <vector>

namespace testsupport {

// Screen pixels of a rectangle, rows top first, as 0x00RRGGBB.
class ScreenPixels {
public:
    explicit ScreenPixels(const RECT& screen);
    DWORD At(int x, int y) const { return m_pixels[static_cast<size_t>(y) * m_width + x]; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool operator==(const ScreenPixels& other) const = default;

private:
    int m_width;
    int m_height;
    std::vector<DWORD> m_pixels;
};

// The one pixel at `at` as a COLORREF (0x00BBGGRR, as GetPixel gives it).
COLORREF ScreenPixel(POINT at);

} // namespace testsupport
