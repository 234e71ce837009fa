/*
 * Reads a skin picture back as top-first 32-bit ARGB pixels in one of two ways: through the
 * client's LoadPngResource, or by copying a PNG resource into a global-memory stream that GDI+
 * decodes. Both paths end in PixelsOf, which copies the whole bitmap row by row. A stream that
 * could not be made, or any GDI+ failure, leaves a non-Ok status and no pixels.
 */
#include "PicturePixels.h"

#include <cstring>

#include "ModuleResource.h"
#include "edition/SkinImages.h"
#include "framework/ComPtr.h"

namespace resourcestest {

namespace {

ComPtr<IStream> StreamOver(std::span<const std::byte> bytes)
{
    ComPtr<IStream> stream;
    // CreateStreamOnHGlobal needs a movable block, which is then locked only long enough to copy
    // the bytes.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (!block)
        return stream;
    std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
    GlobalUnlock(block);
    // The stream owns the block from here on and frees it with its last reference.
    if (FAILED(CreateStreamOnHGlobal(block, TRUE, stream.Put())))
        GlobalFree(block);
    return stream;
}

PicturePixels PixelsOf(Gdiplus::Bitmap& bitmap)
{
    PicturePixels result;
    result.status = bitmap.GetLastStatus();
    if (result.status != Gdiplus::Ok)
        return result;
    result.format = bitmap.GetPixelFormat();
    result.width = static_cast<int>(bitmap.GetWidth());
    result.height = static_cast<int>(bitmap.GetHeight());
    Gdiplus::Rect all(0, 0, result.width, result.height);
    Gdiplus::BitmapData data{};
    // LockBits converts to 32bpp ARGB whatever the stored format is; format keeps the original for
    // the tests to see.
    result.status = bitmap.LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &data);
    if (result.status != Gdiplus::Ok)
        return result;
    result.pixels.resize(static_cast<size_t>(result.width) * result.height);
    for (int y = 0; y < result.height; ++y) {
        // Copied one row at a time because Stride can be larger than width * 4 or negative.
        std::memcpy(&result.pixels[static_cast<size_t>(y) * result.width],
                    static_cast<const BYTE*>(data.Scan0) + static_cast<ptrdiff_t>(y) * data.Stride,
                    static_cast<size_t>(result.width) * sizeof(Gdiplus::ARGB));
    }
    bitmap.UnlockBits(&data);
    return result;
}

} // namespace

PicturePixels ReadSkinPicture(WORD id, DisplayScale scale)
{
    SkinImage picture = LoadPngResource(id, scale);
    return PixelsOf(*picture);
}

PicturePixels DecodeArtwork(WORD id, int drawnScale)
{
    // drawnScale 2 reads type PNG2X; any other value reads PNG.
    ComPtr<IStream> stream = StreamOver(ModuleResource(drawnScale == 2 ? L"PNG2X" : L"PNG", id));
    if (!stream)
        return {};
    Gdiplus::Bitmap bitmap(stream.Get());
    return PixelsOf(bitmap);
}

} // namespace resourcestest
