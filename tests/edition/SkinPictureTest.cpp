// Every skin picture the client loads is built in, loads with exactly the pixels it was drawn
// with, and has the size and frame layout that the windows derive their sizes and hit areas from.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "PicturePixels.h"
#include "resource.h"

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

TEST(SkinCatalogue, TheBitmapResourcesAreExactlyTheCataloguedPictures)
{
    std::set<WORD> built;
    EnumResourceNamesW(GetModuleHandleW(nullptr), RT_BITMAP, CollectId, reinterpret_cast<LONG_PTR>(&built));
    std::set<WORD> catalogued;
    for (const SkinPicture& picture : kCatalogue)
        catalogued.insert(picture.id);
    EXPECT_EQ(built, catalogued);
}

class SkinPictureTest : public testing::Test, public testing::WithParamInterface<SkinPicture> {};

TEST_P(SkinPictureTest, LoadsAsThirtyTwoBitArgbAtItsCatalogueSize)
{
    const SkinPicture& expected = GetParam();
    PicturePixels png = ReadSkinPicture(expected.id);
    ASSERT_EQ(png.status, Gdiplus::Ok);
    EXPECT_EQ(png.format, PixelFormat32bppARGB);
    EXPECT_EQ(png.width, expected.width);
    EXPECT_EQ(png.height, expected.height);
    EXPECT_EQ(png.height % expected.frames, 0) << "rows left over below the last frame";
}

// The build converts each PNG into the bitmap the client loads: not one channel of one pixel may
// change on the way, transparent pixels' colours included.
TEST_P(SkinPictureTest, HasExactlyThePixelsOfThePngItWasDrawnAs)
{
    const PicturePixels artwork = DecodeArtwork(GetParam().id);
    ASSERT_EQ(artwork.status, Gdiplus::Ok);
    const PicturePixels built = ReadSkinPicture(GetParam().id);
    ASSERT_EQ(built.width, artwork.width);
    ASSERT_EQ(built.height, artwork.height);
    size_t differing = 0;
    for (size_t i = 0; i < artwork.pixels.size(); ++i)
        differing += built.pixels[i] != artwork.pixels[i];
    EXPECT_EQ(differing, 0u);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, SkinPictureTest, testing::ValuesIn(kCatalogue), PictureName);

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
