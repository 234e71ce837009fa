/*
 * Builds frame strips of any length from one skin picture by cutting it into pieces with Clone and
 * drawing them into a new image. End pieces are drawn once at the strip's ends and a tile is
 * repeated between them by Tile. The pieces are cut on every call, and the strip's own bounds cut
 * off any tile that runs past its end.
 */
#include "game/StripBuilders.h"

namespace {

// Part of `picture`; null when the part is empty (a picture too small for its pieces).
SkinImage Cut(Gdiplus::Bitmap& picture, int x, int y, int width, int height)
{
    return SkinImage(picture.Clone(x, y, width, height, PixelFormat32bppARGB));
}

void DrawAt(Gdiplus::Graphics& graphics, Gdiplus::Bitmap* piece, int x, int y)
{
    if (piece != nullptr) {
        graphics.DrawImage(piece, x, y, static_cast<int>(piece->GetWidth()),
                           static_cast<int>(piece->GetHeight()));
    }
}

// Draws at first, first + step, ... while the position lies below `end`. A tile of no length could
// never advance, so it draws nothing and the ends stay as they are.
template <class Draw> void Tile(int first, int end, int step, Draw draw)
{
    // A picture under ten pixels long gives a tile of 0, so only the end pieces show.
    if (step <= 0) {
        return;
    }
    for (int at = first; at < end; at += step) {
        draw(at);
    }
}

} // namespace

SkinImage BuildCaptionStrip(Gdiplus::Bitmap& picture, int width)
{
    const int w = static_cast<int>(picture.GetWidth());
    const int h = static_cast<int>(picture.GetHeight());
    // A 300-pixel caption picture gives a 100-pixel left end, a 30-pixel tile cut from x 100, and
    // a 100-pixel right end cut from x 200.
    const int leftWidth = w / 3;
    const int middleWidth = w / 10;
    const int rightStart = 2 * w / 3;
    const int rightWidth = w - rightStart;
    SkinImage left = Cut(picture, 0, 0, leftWidth, h);
    SkinImage middle = Cut(picture, leftWidth, 0, middleWidth, h);
    SkinImage right = Cut(picture, rightStart, 0, rightWidth, h);

    SkinImage strip = NewTransparentImage(width, h);
    Gdiplus::Graphics graphics(strip.get());
    DrawAt(graphics, left.get(), 0, 0);
    // A strip narrower than the right end puts that end at a negative x, so only its right part
    // shows.
    DrawAt(graphics, right.get(), width - rightWidth, 0);
    Tile(leftWidth, width - rightWidth + middleWidth, middleWidth,
         [&](int x) { DrawAt(graphics, middle.get(), x, 0); });
    return strip;
}

SkinImage BuildSideStrip(Gdiplus::Bitmap& picture, int height)
{
    const int w = static_cast<int>(picture.GetWidth());
    const int h = static_cast<int>(picture.GetHeight());
    // A 90-pixel side picture gives a 9-pixel tile from its top and a 30-pixel bottom end from y
    // 60. The strip's top is made of tiles alone.
    const int topHeight = h / 10;
    const int bottomStart = 2 * h / 3;
    const int bottomHeight = h - bottomStart;
    SkinImage top = Cut(picture, 0, 0, w, topHeight);
    SkinImage bottom = Cut(picture, 0, bottomStart, w, bottomHeight);

    SkinImage strip = NewTransparentImage(w, height);
    Gdiplus::Graphics graphics(strip.get());
    // The bottom end goes first, so the tiles drawn afterwards lie over its upper part.
    DrawAt(graphics, bottom.get(), 0, height - bottomHeight);
    Tile(0, height - bottomHeight + topHeight, topHeight,
         [&](int y) { DrawAt(graphics, top.get(), 0, y); });
    return strip;
}

SkinImage BuildBottomStrip(Gdiplus::Bitmap& picture, int width)
{
    const int w = static_cast<int>(picture.GetWidth());
    const int h = static_cast<int>(picture.GetHeight());
    SkinImage strip = NewTransparentImage(width, h);
    Gdiplus::Graphics graphics(strip.get());
    // The picture itself is the tile, from x 0. For a 20-pixel picture and a 50-pixel strip, the
    // tiles start at 0, 20, 40 and 60, and the strip's bounds cut the ones that run past it.
    Tile(0, width + w, w, [&](int x) { DrawAt(graphics, &picture, x, 0); });
    return strip;
}
