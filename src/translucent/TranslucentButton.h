// An image button: shows one of its five state pictures, picked from its pointer, press,
// enabled and check state, and asks the dialog to compose again whenever the pick changes.
#pragma once

#include "translucent/TranslucentWnd.h"

class CTranslucentButton : public CTranslucentWnd {
    DECLARE_DYNAMIC(CTranslucentButton)
public:
    CTranslucentButton();

    // Takes the pictures (slot 0 must hold one), shows the one its state picks (slot 0 at rest)
    // and sizes the window to slot 0. It asks for no composition: the owner places
    // the button afterwards. New pictures for another scale keep the hover or press showing.
    void SetStateImages(StateImages images);
    void DrawTo(Gdiplus::Graphics& graphics) override;
    void RefreshImage() override;

protected:
    void OnMouseMove(UINT flags, POINT point);
    void OnMouseLeave();
    void OnLButtonDown(UINT flags, POINT point);
    void OnLButtonUp(UINT flags, POINT point);
    Gdiplus::Image* PickedImage() const;

    StateImages m_ownedImages; // what m_stateImages points into
    Gdiplus::Image* m_currentImage = nullptr;
    bool m_hover = false;
    bool m_pressed = false;
    bool m_checked = false;
    bool m_tracking = false;
    Gdiplus::StringFormat m_textFormat;
    Gdiplus::SolidBrush m_textBrush;

    DECLARE_MESSAGE_MAP()
};
