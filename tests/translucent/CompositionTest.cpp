// What the translucent dialog presents: read from the surface handed to the window system.
#include <gtest/gtest.h>

#include "TranslucentProbes.h"
#include "resource.h"

namespace {

using namespace translucenttest;

// Colours are given as Gdiplus::ARGB values, with alpha in the top byte; all three are fully
// opaque.
constexpr Gdiplus::ARGB white = 0xFFFFFFFF;
constexpr Gdiplus::ARGB red = 0xFFFF0000;
constexpr Gdiplus::ARGB blue = 0xFF0000FF;

// Colour and alpha vary over the picture, alpha running through 0 and 255.
SkinImage PatternImage(int width, int height)
{
    // The image starts transparent, and every pixel is then set. Alpha is (x * 37 + y * 11) % 256,
    // so it is 0 at (0, 0) and 255 at (6, 3).
    SkinImage image = NewTransparentImage(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const BYTE alpha = static_cast<BYTE>((x * 37 + y * 11) % 256);
            // Each channel is cast to BYTE and wraps past 255. At (63, 47), blue is (63 + 47) * 3
            // = 330, which is stored as 74.
            image->SetPixel(x, y, Gdiplus::Color(alpha, static_cast<BYTE>(x * 4), static_cast<BYTE>(y * 5),
                                                 static_cast<BYTE>((x + y) * 3)));
        }
    }
    return image;
}

// Gives button `index` a one-colour picture and puts it at `rect` (client coordinates).
void PlaceButton(ProbeDialog& dialog, size_t index, Gdiplus::ARGB colour, RECT rect)
{
    CTranslucentButton& button = dialog.buttons[index];
    // The picture is sized to the rectangle so that it covers exactly that area. The colour is the
    // first entry of the list and the other four entries are 0.
    button.SetStateImages(SolidStateImages(rect.right - rect.left, rect.bottom - rect.top, {colour, 0, 0, 0, 0}));
    // The order of AddRenderChild calls, not the button index, is what the ordering test below
    // relies on.
    dialog.AddRenderChild(&button);
    button.MoveWindow(rect);
}

// Counts the surface pixels for which `test` holds. The tests compare this count with the number
// of pixels a shape should cover.
int CountPixels(const Snapshot& surface, const std::function<bool(std::uint32_t)>& test)
{
    int count = 0;
    for (std::uint32_t pixel : surface.pixels) {
        count += test(pixel) ? 1 : 0;
    }
    return count;
}

TEST(Composition, AnEmptyRenderListPresentsExactlyTheBackgroundWithItsAlpha)
{
    // The source pixels are copied out first, since the dialog then takes `background` by move.
    SkinImage background = PatternImage(64, 48);
    std::vector<Gdiplus::ARGB> source;
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            Gdiplus::Color colour;
            background->GetPixel(x, y, &colour);
            source.push_back(colour.GetValue());
        }
    }
    ProbeDialog dialog(std::move(background));
    ASSERT_TRUE(dialog.Create());

    // Creating the dialog composes exactly once.
    EXPECT_EQ(dialog.compositions, 1);
    ASSERT_EQ(dialog.last.width, 64);
    ASSERT_EQ(dialog.last.height, 48);
    int wrong = 0;
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            const Gdiplus::ARGB expected = source[static_cast<size_t>(y * 64 + x)];
            // The surface holds premultiplied values, so each source pixel is premultiplied before
            // an exact comparison.
            if (dialog.last.At(x, y) != Premultiplied(expected)) {
                ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << dialog.last.At(x, y)
                              << " for " << expected;
                // Stops after five mismatches so that one fault does not flood the output.
                if (++wrong == 5) {
                    return;
                }
            }
        }
    }
}

TEST(Composition, PixelsNothingCoversStayFullyTransparent)
{
    // The left half, x 0 to 99, is opaque gray. The right half stays fully transparent.
    SkinImage background = NewTransparentImage(200, 120);
    Gdiplus::SolidBrush brush{Gdiplus::Color(gray)};
    Gdiplus::Graphics(background.get()).FillRectangle(&brush, 0, 0, 100, 120);
    // Alpha 0x80 gives a half-transparent child, which lies over the transparent half.
    SkinImage picture = SolidImage(40, 20, 0x80FF0000);
    ProbeDialog dialog(std::move(background));
    dialog.setUp = [&](ProbeDialog& d) {
        d.label.SetImage(picture.get());
        d.AddRenderChild(&d.label);
        d.label.MoveWindow(140, 50, 40, 20);
    };
    ASSERT_TRUE(dialog.Create());

    struct Case { POINT at; std::uint32_t expected; };
    // (139, 60) is one pixel left of the child, which starts at x 140.
    const Case cases[] = {
        {{50, 60}, Premultiplied(gray)},
        {{120, 10}, 0},                      // uncovered: transparent black
        {{199, 119}, 0},
        {{160, 60}, Premultiplied(0x80FF0000)}, // half-transparent child over nothing
        {{139, 60}, 0},                      // just left of the child
    };
    for (const Case& c : cases) {
        // These cases use Near rather than equality. The uncovered pixel is checked exactly just
        // below.
        EXPECT_TRUE(Near(dialog.last.At(c.at), c.expected))
            << c.at.x << "," << c.at.y << ": " << std::hex << dialog.last.At(c.at);
    }
    // The exact check stops a small nonzero value from passing as transparent.
    EXPECT_EQ(dialog.last.At(120, 10), 0u);
}

