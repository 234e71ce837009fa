// An image label: shows whatever picture its owner gives it. The owner keeps the picture.
#pragma once

#include "translucent/TranslucentWnd.h"

class CTranslucentStatic : public CTranslucentWnd {
    DECLARE_DYNAMIC(CTranslucentStatic)
public:
    CTranslucentStatic();

    // Shows `image` from the next composition on, without taking it and without asking for a
    // composition: the owner follows with RefreshImage.
    void SetImage(Gdiplus::Image* image);
    void DrawTo(Gdiplus::Graphics& graphics) override;

protected:
    Gdiplus::Image* m_currentImage = nullptr;
    Gdiplus::StringFormat m_textFormat;
    Gdiplus::SolidBrush m_textBrush;
};
