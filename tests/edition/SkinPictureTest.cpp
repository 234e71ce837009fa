// Every skin picture the client loads is built in at 100 % and 200 %, loads with exactly the pixels
// it was drawn with, and has the size and frame layout that the windows derive their sizes and hit
// areas from, at every display scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "ModuleResource.h"
#include "PicturePixels.h"
#include "edition/ScaledPicture.h"
#include "edition/SkinImages.h"
#include "resource.h"
#include "support/BitmapPixels.h"

namespace resourcestest {
namespace {

struct SkinPicture {
    WORD id;
    int width;
    int height;
    int frames; // 3: normal, hover and pressed stacked top to bottom
};

constexpr SkinPicture kCatalogue[] = {
    {IDB_SIGN_HOME, 127, 222, 3},        {IDB_SIGN_HOME_ED, 121, 222, 3},
    {IDB_SIGN_TOPUP, 121, 222, 3},       {IDB_SIGN_TOPUP_ED, 121, 222, 3},
    {IDB_SIGN_FORUM, 121, 225, 3},       {IDB_SIGN_FORUM_ED, 121, 222, 3},
    {IDB_SIGN_SUPPORT, 127, 225, 3},     {IDB_SIGN_SUPPORT_ED, 121, 222, 3},
    {IDB_LOGIN_CLOSE, 15, 48, 3},        {IDB_LOGIN_MINIMIZE, 15, 48, 3},
    {IDB_LOGO, 176, 150, 1},             {IDB_LOGO_ED, 176, 150, 1},
    {IDB_LOADING_1, 193, 25, 1},         {IDB_LOADING_2, 193, 25, 1},
    {IDB_LOADING_3, 193, 25, 1},         {IDB_LOADING_4, 193, 25, 1},
    {IDB_LOADING_ED_1, 193, 25, 1},      {IDB_LOADING_ED_2, 193, 25, 1},
    {IDB_LOADING_ED_3, 193, 25, 1},      {IDB_LOADING_ED_4, 193, 25, 1},
    {IDB_LOGIN_BACKGROUND, 867, 556, 1}, {IDB_LOGIN_BACKGROUND_LARGE, 895, 571, 1},
    {IDB_CAPTION_CLOSE, 29, 54, 3},      {IDB_CAPTION_MINIMIZE, 29, 54, 3},
    {IDB_CAPTION_SETTINGS, 29, 54, 3},   {IDB_CAPTION_SETTINGS_ED, 39, 54, 3},
    {IDB_CAPTION_HIDE, 29, 54, 3},       {IDB_FRAME_BOTTOM, 48, 5, 1},
    {IDB_FRAME_LEFT, 5, 40, 1},          {IDB_FRAME_RIGHT, 5, 39, 1},
    {IDB_FRAME_CAPTION, 58, 24, 1},
};

std::string PictureName(const testing::TestParamInfo<SkinPicture>& info)
{
    return "Png" + std::to_string(info.param.id);
}

std::vector<SkinPicture> ButtonPictures()
{
    std::vector<SkinPicture> buttons;
    std::copy_if(std::begin(kCatalogue), std::end(kCatalogue), std::back_inserter(buttons),
                 [](const SkinPicture& picture) { return picture.frames == 3; });
    return buttons;
}

BOOL CALLBACK CollectId(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR ids)
{
    if (IS_INTRESOURCE(name))
        reinterpret_cast<std::set<WORD>*>(ids)->insert(static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name)));
    return TRUE;
}

BOOL CALLBACK CollectName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR names)
{
    if (!IS_INTRESOURCE(name))
        reinterpret_cast<std::set<std::wstring>*>(names)->insert(name);
    return TRUE;
}

// The name of the bitmap resource of picture `id` drawn at 200 %.
std::wstring NameAt2x(WORD id)
{
    return L"SKIN2X_" + std::to_wstring(id);
}