TEST(Composition, ChildrenAreDrawnInTheOrderTheyWereAdded)
{
    // The rectangles overlap at x 60 to 99 and y 40 to 59. So (80, 50) lies in both, (30, 30) only
    // in the first and (130, 70) only in the second.
    const RECT first{20, 20, 100, 60};
    const RECT second{60, 40, 140, 80};
    struct Case { bool redFirst; Gdiplus::ARGB overlap; };
    // The child added last is drawn on top. Red first leaves blue in the overlap, and blue first
    // leaves red.
    for (const Case c : {Case{true, blue}, Case{false, red}}) {
        ProbeDialog dialog(SolidImage(200, 120, gray));
        dialog.setUp = [&](ProbeDialog& d) {
            if (c.redFirst) {
                PlaceButton(d, 0, red, first);
                PlaceButton(d, 1, blue, second);
            } else {
                // Button 1 is added before button 0 here, so the result follows the order of
                // addition and not the index.
                PlaceButton(d, 1, blue, second);
                PlaceButton(d, 0, red, first);
            }
        };
        ASSERT_TRUE(dialog.Create());
        EXPECT_EQ(dialog.last.At(80, 50), Premultiplied(c.overlap)) << "red first " << c.redFirst;
        EXPECT_EQ(dialog.last.At(30, 30), Premultiplied(red));
        EXPECT_EQ(dialog.last.At(130, 70), Premultiplied(blue));
        EXPECT_EQ(dialog.last.At(150, 100), Premultiplied(gray));
        // (19, 19) is just outside the first rectangle, and (140, 80) is the exclusive
        // bottom-right corner of the second rectangle.
        EXPECT_EQ(dialog.last.At(19, 19), Premultiplied(gray)); // children sit exactly at their rectangles
        EXPECT_EQ(dialog.last.At(140, 80), Premultiplied(gray));
    }
}

TEST(Composition, VisibilityIsTheOneSeenWhenTheControlWasAttached)
{
    // Control 1000 is hidden before it is attached; control 1001 is hidden only afterwards.
    ProbeDialog dialog(SolidImage(200, 120, gray));
    // This runs before the controls are attached. The test expects buttons[0] to be the control it
    // hides.
    dialog.beforeAttach = [](HWND d) { ::ShowWindow(::GetDlgItem(d, IDC_HOME_BUTTON), SW_HIDE); };
    dialog.setUp = [](ProbeDialog& d) {
        PlaceButton(d, 0, red, RECT{20, 20, 100, 60});
        d.buttons[0].SetWindowText(L"MMMM");
        PlaceButton(d, 1, blue, RECT{110, 20, 190, 60});
        // Hidden only after attachment, this button still counts as drawn.
        d.buttons[1].ShowWindow(SW_HIDE);
    };
    ASSERT_TRUE(dialog.Create());

    EXPECT_FALSE(dialog.buttons[0].IsDrawn());
    EXPECT_TRUE(dialog.buttons[1].IsDrawn());
    // Nothing of the hidden child, neither picture nor text, reaches the surface.
    EXPECT_EQ(CountPixels(dialog.last, [](std::uint32_t p) { return p != Premultiplied(gray); }),
              80 * 40);
    // Only the blue button, 80 x 40 = 3200 pixels, differs from gray. No pixel of the hidden red
    // button or its text remains.
    EXPECT_EQ(dialog.last.At(150, 40), Premultiplied(blue));
}

