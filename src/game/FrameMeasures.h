// Thicknesses of the game window's painted frame. They are read from the skin pieces' pixel
// sizes, so replaced artwork resizes the frame without touching any constant.
#pragma once

struct FrameMeasures {
    int captionHeight;
    int leftWidth;
    int rightWidth;
    int bottomHeight;

    int Width() const { return leftWidth + rightWidth; }
    int Height() const { return captionHeight + bottomHeight; }
};
