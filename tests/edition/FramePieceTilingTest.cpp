// The game window stretches its frame pieces by repeating a tile of each over the end piece:
// caption 167 repeats columns 19-23 and its right end starts at column 38; the left border 165
// repeats rows 0-3 and the right border 166 rows 0-2, both with the end starting at row 26. The
// joins are invisible only when what the tiles paint over equals what lies beneath.
#include <gtest/gtest.h>

#include <string>

#include "PicturePixels.h"
#include "resource.h"

namespace resourcestest {
namespace {

struct TiledPiece {
    WORD id;
    bool horizontal; // tiles run along x (caption) or along y (side borders)
    int tileStart;   // first line of the tile, also where the first tile is drawn
    int tileLength;
    int endStart;    // first line of the end piece
};

constexpr TiledPiece kPieces[] = {
    {IDB_FRAME_CAPTION, true, 19, 5, 38},
    {IDB_FRAME_LEFT, false, 0, 4, 26},
    {IDB_FRAME_RIGHT, false, 0, 3, 26},
};

class FramePieceTilingTest : public testing::Test, public testing::WithParamInterface<TiledPiece> {
protected:
    void SetUp() override
    {
        png = ReadSkinPicture(GetParam().id);
        ASSERT_EQ(png.status, Gdiplus::Ok);
    }
    int Length() const { return GetParam().horizontal ? png.width : png.height; }
    int Breadth() const { return GetParam().horizontal ? png.height : png.width; }
    // Pixel `across` of line `along` (a column of the caption, a row of a side border).
    Gdiplus::ARGB Pixel(int along, int across) const
    {
        return GetParam().horizontal ? png.At(along, across) : png.At(across, along);
    }
    bool LinesEqual(int a, int b) const
    {
        for (int across = 0; across < Breadth(); ++across)
            if (Pixel(a, across) != Pixel(b, across))
                return false;
        return true;
    }

    PicturePixels png;
};

TEST_P(FramePieceTilingTest, TileEqualsTheFirstLinesOfTheEndPiece)
{
    const TiledPiece& piece = GetParam();
    for (int i = 0; i < piece.tileLength; ++i)
        EXPECT_TRUE(LinesEqual(piece.tileStart + i, piece.endStart + i)) << "line " << i;
}

// Whatever the window's size, the tiles that run into the end piece repeat what it shows.
TEST_P(FramePieceTilingTest, TilesNeverChangeTheEndPieceAtAnyStripLength)
{
    const TiledPiece& piece = GetParam();
    const int endLength = Length() - piece.endStart;
    for (int strip = piece.tileStart + endLength; strip <= 1400; ++strip) {
        const int endAt = strip - endLength;
        for (int at = piece.tileStart; at < endAt + piece.tileLength; at += piece.tileLength) {
            for (int i = 0; i < piece.tileLength; ++i) {
                const int position = at + i;
                if (position < endAt || position >= strip)
                    continue;
                ASSERT_TRUE(LinesEqual(piece.tileStart + i, piece.endStart + position - endAt))
                    << "strip " << strip << ", tile line " << i << " over end line "
                    << position - endAt;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pieces, FramePieceTilingTest, testing::ValuesIn(kPieces),
                         [](const testing::TestParamInfo<TiledPiece>& info) {
                             return "Png" + std::to_string(info.param.id);
                         });

} // namespace
} // namespace resourcestest
