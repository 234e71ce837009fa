#include "edition/SkinImages.h"

#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "edition/DrawnScale.h"
#include "edition/ScaledPicture.h"

namespace {
// What the build writes: 32 bits per pixel with straight alpha in the top byte (BGRA in memory),
// rows bottom-up, no colour table, and the pixels in full behind the header.
bool IsSkinBitmap(const BITMAPV4HEADER& header, size_t size)
{
    constexpr LONG largest = 0x7FFF; // keeps the pixel count's arithmetic far from overflowing
    if (header.bV4Size < sizeof(BITMAPV4HEADER) || header.bV4Size > size || header.bV4Planes != 1 ||
        header.bV4BitCount != 32 || header.bV4V4Compression != BI_BITFIELDS || header.bV4ClrUsed != 0 ||
        header.bV4RedMask != 0x00FF0000 || header.bV4GreenMask != 0x0000FF00 || header.bV4BlueMask != 0x000000FF ||
        header.bV4AlphaMask != 0xFF000000 || header.bV4Width <= 0 || header.bV4Width > largest ||
        header.bV4Height <= 0 || header.bV4Height > largest) {
        return false;
    }
    const size_t pixelBytes = size_t{4} * static_cast<size_t>(header.bV4Width) * static_cast<size_t>(header.bV4Height);
    return pixelBytes <= size - header.bV4Size;
}

// The header of the skin bitmap in `size` bytes at `bitmap`, or nothing for anything else.
std::optional<BITMAPV4HEADER> SkinHeader(const void* bitmap, size_t size)
{
    BITMAPV4HEADER header{};
    if (bitmap == nullptr || size < sizeof(header)) {
        return std::nullopt;
    }
    std::memcpy(&header, bitmap, sizeof(header));
    if (!IsSkinBitmap(header, size)) {
        return std::nullopt;
    }
    return header;
}

// An image over `rows` rows of a skin bitmap's picture, from row `top` counted from its top.
SkinImage ImageOverRows(const void* bitmap, const BITMAPV4HEADER& header, int top, int rows)
{
    // GDI+ reads the rows where they are, walking up from the image's top row (rows are stored
    // bottom-up), and never writes to them: every picture is only drawn or copied from.
    const int stride = 4 * header.bV4Width;
    auto* topRow = const_cast<BYTE*>(static_cast<const BYTE*>(bitmap)) + header.bV4Size +
                   static_cast<ptrdiff_t>(stride) * (header.bV4Height - 1 - top);
    return SkinImage(new Gdiplus::Bitmap(header.bV4Width, rows, -stride, PixelFormat32bppARGB, topRow));
}

// A skin picture's bitmap in the executable, and the scale it was drawn at.
struct DrawnPicture {
    const void* bytes = nullptr;
    size_t size = 0;
    int scale = 1;
};

// The executable's bitmap resource `name` drawn at `scale`; a missing one has no bytes. The module
// keeps its resources mapped for as long as it is loaded: nothing to free.
DrawnPicture BitmapResource(const wchar_t* name, int scale)
{
    HMODULE module = ::GetModuleHandleW(nullptr);
    HRSRC resource = ::FindResourceW(module, name, RT_BITMAP);
    HGLOBAL loaded = resource != nullptr ? ::LoadResource(module, resource) : nullptr;
    const void* bytes = loaded != nullptr ? ::LockResource(loaded) : nullptr;
    return {bytes, bytes != nullptr ? ::SizeofResource(module, resource) : 0, scale};
}

// Picture `id` as drawn for `shown`, or as drawn at 100 % when the executable has no other. Only
// the one it gives is looked at, so at 100 % the pictures drawn for 200 % stay untouched.
DrawnPicture FindDrawnPicture(WORD id, DisplayScale shown)
{
    if (DrawnScaleFor(shown) == 2) {
        const DrawnPicture twice = BitmapResource((L"SKIN2X_" + std::to_wstring(id)).c_str(), 2);
        if (twice.bytes != nullptr) {
            return twice;
        }
    }
    return BitmapResource(MAKEINTRESOURCEW(id), 1);
}

// `picture`, drawn at `drawnScale`, at `shown`'s size of it: itself when it has that size already.
SkinImage ShownAt(SkinImage picture, int drawnScale, DisplayScale shown)
{
    const SIZE size = shown.Px(SIZE{WidthOf(*picture) / drawnScale, HeightOf(*picture) / drawnScale});
    if (size.cx == WidthOf(*picture) && size.cy == HeightOf(*picture)) {
        return picture;
    }
    return ScaledPicture(*picture, size);
}
} // namespace

