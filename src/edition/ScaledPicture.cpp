#include "edition/ScaledPicture.h"

SkinImage ScaledPicture(Gdiplus::Bitmap& picture, SIZE size)
{
    SkinImage scaled(new Gdiplus::Bitmap(size.cx, size.cy, PixelFormat32bppPARGB));
    Gdiplus::Graphics graphics(scaled.get());
    graphics.SetCompositingMode(Gdiplus::CompositingModeSourceCopy);
    graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
    graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
    // Edge pixels are sampled from the picture's own border, not from transparency beyond it.
    Gdiplus::ImageAttributes edges;
    edges.SetWrapMode(Gdiplus::WrapModeTileFlipXY);
    graphics.DrawImage(&picture, Gdiplus::Rect(0, 0, size.cx, size.cy), 0, 0, WidthOf(picture), HeightOf(picture),
                       Gdiplus::UnitPixel, &edges);
    return scaled;
}
