/*
 * Draws the skinned caption and borders with GDI+, and the icon with GDI, all at the caption's
 * current scale. Pictures are loaded at construction and reloaded only when the scale changes.
 * Each paint records the caption's and each button's rectangle and frame, and the hover and
 * hit-test methods read that record. PaintCaption puts every button in its normal frame.
 * DrawHoverFrames then redraws only the buttons whose frame differs from the one last drawn.
 */
#include "game/SkinnedCaption.h"

#include "edition/EditionProfile.h"
#include "game/CaptionButtonPicture.h"
#include "game/StripBuilders.h"
#include "resource.h"

namespace {

// The title's font: 9 points at 100 %, set in pixels so that it follows the window's scale, not
// the system's, and stays inside its box and the bar.
constexpr Gdiplus::REAL kTitlePixelsAt100 = 12;

// Any value other than close, minimize or settings takes the hide button's offset.
CaptionOffset OffsetOf(CaptionButton button)
{
    const CaptionLayout& layout = g_profile.captionLayout;
    switch (button) {
    case CaptionClose: return layout.closeOffset;
    case CaptionMinimize: return layout.minimizeOffset;
    case CaptionSettings: return layout.settingsOffset;
    default: return layout.hideOffset;
    }
}

CaptionOffset ScaledOffset(CaptionOffset offset, DisplayScale scale)
{
    return CaptionOffset{scale.Px(offset.rightMargin), scale.Px(offset.top)};
}

// The caption strip's height, the two side borders' widths and the bottom border's height, read
// from the pictures themselves.
FrameMeasures MeasuresOf(Gdiplus::Image& caption, Gdiplus::Image& left, Gdiplus::Image& right, Gdiplus::Image& bottom)
{
    return FrameMeasures{HeightOf(caption), WidthOf(left), WidthOf(right), HeightOf(bottom)};
}

// Draws at the picture's own pixel size, so nothing is stretched.
void DrawAt(Gdiplus::Graphics& graphics, Gdiplus::Image& image, int x, int y)
{
    graphics.DrawImage(&image, x, y, WidthOf(image), HeightOf(image));
}

} // namespace

// The icon is the system's large one: twice the size it is drawn at when the window is at the
// system's scale.
SkinnedCaption::SkinnedCaption(DisplayScale scale)
    : m_scale(scale), m_icon(::LoadIconW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME)))
{
    LoadPictures();
}

void SkinnedCaption::SetScale(DisplayScale scale)
{
    // An unchanged scale keeps the loaded pictures rather than loading them all again.
    if (scale == m_scale) {
        return;
    }
    m_scale = scale;
    LoadPictures();
}

void SkinnedCaption::LoadPictures()
{
    for (int b = 0; b < CaptionButtonCount; ++b) {
        // Each button gets a list of frame pictures, indexed later by ButtonFrame: normal, hover,
        // pressed.
        m_buttonFrames[b] = LoadStateFrames(CaptionButtonPicture(static_cast<CaptionButton>(b)), m_scale);
    }
    m_captionImage = LoadPngResource(IDB_FRAME_CAPTION, m_scale);
    m_leftBorderImage = LoadPngResource(IDB_FRAME_LEFT, m_scale);
    m_rightBorderImage = LoadPngResource(IDB_FRAME_RIGHT, m_scale);
    m_bottomBorderImage = LoadPngResource(IDB_FRAME_BOTTOM, m_scale);
}

FrameMeasures SkinnedCaption::Measures() const
{
    return MeasuresOf(*m_captionImage, *m_leftBorderImage, *m_rightBorderImage, *m_bottomBorderImage);
}

// Loads the four frame pictures afresh at `scale` only to measure them. This caption's own
// pictures and scale stay untouched.
FrameMeasures SkinnedCaption::MeasuresAt(DisplayScale scale)
{
    return MeasuresOf(*LoadPngResource(IDB_FRAME_CAPTION, scale), *LoadPngResource(IDB_FRAME_LEFT, scale),
                      *LoadPngResource(IDB_FRAME_RIGHT, scale), *LoadPngResource(IDB_FRAME_BOTTOM, scale));
}

RECT SkinnedCaption::TitleRect() const { return m_scale.Px(CaptionTitleBox(g_profile.captionLayout.titleOrigin)); }

void SkinnedCaption::PaintFrame(HDC dc, SIZE window, const std::wstring& title)
{
    Gdiplus::Graphics graphics(dc);
    // The caption goes first. The borders are then placed by LayoutFrame from the current
    // pictures' measures.
    PaintCaption(dc, graphics, window.cx, title);
    const FrameLayout layout = LayoutFrame(window, Measures());
    // Both sides are built to the left border's height.
    const int sideHeight = layout.leftBorder.bottom - layout.leftBorder.top;
    DrawAt(graphics, *BuildSideStrip(*m_leftBorderImage, sideHeight), layout.leftBorder.left, layout.leftBorder.top);
    DrawAt(graphics, *BuildSideStrip(*m_rightBorderImage, sideHeight), layout.rightBorder.left, layout.rightBorder.top);
    DrawAt(graphics, *BuildBottomStrip(*m_bottomBorderImage, layout.bottomBorder.right - layout.bottomBorder.left),
           layout.bottomBorder.left, layout.bottomBorder.top);
}

