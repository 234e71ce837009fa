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

std::vector<SkinImage> SliceStateFrames(Gdiplus::Image& source)
{
    const int width = static_cast<int>(source.GetWidth());
    const int frameHeight = static_cast<int>(source.GetHeight()) / 3;
    std::vector<SkinImage> frames;
    for (int k = 0; k < 3; ++k) {
        SkinImage frame = NewTransparentImage(width, frameHeight);
        Gdiplus::Graphics graphics(frame.get());
        graphics.DrawImage(&source, Gdiplus::Rect(0, 0, width, frameHeight), 0, k * frameHeight, width,
                           frameHeight, Gdiplus::UnitPixel);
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
