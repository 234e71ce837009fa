/*
 * Rectangle arithmetic over FrameMeasures and the current window size: the window size from page
 * plus frame, the five frame parts, button and title boxes, and hit tests over the buttons.
 */
#include "game/CaptionGeometry.h"

SIZE GameWindowSize(Size2 page, const FrameMeasures& frame)
{
    return SIZE{page.width + frame.Width(), page.height + frame.Height()};
}

FrameLayout LayoutFrame(SIZE window, const FrameMeasures& frame)
{
    const LONG w = window.cx;
    const LONG h = window.cy;
    // Example: an 800x600 window, caption 30, borders 5 each, gives a browser area of
    // {5,30,795,595}.
    return FrameLayout{
        RECT{0, 0, w, frame.captionHeight},
        RECT{0, frame.captionHeight, frame.leftWidth, h},
        RECT{w - frame.rightWidth, frame.captionHeight, w, h},
        RECT{frame.leftWidth, h - frame.bottomHeight, w - frame.rightWidth, h},
        RECT{frame.leftWidth, frame.captionHeight, w - frame.rightWidth, h - frame.bottomHeight},
    };
}

RECT CaptionButtonRect(int windowWidth, CaptionOffset offset, SIZE frame)
{
    // Example: width 800, margin 10 and a frame 20 wide put the button at x 770 to 790.
    const LONG x = windowWidth - offset.rightMargin - frame.cx;
    return RECT{x, offset.top, x + frame.cx, offset.top + frame.cy};
}

RECT CaptionTitleBox(POINT origin)
{
    return RECT{origin.x, origin.y, origin.x + kCaptionTitleSize.cx, origin.y + kCaptionTitleSize.cy};
}

std::optional<CaptionButton> CaptionButtonAt(POINT p, const CaptionButtonRects& buttons)
{
    // Where rectangles overlap, the lower enum value wins.
    for (int b = 0; b < CaptionButtonCount; ++b) {
        if (::PtInRect(&buttons[b], p)) {
            return static_cast<CaptionButton>(b);
        }
    }
    return std::nullopt;
}

bool IsOnCaptionBackground(POINT p, const RECT& caption, const CaptionButtonRects& buttons)
{
    // Icon and title count here, since only buttons are excluded.
    return ::PtInRect(&caption, p) && !CaptionButtonAt(p, buttons);
}
