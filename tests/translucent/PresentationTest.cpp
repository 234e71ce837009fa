// What reaches the window system, and when: a control's change presents only its rectangle, a
// window that cannot be seen gets nothing until it is shown again, and the kept surface and the
// screen end up as a composition from scratch would leave them.
#include <gtest/gtest.h>

#include "TranslucentProbes.h"
#include "support/MessagePump.h"
#include "support/RectComparison.h"
#include "support/ScreenPixels.h"

namespace {

using namespace translucenttest;
using testsupport::ScreenPixels;

constexpr RECT labelRect{100, 150, 160, 170};
constexpr RECT overlapping{140, 140, 200, 180}; // reaches into the label's right part
constexpr RECT farAway{300, 20, 380, 60};
constexpr RECT whole{0, 0, 400, 300};
// Label frames of different colour and alpha that the steps cycle through, starting at the first;
// after the other one, opaque, the screen shows its colour as is.
constexpr std::array<Gdiplus::ARGB, 3> frameColours{0x80FF0000, 0xC000FF00, 0x400000FF};
constexpr Gdiplus::ARGB opaqueColour = 0xFFFFFF00;

// A background whose colour and alpha vary from pixel to pixel.
Gdiplus::ARGB BackgroundAt(POINT p)
{
    return Gdiplus::Color::MakeARGB(static_cast<BYTE>(128 + (p.x + p.y) % 128), static_cast<BYTE>(p.x),
                                    static_cast<BYTE>(p.y), static_cast<BYTE>(p.x ^ p.y));
}

SkinImage VaryingBackground()
{
    SkinImage image = NewTransparentImage(whole.right, whole.bottom);
    for (int y = 0; y < whole.bottom; ++y) {
        for (int x = 0; x < whole.right; ++x) {
            image->SetPixel(x, y, Gdiplus::Color(BackgroundAt(POINT{x, y})));
        }
    }
    return image;
}

// The probe dialog with the label at labelRect showing frame 0 and a half-transparent button at
// `buttonRect`.
class PresentationTest : public testing::Test {
protected:
    void Open(const RECT& buttonRect)
    {
        m_dialog.reset();
        m_frames.clear();
        m_frame = 0;
        for (Gdiplus::ARGB colour : frameColours) {
            m_frames.push_back(SolidImage(labelRect.right - labelRect.left, labelRect.bottom - labelRect.top, colour));
        }
        m_opaque = SolidImage(labelRect.right - labelRect.left, labelRect.bottom - labelRect.top, opaqueColour);
        m_dialog = std::make_unique<ProbeDialog>(VaryingBackground());
        m_dialog->setUp = [&](ProbeDialog& d) {
            d.label.SetImage(m_frames[0].get());
            d.AddRenderChild(&d.label);
            d.label.MoveWindow(labelRect);
            d.buttons[0].SetStateImages(SolidStateImages(buttonRect.right - buttonRect.left,
                                                         buttonRect.bottom - buttonRect.top, {0x8000FFFF, 0, 0, 0, 0}));
            d.AddRenderChild(&d.buttons[0]);
            d.buttons[0].MoveWindow(buttonRect);
        };
        ASSERT_TRUE(m_dialog->Create());
        m_dialog->MoveWindow(40, 40, whole.right, whole.bottom); // clear of other windows on the screen
    }
    ProbeDialog& Dialog() { return *m_dialog; }
    // What the next animation tick of the login window would do.
    void Step()
    {
        m_frame = (m_frame + 1) % m_frames.size();
        m_dialog->label.SetImage(m_frames[m_frame].get());
        m_dialog->label.RefreshImage();
    }
    void ShowOpaqueFrame()
    {
        m_dialog->label.SetImage(m_opaque.get());
        m_dialog->label.RefreshImage();
    }
    ScreenPixels OnScreen()
    {
        testsupport::PumpFor(50);
        RECT window{};
        m_dialog->GetWindowRect(&window);
        return ScreenPixels(window);
    }
    static POINT InLabel() { return POINT{labelRect.left + 5, labelRect.top + 5}; } // clear of the button

private:
    std::vector<SkinImage> m_frames;
    SkinImage m_opaque;
    size_t m_frame = 0;
    std::unique_ptr<ProbeDialog> m_dialog;
};

TEST_F(PresentationTest, AStepPresentsOnlyTheLabelGrownByWhatOverlapsIt)
{
    // The backdrop is composed whole once, then only under each child a step draws again.
    struct Case { RECT button; RECT presented; int backdropPartsPerStep; };
    RECT both{};
    ::UnionRect(&both, &labelRect, &overlapping);
    for (const Case& c : {Case{farAway, labelRect, 1}, Case{overlapping, both, 2}}) {
        SCOPED_TRACE(testing::Message() << "button at " << c.button.left << "," << c.button.top);
        Open(c.button);
        ASSERT_EQ(Dialog().presented.size(), 1u);
        EXPECT_EQ(Dialog().presented[0], whole) << "the first presentation shows everything";
        EXPECT_EQ(Dialog().backdropParts, 1);
        for (int i = 0; i < 3; ++i) {
            Step();
        }
        ASSERT_EQ(Dialog().presented.size(), 4u);
        for (size_t i = 1; i < 4; ++i) {
            EXPECT_EQ(Dialog().presented[i], c.presented) << "step " << i;
        }
        EXPECT_EQ(Dialog().backdropParts, 1 + 3 * c.backdropPartsPerStep);
    }
}

TEST_F(PresentationTest, AMovedChildComposesAndPresentsTheWholeSurface)
{
    Open(farAway);
    Dialog().buttons[0].MoveWindow(20, 20, 80, 40);
    Step();
    ASSERT_EQ(Dialog().presented.size(), 2u);
    EXPECT_EQ(Dialog().presented[1], whole);
    const POINT oldPlace{farAway.left + 10, farAway.top + 10};
    const POINT newPlace{30, 30};
    EXPECT_TRUE(Near(Dialog().last.At(oldPlace), Premultiplied(BackgroundAt(oldPlace))))
        << "the button's old place shows the background again: " << std::hex << Dialog().last.At(oldPlace);
    EXPECT_FALSE(Near(Dialog().last.At(newPlace), Premultiplied(BackgroundAt(newPlace))));
}

TEST_F(PresentationTest, AfterAHundredStepsSurfaceAndScreenEqualAFullComposition)
{
    Open(overlapping);
    for (int i = 0; i < 100; ++i) {
        Step();
    }
    static_assert(100 % frameColours.size() != 0, "the label ends on another frame than it started with");
    const Snapshot stepped = Dialog().last;
    const ScreenPixels steppedScreen = OnScreen();
    for (size_t i = 1; i < Dialog().presented.size(); ++i) {
        ASSERT_NE(Dialog().presented[i], whole) << "step " << i << " presented everything";
    }

    Dialog().ComposeAndPresent();
    EXPECT_EQ(Dialog().presented.back(), whole);
    EXPECT_EQ(stepped.pixels, Dialog().last.pixels);
    EXPECT_TRUE(steppedScreen == OnScreen());
}

TEST_F(PresentationTest, HiddenOrMinimizedNothingIsPresentedAndShownAgainTheCurrentFrameIsAtOnce)
{
    struct Case { const char* name; int hide; int show; };
    for (const Case& c : {Case{"hidden", SW_HIDE, SW_SHOW}, Case{"minimized", SW_MINIMIZE, SW_RESTORE}}) {
        SCOPED_TRACE(c.name);
        Open(overlapping);
        Dialog().ShowWindow(c.hide);
        const size_t presentations = Dialog().presented.size();
        for (int i = 0; i < 10; ++i) {
            Step();
        }
        ShowOpaqueFrame();
        EXPECT_EQ(Dialog().requests, 11);
        EXPECT_EQ(Dialog().presented.size(), presentations);

        Dialog().ShowWindow(c.show);
        ASSERT_EQ(Dialog().presented.size(), presentations + 1) << "shown again, it presents without a request";
        EXPECT_EQ(Dialog().last.At(InLabel()), Premultiplied(opaqueColour));
        EXPECT_EQ(OnScreen().At(InLabel().x, InLabel().y), opaqueColour & 0x00FFFFFF);
    }
}

TEST_F(PresentationTest, WhatTheDialogDoesAsItComesBackIsInTheOnePresentationThatShowsIt)
{
    Open(farAway);
    std::vector<bool> views;
    Dialog().viewChanged = [&](bool inView) {
        views.push_back(inView);
        if (inView) {
            ShowOpaqueFrame();
        }
    };
    Dialog().ShowWindow(SW_HIDE);
    const size_t presentations = Dialog().presented.size();
    Dialog().ShowWindow(SW_SHOW);
    Dialog().ShowWindow(SW_SHOW); // already in view: nothing changes
    EXPECT_EQ(views, (std::vector<bool>{false, true}));
    ASSERT_EQ(Dialog().presented.size(), presentations + 1);
    EXPECT_EQ(Dialog().presented.back(), whole);
    EXPECT_EQ(OnScreen().At(InLabel().x, InLabel().y), opaqueColour & 0x00FFFFFF);
}

TEST_F(PresentationTest, WithoutTheDirtyRectangleFormAStepPresentsTheWholeSurface)
{
    const LayeredWindowApi wholeOnly{LayeredWindows().updateLayeredWindow, nullptr};
    Open(farAway);
    Dialog().m_layeredWindows = &wholeOnly;
    ShowOpaqueFrame();
    ASSERT_EQ(Dialog().presented.size(), 2u);
    EXPECT_EQ(Dialog().presented[1], whole);
    EXPECT_EQ(OnScreen().At(InLabel().x, InLabel().y), opaqueColour & 0x00FFFFFF);
}

} // namespace