// A missing picture drawn for 200 % would not fail to load: the 100 % one would be enlarged.
TEST(SkinCatalogue, TheBitmapResourcesAreExactlyTheCataloguedPicturesAtBothDrawnScales)
{
    std::set<WORD> built;
    EnumResourceNamesW(GetModuleHandleW(nullptr), RT_BITMAP, CollectId, reinterpret_cast<LONG_PTR>(&built));
    std::set<std::wstring> builtAt2x;
    EnumResourceNamesW(GetModuleHandleW(nullptr), RT_BITMAP, CollectName, reinterpret_cast<LONG_PTR>(&builtAt2x));
    std::set<WORD> catalogued;
    std::set<std::wstring> cataloguedAt2x;
    for (const SkinPicture& picture : kCatalogue) {
        catalogued.insert(picture.id);
        cataloguedAt2x.insert(NameAt2x(picture.id));
    }
    EXPECT_EQ(built, catalogued);
    EXPECT_EQ(builtAt2x, cataloguedAt2x);
}

class SkinPictureTest : public testing::Test, public testing::WithParamInterface<SkinPicture> {};

TEST_P(SkinPictureTest, LoadsAsThirtyTwoBitArgbAtItsCatalogueSizeTimesTheDrawnScale)
{
    const SkinPicture& expected = GetParam();
    for (const int drawn : {1, 2}) {
        PicturePixels png = ReadSkinPicture(expected.id, DisplayScale{kBaseDpi * drawn});
        ASSERT_EQ(png.status, Gdiplus::Ok) << "drawn at " << drawn;
        EXPECT_EQ(png.format, PixelFormat32bppARGB);
        EXPECT_EQ(png.width, drawn * expected.width) << "drawn at " << drawn;
        EXPECT_EQ(png.height, drawn * expected.height) << "drawn at " << drawn;
        EXPECT_EQ(png.height % expected.frames, 0) << "rows left over below the last frame";
    }
}

// The build converts each PNG into the bitmap the client loads: not one channel of one pixel may
// change on the way, transparent pixels' colours included.
TEST_P(SkinPictureTest, HasExactlyThePixelsOfThePngItWasDrawnAs)
{
    for (const int drawn : {1, 2}) {
        const PicturePixels artwork = DecodeArtwork(GetParam().id, drawn);
        ASSERT_EQ(artwork.status, Gdiplus::Ok) << "drawn at " << drawn;
        const PicturePixels built = ReadSkinPicture(GetParam().id, DisplayScale{kBaseDpi * drawn});
        ASSERT_EQ(built.width, artwork.width) << "drawn at " << drawn;
        ASSERT_EQ(built.height, artwork.height) << "drawn at " << drawn;
        size_t differing = 0;
        for (size_t i = 0; i < artwork.pixels.size(); ++i)
            differing += built.pixels[i] != artwork.pixels[i];
        EXPECT_EQ(differing, 0u) << "drawn at " << drawn;
    }
}

// At the scales it was drawn for, a picture is the executable's own pixels, read where the module
// holds them: 100 % reads exactly what it read before pictures had scales, and neither costs a copy.
TEST_P(SkinPictureTest, AtTheScalesItWasDrawnForIsReadInPlace)
{
    const WORD id = GetParam().id;
    for (const int drawn : {1, 2}) {
        const std::span<const std::byte> resource =
            drawn == 1 ? ModuleResource(RT_BITMAP, id) : ModuleResource(RT_BITMAP, NameAt2x(id).c_str());
        ASSERT_FALSE(resource.empty()) << "drawn at " << drawn;
        SkinImage picture = LoadPngResource(id, DisplayScale{kBaseDpi * drawn});
        Gdiplus::Rect all(0, 0, WidthOf(*picture), HeightOf(*picture));
        Gdiplus::BitmapData data{};
        ASSERT_EQ(picture->LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &data), Gdiplus::Ok);
        const auto* pixels = static_cast<const std::byte*>(data.Scan0);
        picture->UnlockBits(&data);
        EXPECT_TRUE(pixels >= resource.data() && pixels < resource.data() + resource.size()) << "drawn at " << drawn;
    }
}

