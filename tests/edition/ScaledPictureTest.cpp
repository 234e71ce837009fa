// Pictures made smaller or larger for a display scale keep their edges: opaque borders stay
// opaque, and what was transparent does not darken the shapes beside it.
#include <gtest/gtest.h>

#include <cstdint>

#include "edition/ScaledPicture.h"
#include "framework/GdiplusSession.h"
#include "support/BitmapPixels.h"

using testsupport::ArgbPixels;
using testsupport::NewSolidBitmap;
using testsupport::ReadPixels;

namespace {

class ScaledPictureTest : public testing::Test {
protected:
    GdiplusSession gdiplus;
};

struct Resize {
    SIZE from;
    SIZE to;
};
constexpr Resize kResizes[] = {{{16, 12}, {12, 9}}, {{16, 12}, {10, 8}}, {{16, 12}, {24, 18}}, {{16, 12}, {32, 24}}};

std::uint32_t Channel(std::uint32_t argb, int shift) { return (argb >> shift) & 0xFF; }

// An opaque picture whose quadrants are red, green, blue and white, as a frame piece is opaque to
// its border: its corners keep their colours and its edges stay opaque.
TEST_F(ScaledPictureTest, AnOpaquePictureStaysOpaqueToItsBorderWithItsCornersColours)
{
    constexpr std::uint32_t colours[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
    for (const Resize r : kResizes) {
        SkinImage picture = NewSolidBitmap(r.from.cx, r.from.cy, colours[0]);
        {
            Gdiplus::Graphics graphics(picture.get());
            const int halfWidth = r.from.cx / 2;
            const int halfHeight = r.from.cy / 2;
            for (int q = 1; q < 4; ++q) {
                Gdiplus::SolidBrush brush{Gdiplus::Color(colours[q])};
                graphics.FillRectangle(&brush, q % 2 * halfWidth, q / 2 * halfHeight, halfWidth, halfHeight);
            }
        }
        SkinImage resized = ScaledPicture(*picture, r.to);
        const ArgbPixels pixels = ReadPixels(*resized);
        ASSERT_EQ(pixels.width, r.to.cx);
        ASSERT_EQ(pixels.height, r.to.cy);
        int seeThrough = 0;
        for (const std::uint32_t argb : pixels.argb) {
            seeThrough += ArgbPixels::Alpha(argb) != 255;
        }
        EXPECT_EQ(seeThrough, 0) << r.from.cx << " to " << r.to.cx;
        const POINT corners[] = {{0, 0}, {r.to.cx - 1, 0}, {0, r.to.cy - 1}, {r.to.cx - 1, r.to.cy - 1}};
        for (int q = 0; q < 4; ++q) {
            const std::uint32_t corner = pixels.At(corners[q].x, corners[q].y);
            for (const int shift : {0, 8, 16}) {
                EXPECT_NEAR(Channel(corner, shift), Channel(colours[q], shift), 4) << r.from.cx << " to " << r.to.cx;
            }
        }
    }
}

// A white square on transparent black: the edge pixels that resizing makes partly transparent are
// still white. Blending the straight colours would mix the hidden black in and grey them.
TEST_F(ScaledPictureTest, PartlyTransparentEdgesKeepTheShapesColour)
{
    for (const Resize r : kResizes) {
        SkinImage picture = NewSolidBitmap(r.from.cx, r.from.cy, 0x00000000);
        {
            Gdiplus::Graphics graphics(picture.get());
            Gdiplus::SolidBrush white{Gdiplus::Color(0xFFFFFFFF)};
            graphics.FillRectangle(&white, 5, 3, 5, 5);
        }
        const ArgbPixels pixels = ReadPixels(*ScaledPicture(*picture, r.to));
        int partial = 0;
        for (const std::uint32_t argb : pixels.argb) {
            if (ArgbPixels::Alpha(argb) < 32) {
                continue; // too faint for its colour to mean anything
            }
            partial += ArgbPixels::Alpha(argb) < 255;
            for (const int shift : {0, 8, 16}) {
                EXPECT_GE(Channel(argb, shift), 232u) << r.from.cx << " to " << r.to.cx;
            }
        }
        EXPECT_GT(partial, 0) << "no edge was blended at " << r.to.cx;
    }
}

} // namespace
