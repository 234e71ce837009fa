// Where frame, caption and buttons stand for the default window and for a narrowed one.
#include <gtest/gtest.h>

#include "DefaultFrame.h"
#include "game/CaptionGeometry.h"
#include "support/RectComparison.h"

namespace {

constexpr SIZE kButton{29, 18};
// The edition's settings picture is 10 pixels wider. Its expected rect keeps the right edge at
// 1160 and starts at 1121 instead of 1131.
constexpr SIZE kEditionSettings{39, 18};

struct LayoutCase {
    Size2 page;
    SIZE window;
    FrameLayout frame;
    CaptionButtonRects buttons; // close, minimize, settings, hide
    RECT editionSettings;
};

// Rows for the default page 1260x658 and a narrowed page 1014x651. The window adds 10 across (two
// 5-pixel borders) and 29 down (24 caption plus 5 bottom). Each button keeps its distance from the
// right edge: close ends at 1265 of 1270 and at 1019 of 1024, a shift of 246.
const LayoutCase kLayouts[] = {
    {{1260, 658},
     {1270, 687},
     {{0, 0, 1270, 24}, {0, 24, 5, 687}, {1265, 24, 1270, 687}, {5, 682, 1265, 687}, {5, 24, 1265, 682}},
     {{{1236, 4, 1265, 22}, {1203, 4, 1232, 22}, {1131, 4, 1160, 22}, {1170, 4, 1199, 22}}},
     {1121, 4, 1160, 22}},
    {{1014, 651},
     {1024, 680},
     {{0, 0, 1024, 24}, {0, 24, 5, 680}, {1019, 24, 1024, 680}, {5, 675, 1019, 680}, {5, 24, 1019, 675}},
     {{{990, 4, 1019, 22}, {957, 4, 986, 22}, {885, 4, 914, 22}, {924, 4, 953, 22}}},
     {875, 4, 914, 22}},
};

TEST(CaptionGeometry, FrameAndButtonsFollowTheWindowSize)
{
    const CaptionLayout layout;
    for (const LayoutCase& c : kLayouts) {
        SCOPED_TRACE(testing::Message() << "window " << c.window.cx << " x " << c.window.cy);
        const SIZE window = GameWindowSize(c.page, kFrame);
        EXPECT_EQ(window.cx, c.window.cx);
        EXPECT_EQ(window.cy, c.window.cy);

        const FrameLayout frame = LayoutFrame(window, kFrame);
        EXPECT_EQ(frame.caption, c.frame.caption);
        EXPECT_EQ(frame.leftBorder, c.frame.leftBorder);
        EXPECT_EQ(frame.rightBorder, c.frame.rightBorder);
        EXPECT_EQ(frame.bottomBorder, c.frame.bottomBorder);
        EXPECT_EQ(frame.browser, c.frame.browser);

        // Each button rect comes only from the window width and the layout's offset, so the same
        // offsets must land on both rows.
        EXPECT_EQ(CaptionButtonRect(window.cx, layout.closeOffset, kButton), c.buttons[CaptionClose]);
        EXPECT_EQ(CaptionButtonRect(window.cx, layout.minimizeOffset, kButton), c.buttons[CaptionMinimize]);
        EXPECT_EQ(CaptionButtonRect(window.cx, layout.settingsOffset, kButton), c.buttons[CaptionSettings]);
        EXPECT_EQ(CaptionButtonRect(window.cx, layout.hideOffset, kButton), c.buttons[CaptionHide]);
        EXPECT_EQ(CaptionButtonRect(window.cx, layout.settingsOffset, kEditionSettings), c.editionSettings);
    }
}

TEST(CaptionGeometry, IconAndTitleBoxStayAtTheCaptionsLeft)
{
    const CaptionLayout layout;
    // The icon is 16 pixels square, 5 in and 4 down. The title box expected here is 300 by 15 at
    // (25, 5).
    EXPECT_EQ(layout.iconRect, (RECT{5, 4, 21, 20}));
    EXPECT_EQ(CaptionTitleBox(layout.titleOrigin), (RECT{25, 5, 325, 20}));
}

struct HitCase {
    POINT p;
    bool background;
    int button; // CaptionButtonCount: none
};

// Probes against the default row. Button rects are half-open: the left and top edges hit while the
// right and bottom miss, so 1131 hits settings and 1160 does not. Background is the caption minus
// the buttons, with icon and title included. Points outside the caption are neither background nor
// a button.
const HitCase kHits[] = {
    {{1140, 3}, true, CaptionButtonCount},   // above settings
    {{1140, 4}, false, CaptionSettings},
    {{1140, 21}, false, CaptionSettings},
    {{1140, 22}, true, CaptionButtonCount},  // below settings
    {{1140, 23}, true, CaptionButtonCount},
    {{1131, 10}, false, CaptionSettings},    // left edge belongs to the button
    {{1130, 10}, true, CaptionButtonCount},
    {{1160, 10}, true, CaptionButtonCount},  // gap settings-hide: 1160..1169
    {{1169, 10}, true, CaptionButtonCount},
    {{1170, 10}, false, CaptionHide},
    {{1198, 10}, false, CaptionHide},
    {{1199, 10}, true, CaptionButtonCount},  // gap hide-minimize: 1199..1202
    {{1202, 10}, true, CaptionButtonCount},
    {{1203, 10}, false, CaptionMinimize},
    {{1232, 10}, true, CaptionButtonCount},  // gap minimize-close: 1232..1235
    {{1235, 10}, true, CaptionButtonCount},
    {{1236, 10}, false, CaptionClose},
    {{1264, 21}, false, CaptionClose},
    {{1265, 10}, true, CaptionButtonCount},  // right of close
    {{1269, 23}, true, CaptionButtonCount},
    {{12, 12}, true, CaptionButtonCount},    // icon
    {{100, 10}, true, CaptionButtonCount},   // title
    {{0, 0}, true, CaptionButtonCount},
    {{1270, 10}, false, CaptionButtonCount}, // beyond the window
    {{600, 24}, false, CaptionButtonCount},  // below the caption
    {{-1, 5}, false, CaptionButtonCount},
};

TEST(CaptionGeometry, HitTestsFindButtonsAndBackground)
{
    // Only the default-size row is probed; the points in kHits are in its coordinates.
    const CaptionButtonRects& buttons = kLayouts[0].buttons;
    const RECT& caption = kLayouts[0].frame.caption;
    for (const HitCase& c : kHits) {
        SCOPED_TRACE(testing::Message() << "point " << c.p.x << ", " << c.p.y);
        EXPECT_EQ(IsOnCaptionBackground(c.p, caption, buttons), c.background);
        const std::optional<CaptionButton> button = CaptionButtonAt(c.p, buttons);
        // An empty optional maps to CaptionButtonCount so that a miss compares against the table's
        // none marker.
        EXPECT_EQ(button ? static_cast<int>(*button) : static_cast<int>(CaptionButtonCount), c.button);
    }
}

} // namespace
