// Skin pictures: the executable's pictures as 32-bit ARGB GDI+ bitmaps at a display's scale, and
// button pictures cut into their stacked state frames.
#pragma once

#include <windows.h>

#include <objidl.h>
#include <gdiplus.h>

#include <array>
#include <memory>
#include <vector>

#include "framework/DisplayScale.h"

using SkinImage = std::unique_ptr<Gdiplus::Bitmap>;

// Slots of a button's state-image vector; an empty slot falls back to StateNormal.
enum StateSlot { StateNormal, StateDisabled, StateHover, StatePressed, StateChecked, StateCount };
using StateImages = std::array<SkinImage, StateCount>;

// The picture drawn as PNG `id` as a display at `scale` shows it: `scale`'s size of the picture
// (Px of its size at 100 %). The executable carries it as a bitmap resource of that id, drawn at
// 100 %, and as one named SKIN2X_<id>, drawn at 200 %; the one drawn for the scale DrawnScaleFor
// picks (the 100 % one where there is no other) is read where the module holds it, as every
// image made from a resource is. When that picture does not have `scale`'s size, the image is an
// owned copy resized to it (ScaledPicture), and the drawn picture is let go. At 100 % it is the
// 100 % picture itself, and nothing drawn for 200 % is read. A missing or malformed resource gives
// an image whose width and height read 0.
SkinImage LoadPngResource(WORD id, DisplayScale scale = {});
// An image over `size` bytes of a skin bitmap (a BITMAPV4HEADER or later, then the pixels: 32-bit
// straight-alpha BGRA, rows bottom-up). It reads the pixels in place, so they must outlive it.
// Anything else gives an image whose width and height read 0.
SkinImage ImageOverBitmap(const void* bitmap, size_t size);
// Cuts the picture of a skin bitmap (as ImageOverBitmap takes it) of three vertically stacked
// frames into three images of a third of its height, top first, each reading its rows in place.
// Rows left over by the division belong to no frame; anything but a skin bitmap at least three
// rows high gives three images whose width and height read 0.
std::vector<SkinImage> SliceStateFrames(const void* bitmap, size_t size);
// The state frames of the picture drawn as PNG `id` at `scale`: the picture LoadPngResource reads is
// cut as SliceStateFrames cuts it, and then each frame is resized alone to `scale`'s size of a
// 100 % frame, so the three stay the same size.
std::vector<SkinImage> LoadStateFrames(WORD id, DisplayScale scale = {});
// The state images of a login button at `scale`: normal, hover and pressed frames in slots 0, 2
// and 3.
StateImages LoadButtonImages(WORD id, DisplayScale scale = {});
// An image's size in the signed pixels that rectangles and positions use.
inline int WidthOf(Gdiplus::Image& image) { return static_cast<int>(image.GetWidth()); }
inline int HeightOf(Gdiplus::Image& image) { return static_cast<int>(image.GetHeight()); }
// A blank, fully transparent 32-bit ARGB image.
SkinImage NewTransparentImage(int width, int height);
// Copies the `from` rectangle of `picture` into `canvas` with its top-left corner at `at`, pixel for
// pixel: what drawing it over fully transparent pixels gives, without the cost of blending. Parts
// outside either image are left out.
void CopyPixels(Gdiplus::Bitmap& picture, Gdiplus::Rect from, Gdiplus::Bitmap& canvas, POINT at);
