// The game window's self-painted frame: a caption strip with icon, title and four image buttons
// along the top, and borders down the sides and along the bottom. It owns the skin pieces and the
// buttons' state frames, and remembers where it last drew the caption and each button, which is
// what the window's mouse handling hit-tests against, and which frame each button shows, so that
// the pointer's moves draw only a change. Everything it draws is at one display scale: pictures
// drawn for it, and every offset, box and font of the 100 % design scaled.
#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "edition/SkinImages.h"
#include "game/CaptionGeometry.h"

enum ButtonFrame { FrameNormal, FrameHover, FramePressed };

class SkinnedCaption {
public:
    // Loads every picture at `scale`: the profile must be final and GDI+ running.
    explicit SkinnedCaption(DisplayScale scale);

    DisplayScale Scale() const { return m_scale; }
    // Loads the pictures again when `scale` is another; nothing is drawn until the next paint.
    void SetScale(DisplayScale scale);
    FrameMeasures Measures() const;
    // What Measures() would give at `scale`.
    static FrameMeasures MeasuresAt(DisplayScale scale);

    // The whole frame, drawn through the window DC of a window `window` big.
    void PaintFrame(HDC dc, SIZE window, const std::wstring& title);
    // The caption strip with title, icon and the four buttons in their normal frames.
    void PaintCaption(HDC dc, Gdiplus::Graphics& graphics, int windowWidth, const std::wstring& title);
    void DrawCaptionButton(Gdiplus::Graphics& graphics, int windowWidth, CaptionButton button, ButtonFrame frame);
    // Every button in its hover frame when `pointer` is on it, else in its normal frame; draws
    // only the buttons whose frame that changes.
    void DrawHoverFrames(Gdiplus::Graphics& graphics, int windowWidth, POINT pointer);
    // Whether every button already shows the frame DrawHoverFrames would give it.
    bool ShowsHoverFrames(POINT pointer) const;

    // Hit tests against the rectangles as last drawn: empty until the first paint.
    std::optional<CaptionButton> ButtonAt(POINT p) const { return CaptionButtonAt(p, m_buttonRects); }
    bool IsOnCaptionBackground(POINT p) const { return ::IsOnCaptionBackground(p, m_captionRect, m_buttonRects); }
    const RECT& ButtonRect(CaptionButton button) const { return m_buttonRects[button]; }
    const RECT& CaptionRect() const { return m_captionRect; }
    // The box the title is drawn in, and clipped to.
    RECT TitleRect() const;

private:
    void LoadPictures();
    ButtonFrame HoverFrame(CaptionButton button, POINT pointer) const;
    void DrawCaptionTitle(Gdiplus::Graphics& graphics, const std::wstring& title) const;

    DisplayScale m_scale;
    HICON m_icon;
    std::array<std::vector<SkinImage>, CaptionButtonCount> m_buttonFrames;
    SkinImage m_captionImage;
    SkinImage m_leftBorderImage;
    SkinImage m_rightBorderImage;
    SkinImage m_bottomBorderImage;
    CaptionButtonRects m_buttonRects{};
    std::array<ButtonFrame, CaptionButtonCount> m_shownFrames{}; // as last drawn
    RECT m_captionRect{};
};
