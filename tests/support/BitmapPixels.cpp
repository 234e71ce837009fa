/*
 * Copies a bitmap's pixels into a plain row-major ARGB array, and builds filled bitmaps for tests
 * to read back.
 */
#include "support/BitmapPixels.h"

#include <cstring>

namespace testsupport {

ArgbPixels ReadPixels(Gdiplus::Bitmap& bitmap)
{
    ArgbPixels pixels;
    pixels.width = static_cast<int>(bitmap.GetWidth());
    pixels.height = static_cast<int>(bitmap.GetHeight());
    pixels.argb.resize(static_cast<size_t>(pixels.width) * pixels.height);
    // A zero width or height gives an empty array and no lock.
    if (pixels.argb.empty()) {
        return pixels;
    }
    Gdiplus::Rect all(0, 0, pixels.width, pixels.height);
    Gdiplus::BitmapData data{};
    // LockBits converts to 32-bit ARGB whatever the stored format; if it fails, the pixels stay
    // zero.
    if (bitmap.LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &data) != Gdiplus::Ok) {
        return pixels;
    }
    for (int y = 0; y < pixels.height; ++y) {
        // Copied row by row because Stride may be wider than a row, or negative for bottom-up
        // data.
        std::memcpy(&pixels.argb[static_cast<size_t>(y) * pixels.width],
                    static_cast<const BYTE*>(data.Scan0) + static_cast<ptrdiff_t>(y) * data.Stride,
                    static_cast<size_t>(pixels.width) * 4);
    }
    bitmap.UnlockBits(&data);
    return pixels;
}

SkinImage NewSolidBitmap(int width, int height, std::uint32_t argb)
{
    SkinImage bitmap = NewTransparentImage(width, height);
    Gdiplus::Graphics graphics(bitmap.get());
    // Clear sets every pixel to the colour, alpha included, instead of blending it over the
    // transparent start.
    graphics.Clear(Gdiplus::Color(argb));
    return bitmap;
}

} // namespace testsupport
