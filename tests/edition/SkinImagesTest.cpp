// Reading, slicing and composing the skin pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "edition/EditionProfile.h"
#include "app/KestrinApp.h"
#include "edition/SkinImages.h"
#include "framework/GdiplusSession.h"
#include "resource.h"
#include "support/BitmapPixels.h"
#include "translucent/PremultipliedSurface.h"

using testsupport::ArgbPixels;
using testsupport::ReadPixels;

namespace {

// Starts GDI+ for each test and restores g_profile to a default EditionProfile, so whatever a test
// sets there does not reach the next one.
class SkinImagesTest : public testing::Test {
protected:
    GdiplusSession gdiplus;
    void TearDown() override { g_profile = EditionProfile{}; }
};

// A skin bitmap as the build writes it, `pixels` given top row first (0xAARRGGBB, straight).
std::vector<BYTE> SkinBitmap(int width, const std::vector<std::uint32_t>& pixels)
{
    // Height is the pixel count divided by width; leftover pixels are dropped.
    const int height = static_cast<int>(pixels.size()) / width;
    BITMAPV5HEADER header{};
    header.bV5Size = sizeof(header);
    header.bV5Width = width;
    // A positive height marks rows stored bottom first, which is why the copy below flips them.
    header.bV5Height = height;
    header.bV5Planes = 1;
    header.bV5BitCount = 32;
    // 32 bits with explicit masks, alpha included: the cases further down show that BI_RGB or a
    // zero alpha mask is refused.
    header.bV5Compression = BI_BITFIELDS;
    header.bV5RedMask = 0x00FF0000;
    header.bV5GreenMask = 0x0000FF00;
    header.bV5BlueMask = 0x000000FF;
    header.bV5AlphaMask = 0xFF000000;
    // Pixels follow the header directly, with no colour table or gap.
    std::vector<BYTE> bitmap(sizeof(header) + 4 * pixels.size());
    std::memcpy(bitmap.data(), &header, sizeof(header));
    for (int y = 0; y < height; ++y) { // stored bottom row first
        // With height 3, top row 0 lands in stored row 2 and row 2 in stored row 0.
        std::memcpy(bitmap.data() + sizeof(header) + 4 * static_cast<size_t>((height - 1 - y) * width),
                    pixels.data() + static_cast<size_t>(y * width), 4 * static_cast<size_t>(width));
    }
    return bitmap;
}

// A picture whose rows each have their own colour, so every band is recognisable.
std::vector<BYTE> StripedPicture(int width, int height)
{
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Red holds the row and green the column, so each pixel is distinct while height and
            // width stay under 256.
            pixels.push_back(0xFF0000C8u | static_cast<std::uint32_t>(y) << 16 | static_cast<std::uint32_t>(x) << 8);
        }
    }
    return SkinBitmap(width, pixels);
}

TEST_F(SkinImagesTest, FramesAreTheSourceBandsTopFirstAndLeftoverRowsAreDropped)
{
    struct Case { int height; int frameHeight; };
    // A frame is a third of the height rounded down: 50 gives 16 with 2 rows dropped, and 4 gives
    // 1 with 1 row dropped.
    for (const Case c : {Case{222, 74}, Case{225, 75}, Case{48, 16}, Case{54, 18}, Case{50, 16}, Case{4, 1}}) {
        const std::vector<BYTE> bitmap = StripedPicture(7, c.height);
        // The reference is read through ImageOverBitmap, so frames are compared with the client's
        // own reading of the same bytes.
        const ArgbPixels before = ReadPixels(*ImageOverBitmap(bitmap.data(), bitmap.size()));
        const auto frames = SliceStateFrames(bitmap.data(), bitmap.size());
        ASSERT_EQ(frames.size(), 3u);
        for (int k = 0; k < 3; ++k) {
            const ArgbPixels frame = ReadPixels(*frames[static_cast<size_t>(k)]);
            ASSERT_EQ(frame.width, 7);
            ASSERT_EQ(frame.height, c.frameHeight) << c.height;
            for (int y = 0; y < c.frameHeight; ++y) {
                for (int x = 0; x < 7; ++x) {
                    // Frame k is the band starting at row k * frameHeight, counting from the top.
                    ASSERT_EQ(frame.At(x, y), before.At(x, k * c.frameHeight + y)) << c.height << " frame " << k;
                }
            }
        }
        // Slicing must leave its input bytes as they were.
        EXPECT_EQ(bitmap, StripedPicture(7, c.height)) << "the source stays untouched";
    }
}

TEST_F(SkinImagesTest, ButtonImagesFillNormalHoverAndPressed)
{
    // Only the first three state slots are filled; disabled and checked stay null.
    const StateImages images = LoadButtonImages(IDB_SIGN_HOME);
    ASSERT_TRUE(images[StateNormal] && images[StateHover] && images[StatePressed]);
    EXPECT_FALSE(images[StateDisabled]);
    EXPECT_FALSE(images[StateChecked]);
    for (const StateSlot slot : {StateNormal, StateHover, StatePressed}) {
        EXPECT_EQ(images[slot]->GetWidth(), 127u);
        EXPECT_EQ(images[slot]->GetHeight(), 74u);
    }
    EXPECT_NE(ReadPixels(*images[StateNormal]).argb, ReadPixels(*images[StateHover]).argb);
}

