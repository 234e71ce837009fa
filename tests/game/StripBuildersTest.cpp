// The strip builders by their pixels. The test pictures are opaque and code each pixel's own
// position (x in green, y in blue), so every pixel of a strip tells which source pixel it came from.
#include <gtest/gtest.h>

#include "game/StripBuilders.h"

namespace {

constexpr int kTransparent = -1;

SkinImage CodedPicture(int width, int height)
{
    SkinImage picture = NewTransparentImage(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture->SetPixel(x, y, Gdiplus::Color(0xFF000000u | (static_cast<unsigned>(x) << 8) | static_cast<unsigned>(y)));
        }
    }
    return picture;
}

Gdiplus::ARGB PixelOf(Gdiplus::Bitmap& image, int x, int y)
{
    Gdiplus::Color color;
    image.GetPixel(x, y, &color);
    return color.GetValue();
}

// The source column (caption, bottom) or row (sides) that a strip pixel shows.
int SourceColumn(Gdiplus::Bitmap& strip, int x, int y)
{
    const Gdiplus::ARGB pixel = PixelOf(strip, x, y);
    return (pixel >> 24) == 0 ? kTransparent : static_cast<int>((pixel >> 8) & 0xFF);
}
int SourceRow(Gdiplus::Bitmap& strip, int x, int y)
{
    const Gdiplus::ARGB pixel = PixelOf(strip, x, y);
    return (pixel >> 24) == 0 ? kTransparent : static_cast<int>(pixel & 0xFF);
}

struct StripCase {
    int length;            // target width or height
    int at;                // strip column or row
    int source;            // expected source column or row
};

// 58 x 24: left columns 0-18, middle tile 19-23, right end from column 38 (20 wide). Tiles are
// drawn after the right end and cover its first columns.
const StripCase kCaption58[] = {
    {1270, 0, 0}, {1270, 18, 18}, {1270, 19, 19}, {1270, 23, 23}, {1270, 24, 19},
    {1270, 1249, 19}, {1270, 1250, 20}, {1270, 1253, 23}, {1270, 1254, 19}, {1270, 1258, 23},
    {1270, 1259, 47}, {1270, 1269, 57},
    {100, 79, 19}, {100, 80, 20}, {100, 84, 19}, {100, 88, 23}, {100, 89, 47}, {100, 99, 57},
    {44, 18, 18}, {44, 19, 19}, {44, 24, 19}, {44, 28, 23}, {44, 29, 43}, {44, 43, 57},
    // Narrower than both ends: the right end covers the left one and no tile fits.
    {30, 5, 5}, {30, 9, 9}, {30, 10, 38}, {30, 19, 47}, {30, 29, 57},
};

TEST(StripBuilders, CaptionStripKeepsBothEndsAndTilesTheMiddle)
{
    SkinImage picture = CodedPicture(58, 24);
    for (const StripCase& c : kCaption58) {
        SkinImage strip = BuildCaptionStrip(*picture, c.length);
        ASSERT_EQ(strip->GetWidth(), static_cast<UINT>(c.length));
        ASSERT_EQ(strip->GetHeight(), 24u);
        EXPECT_EQ(SourceColumn(*strip, c.at, 0), c.source) << "width " << c.length << ", column " << c.at;
        EXPECT_EQ(SourceRow(*strip, c.at, 23), 23) << "width " << c.length << ", column " << c.at;
    }
}

// 5 x 40: tile rows 0-3, bottom end rows 26-39 (14 high).
const StripCase kSide40[] = {
    {663, 0, 0}, {663, 3, 3}, {663, 4, 0}, {663, 648, 0}, {663, 649, 1}, {663, 651, 3},
    {663, 652, 0}, {663, 655, 3}, {663, 656, 33}, {663, 662, 39},
    {100, 86, 2}, {100, 91, 3}, {100, 92, 32}, {100, 99, 39},
    {14, 0, 0}, {14, 3, 3}, {14, 4, 30}, {14, 13, 39}, // one tile over the end's first rows
};
// 5 x 39: tile rows 0-2, bottom end rows 26-38 (13 high).
const StripCase kSide39[] = {
    {663, 0, 0}, {663, 2, 2}, {663, 3, 0}, {663, 650, 2}, {663, 651, 0}, {663, 653, 2},
    {663, 654, 30}, {663, 662, 38},
    {16, 0, 0}, {16, 2, 2}, {16, 3, 0}, {16, 5, 2}, {16, 6, 29}, {16, 15, 38},
};