// Between, below and above the drawn scales a picture has the scale's size of its 100 % size; a
// button's frames are cut first, so each has the scale's size of a 100 % frame and all are alike.
TEST_P(SkinPictureTest, AtOtherScalesHasTheScalesSizeOfIt)
{
    const SkinPicture& expected = GetParam();
    for (const UINT dpi : {72u, 120u, 144u, 288u}) {
        const DisplayScale scale{dpi};
        SkinImage picture = LoadPngResource(expected.id, scale);
        EXPECT_EQ(WidthOf(*picture), scale.Px(expected.width)) << dpi;
        EXPECT_EQ(HeightOf(*picture), scale.Px(expected.height)) << dpi;
        if (expected.frames == 3) {
            for (const SkinImage& frame : LoadStateFrames(expected.id, scale)) {
                EXPECT_EQ(WidthOf(*frame), scale.Px(expected.width)) << dpi;
                EXPECT_EQ(HeightOf(*frame), scale.Px(expected.height / 3)) << dpi;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, SkinPictureTest, testing::ValuesIn(kCatalogue), PictureName);

// How far apart two pixels look: the largest difference of their premultiplied channels.
int Contrast(std::uint32_t a, std::uint32_t b)
{
    const auto premultiplied = [](std::uint32_t argb, int shift) {
        return int((argb >> shift) & 0xFF) * int(argb >> 24) / 255;
    };
    int largest = std::abs(int(a >> 24) - int(b >> 24));
    for (int shift = 0; shift < 24; shift += 8) {
        largest = std::max(largest, std::abs(premultiplied(a, shift) - premultiplied(b, shift)));
    }
    return largest;
}

// How many of the 2 x 2 squares that a 100 % pixel becomes at twice the size hold a sharp edge.
// Enlarging makes each square out of one pixel and its neighbours, so few do.
int SquaresWithAnEdge(const testsupport::ArgbPixels& twice)
{
    int sharp = 0;
    for (int y = 0; y + 1 < twice.height; y += 2) {
        for (int x = 0; x + 1 < twice.width; x += 2) {
            const std::uint32_t corner = twice.At(x, y);
            sharp += std::max({Contrast(corner, twice.At(x + 1, y)), Contrast(corner, twice.At(x, y + 1)),
                               Contrast(corner, twice.At(x + 1, y + 1))}) > 128;
        }
    }
    return sharp;
}

class DrawnFinerTest : public testing::Test, public testing::WithParamInterface<SkinPicture> {};

// The picture for 200 % is drawn anew, not enlarged: its edges fall between the 100 % pixels.
TEST_P(DrawnFinerTest, AtTwoHundredPercentHasEdgesWithinTheHundredPercentPixels)
{
    const WORD id = GetParam().id;
    const testsupport::ArgbPixels drawn = testsupport::ReadPixels(*LoadPngResource(id, DisplayScale{2 * kBaseDpi}));
    SkinImage enlarged = ScaledPicture(*LoadPngResource(id), SIZE{drawn.width, drawn.height});
    EXPECT_GT(SquaresWithAnEdge(drawn), 3 * SquaresWithAnEdge(testsupport::ReadPixels(*enlarged)) + 10);
}

// The frame pieces are rings whole units wide: drawn twice as fine, they are their enlargement.
std::vector<SkinPicture> PicturesWithFineDetail()
{
    std::vector<SkinPicture> fine;
    std::copy_if(std::begin(kCatalogue), std::end(kCatalogue), std::back_inserter(fine), [](const SkinPicture& p) {
        return p.id != IDB_FRAME_BOTTOM && p.id != IDB_FRAME_LEFT && p.id != IDB_FRAME_RIGHT &&
               p.id != IDB_FRAME_CAPTION;
    });
    return fine;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, DrawnFinerTest, testing::ValuesIn(PicturesWithFineDetail()), PictureName);

// Share of the pixels of two frame bands that a player would see change.
double ChangedShare(const PicturePixels& png, int bandA, int bandB)
{
    const int rows = png.height / 3;
    int changed = 0;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < png.width; ++x) {
            Gdiplus::ARGB a = png.At(x, bandA * rows + y);
            Gdiplus::ARGB b = png.At(x, bandB * rows + y);
            for (int shift = 0; shift < 32; shift += 8) {
                if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 8) {
                    ++changed;
                    break;
                }
            }
        }
    }
    return double(changed) / (rows * png.width);
}

