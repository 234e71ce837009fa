// The game window's self-painted frame: a caption strip with icon, title and four image buttons
// along the top, and borders down the sides and along the bottom. It owns the skin pieces and the
// buttons' state frames, and remembers where it last drew the caption and each button, which is
// what the window's mouse handling hit-tests against, and which frame each button shows, so that
// the pointer's moves draw only a change.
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
    // Loads every picture: the profile must be final and GDI+ running.
    SkinnedCaption();

    FrameMeasures Measures() const;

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
    static void DrawCaptionTitle(Gdiplus::Graphics& graphics, const std::wstring& title);

    // Hit tests against the rectangles as last drawn: empty until the first paint.
    std::optional<CaptionButton> ButtonAt(POINT p) const { return CaptionButtonAt(p, m_buttonRects); }
    bool IsOnCaptionBackground(POINT p) const { return ::IsOnCaptionBackground(p, m_captionRect, m_buttonRects); }
    const RECT& ButtonRect(CaptionButton button) const { return m_buttonRects[button]; }
    const RECT& CaptionRect() const { return m_captionRect; }

private:
    ButtonFrame HoverFrame(CaptionButton button, POINT pointer) const;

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
