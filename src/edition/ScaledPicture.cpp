#include "edition/ScaledPicture.h"

SkinImage ScaledPicture(Gdiplus::Bitmap& picture, SIZE size)
{
    SkinImage scaled = NewTransparentImage(size.cx, size.cy);
    Gdiplus::Graphics graphics(scaled.get());
    graphics.SetCompositingMode(Gdiplus::CompositingModeSourceCopy);
    graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
    // Pixel centres at half-pixel positions: the picture's edges land on the new image's edges.
    graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
    Gdiplus::ImageAttributes edges;
    edges.SetWrapMode(Gdiplus::WrapModeTileFlipXY);
    graphics.DrawImage(&picture, Gdiplus::Rect(0, 0, size.cx, size.cy), 0, 0, WidthOf(picture), HeightOf(picture),
                       Gdiplus::UnitPixel, &edges);
    return scaled;
}