class StateFramesTest : public testing::Test, public testing::WithParamInterface<SkinPicture> {};

TEST_P(StateFramesTest, NormalHoverAndPressedBandsLookDifferent)
{
    PicturePixels png = ReadSkinPicture(GetParam().id);
    ASSERT_EQ(png.status, Gdiplus::Ok);
    struct Pair {
        int a, b;
        const char* what;
    };
    for (Pair pair : {Pair{0, 1, "normal/hover"}, Pair{0, 2, "normal/pressed"},
                      Pair{1, 2, "hover/pressed"}}) {
        EXPECT_GT(ChangedShare(png, pair.a, pair.b), 0.1) << pair.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, StateFramesTest, testing::ValuesIn(ButtonPictures()), PictureName);

// The login backgrounds: a soft edge fading into a fully transparent surround, and an opaque
// panel where the login page sits (53,114 to 726,527 in picture coordinates, in both sizes).
class LoginBackgroundTest : public testing::Test, public testing::WithParamInterface<WORD> {};

TEST_P(LoginBackgroundTest, OuterRingIsFullyTransparent)
{
    PicturePixels png = ReadSkinPicture(GetParam());
    ASSERT_EQ(png.status, Gdiplus::Ok);
    int opaque = 0;
    for (int x = 0; x < png.width; ++x)
        opaque += (png.AlphaAt(x, 0) != 0) + (png.AlphaAt(x, png.height - 1) != 0);
    for (int y = 0; y < png.height; ++y)
        opaque += (png.AlphaAt(0, y) != 0) + (png.AlphaAt(png.width - 1, y) != 0);
    EXPECT_EQ(opaque, 0);
}

TEST_P(LoginBackgroundTest, EdgesFadeThroughPartialTransparency)
{
    PicturePixels png = ReadSkinPicture(GetParam());
    ASSERT_EQ(png.status, Gdiplus::Ok);
    struct Walk {
        int x, y, dx, dy;
    };
    const int midX = png.width / 2, midY = png.height / 2;
    auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < png.width && y < png.height; };
    for (Walk walk : {Walk{0, midY, 1, 0}, Walk{png.width - 1, midY, -1, 0}, Walk{midX, 0, 0, 1},
                      Walk{midX, png.height - 1, 0, -1}}) {
        int partial = 0;
        int x = walk.x, y = walk.y;
        for (; inside(x, y) && png.AlphaAt(x, y) < 255; x += walk.dx, y += walk.dy)
            partial += png.AlphaAt(x, y) > 0;
        EXPECT_TRUE(inside(x, y)) << "no opaque middle from " << walk.x << "," << walk.y;
        EXPECT_GE(partial, 4) << "edge at " << walk.x << "," << walk.y << " is not soft";
    }
}

TEST_P(LoginBackgroundTest, LoginPagePanelIsOpaque)
{
    PicturePixels png = ReadSkinPicture(GetParam());
    ASSERT_EQ(png.status, Gdiplus::Ok);
    int seeThrough = 0;
    for (int y = 114; y < 527; ++y)
        for (int x = 53; x < 726; ++x)
            seeThrough += png.AlphaAt(x, y) != 255;
    EXPECT_EQ(seeThrough, 0);
}

INSTANTIATE_TEST_SUITE_P(Backgrounds, LoginBackgroundTest,
                         testing::Values(WORD(IDB_LOGIN_BACKGROUND), WORD(IDB_LOGIN_BACKGROUND_LARGE)),
                         [](const testing::TestParamInfo<WORD>& info) {
                             return "Png" + std::to_string(info.param);
                         });

} // namespace
} // namespace resourcestest
