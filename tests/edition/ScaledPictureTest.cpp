// Pictures made smaller or larger for a display scale keep their edges: opaque borders stay opaque.
#include <gtest/gtest.h>

#include <cstdint>

#include "edition/ScaledPicture.h"
#include "framework/GdiplusSession.h"
#include "support/BitmapPixels.h"

using testsupport::ArgbPixels;

namespace {

class ScaledPictureTest : public testing::Test {
protected:
    GdiplusSession gdiplus;
};

constexpr SIZE kFrom{16, 12};
constexpr SIZE kScaledSizes[] = {{12, 9}, {10, 8}, {24, 18}, {32, 24}};

std::uint32_t Channel(std::uint32_t argb, int shift) { return (argb >> shift) & 0xFF; }

// `picture` with a `colour` rectangle painted over it.
SkinImage Painted(SkinImage picture, Gdiplus::Rect rectangle, std::uint32_t colour)
{
    Gdiplus::Graphics graphics(picture.get());
    Gdiplus::SolidBrush brush{Gdiplus::Color(colour)};
    graphics.FillRectangle(&brush, rectangle);
    return picture;
}

// An opaque picture, red on the left and blue on the right, as a frame piece is opaque to its
// border: its edges stay opaque and its corners keep their colours.
TEST_F(ScaledPictureTest, AnOpaquePictureStaysOpaqueToItsBorderWithItsCornersColours)
{
    SkinImage picture = Painted(testsupport::NewSolidBitmap(kFrom.cx, kFrom.cy, 0xFFFF0000),
                                Gdiplus::Rect(kFrom.cx / 2, 0, kFrom.cx / 2, kFrom.cy), 0xFF0000FF);
    for (const SIZE size : kScaledSizes) {
        const ArgbPixels pixels = testsupport::ReadPixels(*ScaledPicture(*picture, size));
        ASSERT_EQ(pixels.width, size.cx);
        ASSERT_EQ(pixels.height, size.cy);
        for (const std::uint32_t argb : pixels.argb) {
            ASSERT_EQ(ArgbPixels::Alpha(argb), 255u) << "scaled to " << size.cx;
        }
        for (const int y : {0, int(size.cy) - 1}) { // the filter may round a little
            for (const int shift : {0, 8, 16}) {
                EXPECT_NEAR(Channel(pixels.At(0, y), shift), Channel(0xFFFF0000, shift), 2) << size.cx;
                EXPECT_NEAR(Channel(pixels.At(size.cx - 1, y), shift), Channel(0xFF0000FF, shift), 2) << size.cx;
            }
        }
    }
}

} // namespace