TEST_F(SkinImagesTest, AMissingResourceGivesEmptyImagesNotACrash)
{
    // 4242 names no resource: the image is still non-null, only empty.
    SkinImage missing = LoadPngResource(4242);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->GetWidth(), 0u);
    EXPECT_EQ(missing->GetHeight(), 0u);
    for (const auto& frame : LoadStateFrames(4242)) {
        EXPECT_EQ(frame->GetWidth(), 0u);
    }
    // Two rows give frames of 0 rows, which count as empty.
    const std::vector<BYTE> twoRows = StripedPicture(7, 2);
    for (const auto& frame : SliceStateFrames(twoRows.data(), twoRows.size())) {
        EXPECT_EQ(frame->GetWidth(), 0u) << "too low for three frames";
    }
    const StateImages images = LoadButtonImages(4242);
    // Dereferenced on purpose: the normal slot must hold an empty image, not null.
    EXPECT_EQ(images[StateNormal]->GetWidth(), 0u);
}

BITMAPV5HEADER& HeaderOf(std::vector<BYTE>& bitmap) { return *reinterpret_cast<BITMAPV5HEADER*>(bitmap.data()); }

TEST_F(SkinImagesTest, AnythingButASkinBitmapGivesEmptyImagesAndFrames)
{
    struct Case {
        const char* what;
        std::function<void(std::vector<BYTE>&)> spoil;
    };
    // Each case spoils one thing in an otherwise sound bitmap; every one must give an empty image
    // and empty frames.
    const Case cases[] = {
        {"pixels cut short", [](std::vector<BYTE>& b) { b.pop_back(); }},
        {"header cut short", [](std::vector<BYTE>& b) { b.resize(sizeof(BITMAPINFOHEADER)); }},
        {"header larger than the bytes", [](std::vector<BYTE>& b) { HeaderOf(b).bV5Size = 4096; }},
        {"24 bits per pixel", [](std::vector<BYTE>& b) { HeaderOf(b).bV5BitCount = 24; }},
        {"no bit fields", [](std::vector<BYTE>& b) { HeaderOf(b).bV5Compression = BI_RGB; }},
        {"no alpha", [](std::vector<BYTE>& b) { HeaderOf(b).bV5AlphaMask = 0; }},
        {"no width", [](std::vector<BYTE>& b) { HeaderOf(b).bV5Width = 0; }},
        {"rows top first", [](std::vector<BYTE>& b) { HeaderOf(b).bV5Height = -3; }},
        {"more rows than bytes", [](std::vector<BYTE>& b) { HeaderOf(b).bV5Height = 4; }},
        {"a size that overflows",
         [](std::vector<BYTE>& b) { HeaderOf(b).bV5Width = HeaderOf(b).bV5Height = 0x40000000; }},
    };
    // Three rows, so that unspoiled it gives frames of one row.
    const std::vector<BYTE> sound = SkinBitmap(3, {0x01020304, 0xFFFFFFFF, 0x7F7F7F7F, //
                                                   0x80102030, 0x00FFFFFF, 0xFF000001, //
                                                   0x00000000, 0x11111111, 0x22222222});
    // Checks that the unspoiled bitmap slices correctly, so any failure below comes from the
    // spoil.
    ASSERT_EQ(SliceStateFrames(sound.data(), sound.size())[2]->GetHeight(), 1u);
    for (const Case& c : cases) {
        std::vector<BYTE> bitmap = sound;
        c.spoil(bitmap);
        SkinImage image = ImageOverBitmap(bitmap.data(), bitmap.size());
        ASSERT_TRUE(image) << c.what;
        EXPECT_EQ(image->GetWidth(), 0u) << c.what;
        EXPECT_EQ(image->GetHeight(), 0u) << c.what;
        for (const auto& frame : SliceStateFrames(bitmap.data(), bitmap.size())) {
            EXPECT_EQ(frame->GetWidth(), 0u) << c.what;
        }
    }
    // Null bytes with size 0 still give a non-null, empty image.
    SkinImage none = ImageOverBitmap(nullptr, 0);
    EXPECT_EQ(none->GetWidth(), 0u);
}

// The whole login background as the login window's surface holds it.
PremultipliedSurface DrawnWhole(const Backdrop& backdrop)
{
    const SIZE size = backdrop.Size();
    PremultipliedSurface surface(size.cx, size.cy);
    // The whole backdrop as one part, the reference against which parts drawn alone are compared.
    EXPECT_TRUE(backdrop.Draw(surface, RECT{0, 0, size.cx, size.cy}));
    return surface;
}