SkinImage ImageOverBitmap(const void* bitmap, size_t size)
{
    const std::optional<BITMAPV4HEADER> header = SkinHeader(bitmap, size);
    return header ? ImageOverRows(bitmap, *header, 0, header->bV4Height) : NewTransparentImage(0, 0);
}

SkinImage LoadPngResource(WORD id, DisplayScale scale)
{
    const DrawnPicture drawn = FindDrawnPicture(id, scale);
    return ShownAt(ImageOverBitmap(drawn.bytes, drawn.size), drawn.scale, scale);
}

SkinImage NewTransparentImage(int width, int height)
{
    return SkinImage(new Gdiplus::Bitmap(width, height, PixelFormat32bppARGB));
}

void CopyPixels(Gdiplus::Bitmap& picture, Gdiplus::Rect from, Gdiplus::Bitmap& canvas, POINT at)
{
    Gdiplus::Rect inPicture;
    Gdiplus::Rect::Intersect(inPicture, from, Gdiplus::Rect(0, 0, static_cast<INT>(picture.GetWidth()),
                                                            static_cast<INT>(picture.GetHeight())));
    const Gdiplus::Rect landing(at.x + inPicture.X - from.X, at.y + inPicture.Y - from.Y, inPicture.Width,
                                inPicture.Height);
    Gdiplus::Rect target;
    if (!Gdiplus::Rect::Intersect(target, landing, Gdiplus::Rect(0, 0, static_cast<INT>(canvas.GetWidth()),
                                                                 static_cast<INT>(canvas.GetHeight())))) {
        return;
    }
    Gdiplus::Rect source(inPicture.X + target.X - landing.X, inPicture.Y + target.Y - landing.Y, target.Width,
                         target.Height);
    Gdiplus::BitmapData read{};
    Gdiplus::BitmapData write{};
    if (picture.LockBits(&source, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &read) != Gdiplus::Ok) {
        return;
    }
    if (canvas.LockBits(&target, Gdiplus::ImageLockModeWrite, PixelFormat32bppARGB, &write) == Gdiplus::Ok) {
        for (UINT y = 0; y < write.Height; ++y) {
            std::memcpy(static_cast<BYTE*>(write.Scan0) + static_cast<ptrdiff_t>(y) * write.Stride,
                        static_cast<const BYTE*>(read.Scan0) + static_cast<ptrdiff_t>(y) * read.Stride,
                        4 * static_cast<size_t>(write.Width));
        }
        canvas.UnlockBits(&write);
    }
    picture.UnlockBits(&read);
}

std::vector<SkinImage> SliceStateFrames(const void* bitmap, size_t size)
{
    const std::optional<BITMAPV4HEADER> header = SkinHeader(bitmap, size);
    const int frameHeight = header ? header->bV4Height / 3 : 0;
    std::vector<SkinImage> frames;
    for (int k = 0; k < 3; ++k) {
        frames.push_back(frameHeight > 0 ? ImageOverRows(bitmap, *header, k * frameHeight, frameHeight)
                                         : NewTransparentImage(0, 0));
    }
    return frames;
}

std::vector<SkinImage> LoadStateFrames(WORD id, DisplayScale scale)
{
    const DrawnPicture drawn = FindDrawnPicture(id, scale);
    std::vector<SkinImage> frames = SliceStateFrames(drawn.bytes, drawn.size);
    for (SkinImage& frame : frames) {
        frame = ShownAt(std::move(frame), drawn.scale, scale);
    }
    return frames;
}

StateImages LoadButtonImages(WORD id, DisplayScale scale)
{
    std::vector<SkinImage> frames = LoadStateFrames(id, scale);
    StateImages images;
    images[StateNormal] = std::move(frames[0]);
    images[StateHover] = std::move(frames[1]);
    images[StatePressed] = std::move(frames[2]);
    return images;
}