TEST(Composition, WindowTextIsDrawnOverThePictureOnlyWhenThereIsSome)
{
    const RECT rect{20, 20, 180, 70};
    // `dark` matches opaque pixels whose three channels are all below 96, and `reddish` matches
    // red above 200 with green and blue below 128.
    auto dark = [](std::uint32_t p) { return (p >> 24) == 0xFF && (p & 0xFF) < 96 && ((p >> 8) & 0xFF) < 96 && ((p >> 16) & 0xFF) < 96; };
    auto reddish = [](std::uint32_t p) { return ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) < 128 && (p & 0xFF) < 128; };
    struct Case { bool button; const wchar_t* text; bool textShows; };
    const Case cases[] = {
        {true, L"", false}, {true, L"MMMM", true}, {false, L"", false}, {false, L"MMMM", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.button ? "button" : "static") << " text '" << c.text << "'");
        SkinImage picture = SolidImage(rect.right - rect.left, rect.bottom - rect.top, white);
        ProbeDialog dialog(SolidImage(200, 120, gray));
        dialog.setUp = [&](ProbeDialog& d) {
            CTranslucentWnd* control = &d.label;
            if (c.button) {
                PlaceButton(d, 0, white, rect);
                control = &d.buttons[0];
            } else {
                d.label.SetImage(picture.get());
                d.AddRenderChild(&d.label);
                d.label.MoveWindow(rect);
            }
            control->SetWindowText(c.text);
        };
        ASSERT_TRUE(dialog.Create());

        // Button text is looked for as dark pixels over white, and static text as red pixels.
        const auto inText = c.button ? std::function<bool(std::uint32_t)>(dark) : reddish;
        // The bounds start inverted, so the first matching pixel sets all four. `right` and
        // `bottom` are exclusive.
        int left = rect.right, right = rect.left, top = rect.bottom, bottom = rect.top;
        for (int y = rect.top; y < rect.bottom; ++y) {
            for (int x = rect.left; x < rect.right; ++x) {
                if (inText(dialog.last.At(x, y))) {
                    left = std::min(left, x);
                    right = std::max(right, x + 1);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y + 1);
                }
            }
        }
        EXPECT_EQ(CountPixels(dialog.last, inText) > 0, c.textShows);
        if (c.textShows && c.button) {
            // Black, centred both ways.
            EXPECT_NEAR(left - rect.left, rect.right - right, 3);
            EXPECT_NEAR(top - rect.top, rect.bottom - bottom, 3);
        }
        if (c.textShows && !c.button) {
            // Red, from the top-left corner.
            // (GDI+ keeps a small lead before the first glyph.)
            EXPECT_LE(left - rect.left, 8);
            EXPECT_LE(top - rect.top, 8);
            EXPECT_GT(rect.right - right, 3 * (left - rect.left));
            EXPECT_GT(rect.bottom - bottom, 3 * (top - rect.top));
        }
    }
}

TEST(Composition, AControlWithoutPictureDrawsNothingNotEvenItsText)
{
    // The label has text but no picture.
    ProbeDialog dialog(SolidImage(200, 120, gray));
    dialog.setUp = [](ProbeDialog& d) {
        d.label.SetWindowText(L"MMMM");
        d.AddRenderChild(&d.label);
        d.label.MoveWindow(20, 20, 160, 50);
    };
    ASSERT_TRUE(dialog.Create());
    // Not a single pixel may differ from the gray background.
    EXPECT_EQ(CountPixels(dialog.last, [](std::uint32_t p) { return p != Premultiplied(gray); }), 0);
}

TEST(Composition, AStaticRefreshAlwaysComposesAndASuspendedDialogPresentsNothingNew)
{
    SkinImage first = SolidImage(40, 20, red);
    SkinImage second = SolidImage(40, 20, blue);
    ProbeDialog dialog(SolidImage(200, 120, gray));
    dialog.setUp = [&](ProbeDialog& d) {
        d.label.SetImage(first.get());
        d.AddRenderChild(&d.label);
        d.label.MoveWindow(10, 10, 40, 20);
    };
    ASSERT_TRUE(dialog.Create());
    ASSERT_EQ(dialog.compositions, 1);
    const POINT inside{20, 15};

    // The same picture again: still a request, still a composition.
    dialog.label.RefreshImage();
    // Each refresh counts a request and composes, even when the picture is unchanged: 1 + 2 = 3
    // compositions.
    dialog.label.RefreshImage();
    EXPECT_EQ(dialog.requests, 2);
    EXPECT_EQ(dialog.compositions, 3);

    // While the flag is set, a refresh still counts as a request but composes nothing. The surface
    // keeps the red picture.
    dialog.m_renderSuspended = true;
    dialog.label.SetImage(second.get());
    EXPECT_EQ(dialog.requests, 2); // showing a new picture waits for the refresh
    dialog.label.RefreshImage();
    EXPECT_EQ(dialog.requests, 3);
    EXPECT_EQ(dialog.compositions, 3);
    EXPECT_EQ(dialog.last.At(inside), Premultiplied(red));

    // Clearing the flag alone presents nothing. The next refresh composes with the blue picture.
    dialog.m_renderSuspended = false;
    EXPECT_EQ(dialog.compositions, 3); // resuming alone presents nothing
    dialog.label.RefreshImage();
    EXPECT_EQ(dialog.compositions, 4);
    EXPECT_EQ(dialog.last.At(inside), Premultiplied(blue));
}

} // namespace
