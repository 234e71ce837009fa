// Where the parts of the game window's painted frame stand. All rectangles are window
// coordinates, which equal client coordinates: the window has no non-client area. Every position
// derives from the current window size, so a narrowed window moves its buttons with its right edge.
#pragma once

#include <windows.h>

#include <array>
#include <optional>

#include "edition/EditionProfile.h"
#include "game/FrameMeasures.h"

struct FrameLayout {
    RECT caption;
    RECT leftBorder;
    RECT rightBorder;
    RECT bottomBorder;
    RECT browser; // the page area inside the frame
};

// Caption buttons in the order in which they are drawn and hit-tested everywhere. On the screen
// they stand, from left to right: settings, hide, minimize, close.
enum CaptionButton { CaptionClose, CaptionMinimize, CaptionSettings, CaptionHide, CaptionButtonCount };
using CaptionButtonRects = std::array<RECT, CaptionButtonCount>;

// The caption's title is laid out in a fixed box from its origin.
constexpr SIZE kCaptionTitleSize{300, 15};

SIZE GameWindowSize(Size2 page, const FrameMeasures& frame);
FrameLayout LayoutFrame(SIZE window, const FrameMeasures& frame);
// A button `frame` big, its right edge `offset.rightMargin` from the window's right edge.
RECT CaptionButtonRect(int windowWidth, CaptionOffset offset, SIZE frame);
RECT CaptionTitleBox(POINT origin);
// The first button, in hit-test order, whose rectangle holds `p`.
std::optional<CaptionButton> CaptionButtonAt(POINT p, const CaptionButtonRects& buttons);
// The caption strip outside every button: icon and title count as background.
bool IsOnCaptionBackground(POINT p, const RECT& caption, const CaptionButtonRects& buttons);