void SkinnedCaption::PaintCaption(HDC dc, Gdiplus::Graphics& graphics, int windowWidth, const std::wstring& title)
{
    DrawAt(graphics, *BuildCaptionStrip(*m_captionImage, windowWidth), 0, 0);
    // Kept for IsOnCaptionBackground: the caption spans the whole window width and the picture's
    // height.
    m_captionRect = RECT{0, 0, windowWidth, HeightOf(*m_captionImage)};
    DrawCaptionTitle(graphics, title);
    // The icon goes through GDI on the same DC: what GDI+ drew must be out first.
    graphics.Flush(Gdiplus::FlushIntentionSync);
    const RECT icon = m_scale.Px(g_profile.captionLayout.iconRect);
    ::DrawIconEx(dc, icon.left, icon.top, m_icon, icon.right - icon.left, icon.bottom - icon.top, 0, nullptr,
                 DI_NORMAL);
    // Every button goes back to its normal frame, which also resets the frames that the hover
    // check compares against.
    for (int b = 0; b < CaptionButtonCount; ++b) {
        DrawCaptionButton(graphics, windowWidth, static_cast<CaptionButton>(b), FrameNormal);
    }
}

void SkinnedCaption::DrawCaptionButton(Gdiplus::Graphics& graphics, int windowWidth, CaptionButton button,
                                       ButtonFrame frame)
{
    Gdiplus::Image& picture = *m_buttonFrames[button][frame];
    const RECT rect = CaptionButtonRect(windowWidth, ScaledOffset(OffsetOf(button), m_scale),
                                        SIZE{WidthOf(picture), HeightOf(picture)});
    DrawAt(graphics, picture, rect.left, rect.top);
    // The rectangle and frame are recorded as drawn, and ButtonAt, HoverFrame and ShowsHoverFrames
    // read them.
    m_buttonRects[button] = rect;
    m_shownFrames[button] = frame;
}

void SkinnedCaption::DrawHoverFrames(Gdiplus::Graphics& graphics, int windowWidth, POINT pointer)
{
    for (int b = 0; b < CaptionButtonCount; ++b) {
        const auto button = static_cast<CaptionButton>(b);
        const ButtonFrame frame = HoverFrame(button, pointer);
        // A pointer moving from close onto minimize redraws two buttons: close back to normal and
        // minimize to hover. A button shown pressed that the pointer is still on is redrawn as
        // hover.
        if (frame != m_shownFrames[button]) {
            DrawCaptionButton(graphics, windowWidth, button, frame);
        }
    }
}

bool SkinnedCaption::ShowsHoverFrames(POINT pointer) const
{
    for (int b = 0; b < CaptionButtonCount; ++b) {
        const auto button = static_cast<CaptionButton>(b);
        // True means DrawHoverFrames would draw nothing for this pointer.
        if (HoverFrame(button, pointer) != m_shownFrames[button]) {
            return false;
        }
    }
    return true;
}

ButtonFrame SkinnedCaption::HoverFrame(CaptionButton button, POINT pointer) const
{
    // Before the first paint every rectangle is empty, so each button counts as normal. PtInRect
    // leaves out the right and bottom edges.
    return ::PtInRect(&m_buttonRects[button], pointer) ? FrameHover : FrameNormal;
}

void SkinnedCaption::DrawCaptionTitle(Gdiplus::Graphics& graphics, const std::wstring& title) const
{
    const Gdiplus::StringFormat format(0, LANG_NEUTRAL); // wraps at words, clips to the box
    const Gdiplus::FontFamily songTi(L"宋体");
    // Falls back to the generic sans-serif family when the named one is not installed.
    const Gdiplus::FontFamily* family = songTi.IsAvailable() ? &songTi : Gdiplus::FontFamily::GenericSansSerif();
    // At 150 % the title is 12 × 1.5 = 18 pixels high.
    const Gdiplus::Font font(family, kTitlePixelsAt100 * m_scale.Factor(), Gdiplus::FontStyleRegular,
                             Gdiplus::UnitPixel);
    const Gdiplus::SolidBrush brush(Gdiplus::Color(0xFFFFFFFF));
    const RECT box = TitleRect();
    const Gdiplus::RectF layout(static_cast<Gdiplus::REAL>(box.left), static_cast<Gdiplus::REAL>(box.top),
                                static_cast<Gdiplus::REAL>(box.right - box.left),
                                static_cast<Gdiplus::REAL>(box.bottom - box.top));
    // The format alone does not keep a wrapped second line out of the border on every platform.
    const Gdiplus::GraphicsState state = graphics.Save();
    graphics.SetClip(layout);
    graphics.DrawString(title.c_str(), -1, &font, layout, &format, &brush);
    // Restoring drops the clip, so the icon and buttons drawn after the title are not cut to the
    // title's box.
    graphics.Restore(state);
}