void ExpectSideStrip(int pictureHeight, const StripCase* begin, const StripCase* end)
{
    SkinImage picture = CodedPicture(5, pictureHeight);
    for (const StripCase* c = begin; c != end; ++c) {
        SkinImage strip = BuildSideStrip(*picture, c->length);
        ASSERT_EQ(strip->GetWidth(), 5u);
        ASSERT_EQ(strip->GetHeight(), static_cast<UINT>(c->length));
        EXPECT_EQ(SourceRow(*strip, 0, c->at), c->source) << "height " << c->length << ", row " << c->at;
        EXPECT_EQ(SourceColumn(*strip, 4, c->at), 4) << "height " << c->length << ", row " << c->at;
    }
}

TEST(StripBuilders, SideStripsEndInTheCornerPieceAndTileTheTop)
{
    ExpectSideStrip(40, std::begin(kSide40), std::end(kSide40));
    ExpectSideStrip(39, std::begin(kSide39), std::end(kSide39));
}

const StripCase kBottom48[] = {
    {1260, 0, 0}, {1260, 47, 47}, {1260, 48, 0}, {1260, 1247, 47}, {1260, 1248, 0}, {1260, 1259, 11},
    {1014, 1013, 5}, {48, 47, 47}, {30, 29, 29}, {1, 0, 0},
};

TEST(StripBuilders, BottomStripRepeatsTheWholePicture)
{
    SkinImage picture = CodedPicture(48, 5);
    for (const StripCase& c : kBottom48) {
        SkinImage strip = BuildBottomStrip(*picture, c.length);
        ASSERT_EQ(strip->GetWidth(), static_cast<UINT>(c.length));
        ASSERT_EQ(strip->GetHeight(), 5u);
        EXPECT_EQ(SourceColumn(*strip, c.at, 4), c.source) << "width " << c.length << ", column " << c.at;
        EXPECT_EQ(SourceRow(*strip, c.at, 4), 4);
    }
}

// Pictures too small for a tile of at least one pixel: the ends are drawn and the builder stops.
TEST(StripBuilders, ZeroLengthTilesDrawTheEndsAndStop)
{
    SkinImage narrowCaption = CodedPicture(9, 24); // left 0-2, right from 6, tile 0 wide
    SkinImage caption = BuildCaptionStrip(*narrowCaption, 50);
    EXPECT_EQ(SourceColumn(*caption, 0, 0), 0);
    EXPECT_EQ(SourceColumn(*caption, 2, 0), 2);
    EXPECT_EQ(SourceColumn(*caption, 3, 0), kTransparent);
    EXPECT_EQ(SourceColumn(*caption, 46, 0), kTransparent);
    EXPECT_EQ(SourceColumn(*caption, 47, 0), 6);
    EXPECT_EQ(SourceColumn(*caption, 49, 0), 8);

    SkinImage shortSide = CodedPicture(5, 9); // top tile 0 high, bottom from row 6
    SkinImage side = BuildSideStrip(*shortSide, 30);
    EXPECT_EQ(SourceRow(*side, 0, 0), kTransparent);
    EXPECT_EQ(SourceRow(*side, 0, 26), kTransparent);
    EXPECT_EQ(SourceRow(*side, 0, 27), 6);
    EXPECT_EQ(SourceRow(*side, 0, 29), 8);

    SkinImage missing = LoadPngResource(4242); // reads as nothing: 0 x 0
    ASSERT_EQ(missing->GetWidth(), 0u);
    EXPECT_EQ(BuildBottomStrip(*missing, 40)->GetWidth(), 0u);
    EXPECT_EQ(BuildCaptionStrip(*missing, 40)->GetWidth(), 0u);
    EXPECT_EQ(BuildSideStrip(*missing, 40)->GetHeight(), 0u);
}

TEST(StripBuilders, EmptyTargetBuildsNothingAndStops)
{
    SkinImage picture = CodedPicture(58, 24);
    EXPECT_EQ(BuildCaptionStrip(*picture, 0)->GetWidth(), 0u);
    EXPECT_EQ(BuildSideStrip(*picture, 0)->GetHeight(), 0u);
    EXPECT_EQ(BuildBottomStrip(*picture, 0)->GetWidth(), 0u);
}

} // namespace