// Checks the login background against its parts: the band above the picture holds only the
// logo, the picture sits 50 rows down, and the logo covers both where it is opaque.
void ExpectComposition(CVantorClientApp& app, WORD logoId, POINT logoPos, int width, int height)
{
    const std::unique_ptr<Backdrop> backdrop = app.ComposeLoginBackground(DisplayScale{});
    ASSERT_EQ(backdrop->Size().cx, width);
    // The canvas adds a 50-row band above the picture for the logo.
    ASSERT_EQ(backdrop->Size().cy, height + 50);
    const PremultipliedSurface composed = DrawnWhole(*backdrop);
    SkinImage backgroundImage = app.LoadLoginBackground(DisplayScale{});
    SkinImage logoImage = LoadPngResource(logoId);
    const ArgbPixels background = ReadPixels(*backgroundImage);
    const ArgbPixels logo = ReadPixels(*logoImage);
    auto logoAt = [&](int x, int y) -> std::uint32_t {
        const int lx = x - logoPos.x;
        const int ly = y - logoPos.y;
        return lx >= 0 && ly >= 0 && lx < logo.width && ly < logo.height ? logo.At(lx, ly) : 0;
    };
    int opaqueLogoPixels = 0;
    // Every third pixel in each direction, which keeps the check short.
    for (int y = 0; y < height + 50; y += 3) {
        for (int x = 0; x < width; x += 3) {
            const std::uint32_t over = logoAt(x, y);
            const std::uint32_t under = y >= 50 ? background.At(x, y - 50) : 0;
            const std::uint32_t actual = composed.PixelAt(x, y);
            // Only pixels that are fully opaque or fully transparent are checked; partly
            // transparent logo pixels blend and have no single expected value.
            if (ArgbPixels::Alpha(over) == 255) {
                ++opaqueLogoPixels;
                ASSERT_EQ(actual, over) << x << "," << y;
            } else if (ArgbPixels::Alpha(over) == 0 && ArgbPixels::Alpha(under) == 255) {
                ASSERT_EQ(actual, under) << x << "," << y;
            } else if (ArgbPixels::Alpha(over) == 0 && ArgbPixels::Alpha(under) == 0) {
                ASSERT_EQ(ArgbPixels::Alpha(actual), 0u) << x << "," << y;
            }
        }
    }
    // Guards against a logo placed off the canvas, which would otherwise pass unchecked.
    EXPECT_GT(opaqueLogoPixels, 100);
}

TEST_F(SkinImagesTest, DefaultCompositionPutsTheLogoAtItsDefaultPlace)
{
    CVantorClientApp app;
    // Default picture 867 x 556, so the canvas is 867 x 606.
    ExpectComposition(app, IDB_LOGO, POINT{280, 0}, 867, 556);
}

TEST_F(SkinImagesTest, EditionCompositionUsesTheEditionLogoAndPlace)
{
    CKestrinApp app;
    app.ApplyEditionOverrides();
    ExpectComposition(app, IDB_LOGO_ED, POINT{300, 10}, 867, 556);
}

TEST_F(SkinImagesTest, APartDrawnAloneIsThatPartOfTheWholeAndNothingElse)
{
    CKestrinApp app; // its logo (176 x 150 at 300, 10) reaches into the band and over the picture
    app.ApplyEditionOverrides();
    const std::unique_ptr<Backdrop> backdrop = app.ComposeLoginBackground(DisplayScale{});
    const PremultipliedSurface whole = DrawnWhole(*backdrop);
    // Parts chosen to cross the logo's edges and the band's last row at y 49, plus two away from
    // the logo.
    const RECT parts[] = {
        {290, 0, 320, 20},    // the logo's top-left corner, in the band
        {460, 150, 480, 170}, // its bottom-right corner, over the picture
        {350, 40, 400, 60},   // inside it, across the band's last row
        {40, 96, 161, 170},   // a sign's place, away from the logo
        {0, 45, 10, 55},      // the picture's top-left corner
    };
    // Marks every pixel, so any write outside the part shows up.
    constexpr std::uint32_t untouched = 0x12345678;
    for (const RECT& part : parts) {
        PremultipliedSurface alone(whole.Width(), whole.Height());
        for (int y = 0; y < alone.Height(); ++y) {
            std::fill(alone.Row(y), alone.Row(y) + alone.Width(), untouched);
        }
        // Draw must write the part exactly as in the whole and leave everything outside it alone.
        ASSERT_TRUE(backdrop->Draw(alone, part));
        for (int y = 0; y < alone.Height(); ++y) {
            for (int x = 0; x < alone.Width(); ++x) {
                const POINT at{x, y};
                const std::uint32_t expected = ::PtInRect(&part, at) ? whole.PixelAt(x, y) : untouched;
                ASSERT_EQ(alone.PixelAt(x, y), expected) << x << "," << y << " with the part at " << part.left << ","
                                                         << part.top;
            }
        }
    }
}

TEST_F(SkinImagesTest, VersionedLoginPageGetsTheLargerCanvas)
{
    CVantorClientApp app;
    app.clientUrl = L"http://h/ventmar-client/?v=1.3";
    // The versioned address selects the large picture, 895 x 571, for a canvas of 895 x 621.
    ExpectComposition(app, IDB_LOGO, POINT{280, 0}, 895, 571);
}

} // namespace
