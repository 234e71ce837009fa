#include "edition/SkinImages.h"

#include <cstring>

#include "framework/ComPtr.h"

SkinImage LoadPngResource(WORD id)
{
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(id), L"PNG");
    const DWORD size = resource != nullptr ? SizeofResource(module, resource) : 0;
    HGLOBAL loaded = resource != nullptr ? LoadResource(module, resource) : nullptr;
    const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;

    HGLOBAL block = GlobalAlloc(GMEM_FIXED, size);
    if (block != nullptr && bytes != nullptr) {
        std::memcpy(GlobalLock(block), bytes, size);
        GlobalUnlock(block);
    }
    // GDI+ may read the stream for as long as the image lives and holds a reference to it till
    // then; the stream frees the block with its last reference.
    ComPtr<IStream> stream;
    if (block != nullptr && FAILED(CreateStreamOnHGlobal(block, TRUE, stream.Put()))) {
        GlobalFree(block);
    }
    return SkinImage(new Gdiplus::Bitmap(stream.Get()));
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

std::vector<SkinImage> SliceStateFrames(Gdiplus::Bitmap& source)
{
    const int width = static_cast<int>(source.GetWidth());
    const int frameHeight = static_cast<int>(source.GetHeight()) / 3;
    std::vector<SkinImage> frames;
    for (int k = 0; k < 3; ++k) {
        SkinImage frame = NewTransparentImage(width, frameHeight);
        CopyPixels(source, Gdiplus::Rect(0, k * frameHeight, width, frameHeight), *frame, POINT{0, 0});
        frames.push_back(std::move(frame));
    }
    return frames;
}

StateImages LoadButtonImages(WORD id)
{
    SkinImage picture = LoadPngResource(id);
    std::vector<SkinImage> frames = SliceStateFrames(*picture);
    StateImages images;
    images[StateNormal] = std::move(frames[0]);
    images[StateHover] = std::move(frames[1]);
    images[StatePressed] = std::move(frames[2]);
    return images;
}
