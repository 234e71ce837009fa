/*
 * An image button drawn by its translucent dialog. It keeps the pictures it is given and chooses
 * one from its hover, pressed, disabled and checked flags. The base RefreshImage runs only when
 * the chosen picture changes. Mouse handlers set the flags, refresh, then pass the message on with
 * Default. SetStateImages must come first, since it sizes the window from the normal picture.
 */
#include "translucent/TranslucentButton.h"

#include <commctrl.h>

#include "translucent/CheckOnRelease.h"
#include "translucent/StateSlotChoice.h"

IMPLEMENT_DYNAMIC(CTranslucentButton, CTranslucentWnd)

BEGIN_MESSAGE_MAP(CTranslucentButton, CTranslucentWnd)
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CTranslucentButton::CTranslucentButton()
    : m_textFormat(0, LANG_NEUTRAL), m_textBrush(Gdiplus::Color(0xFF000000))
{
    m_textFormat.SetAlignment(Gdiplus::StringAlignmentCenter);
    m_textFormat.SetLineAlignment(Gdiplus::StringAlignmentCenter);
}

void CTranslucentButton::SetStateImages(StateImages images)
{
    m_ownedImages = std::move(images);
    // The raw pointers mirror the owned pictures slot for slot; an empty slot is null, which
    // PickedImage reads as unfilled.
    for (size_t slot = 0; slot < m_ownedImages.size(); ++slot) {
        m_stateImages[slot] = m_ownedImages[slot].get();
    }
    m_currentImage = PickedImage();
    // Dereferenced without a check, so the normal slot must hold a picture; the -1, -1 position is
    // ignored under SWP_NOMOVE.
    Gdiplus::Image& normal = *m_stateImages[StateNormal];
    SetWindowPos(nullptr, -1, -1, static_cast<int>(normal.GetWidth()), static_cast<int>(normal.GetHeight()),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
}

void CTranslucentButton::DrawTo(Gdiplus::Graphics& graphics)
{
    DrawImageAndText(graphics, m_currentImage, m_textFormat, m_textBrush);
}

Gdiplus::Image* CTranslucentButton::PickedImage() const
{
    std::bitset<StateCount> filled;
    for (size_t slot = 0; slot < m_stateImages.size(); ++slot) {
        filled[slot] = m_stateImages[slot] != nullptr;
    }
    return m_stateImages[PickStateSlot({m_hover, m_pressed, m_disabled, m_checked}, filled)];
}

void CTranslucentButton::RefreshImage()
{
    Gdiplus::Image* picked = PickedImage();
    // Comparing before assigning keeps moves or presses that pick the same picture from drawing
    // again.
    const bool changed = picked != m_currentImage;
    m_currentImage = picked;
    if (changed) {
        CTranslucentWnd::RefreshImage();
    }
}

// The first move over the button shows its hover picture, and only the leave is tracked, at the
// system's hover time: where the tracking polls in the client's thread (wine), a tracked hover of
// 1 ms kept it polling every few milliseconds for as long as the pointer rested on the button.
void CTranslucentButton::OnMouseMove(UINT, POINT)
{
    if (!m_tracking) {
        TRACKMOUSEEVENT request{sizeof(request), TME_LEAVE, m_hWnd, HOVER_DEFAULT};
        // When the request fails m_tracking stays false, so the next move tries again and
        // refreshes once more.
        m_tracking = _TrackMouseEvent(&request) != FALSE;
        m_hover = true;
        RefreshImage();
    }
    Default();
}

void CTranslucentButton::OnMouseLeave()
{
    m_hover = false;
    m_tracking = false;
    RefreshImage();
}

void CTranslucentButton::OnLButtonDown(UINT, POINT)
{
    m_pressed = true;
    RefreshImage();
    Default();
}

void CTranslucentButton::OnLButtonUp(UINT, POINT point)
{
    m_pressed = false;
    RECT client{};
    GetClientRect(&client);
    // The point is in client coordinates; a release outside counts as leaving, so the check state
    // stays and the hover picture goes.
    if (::PtInRect(&client, point)) {
        m_checked = CheckedAfterRelease(GetStyle(), m_checked);
    } else {
        m_hover = false;
    }
    RefreshImage();
    Default();
}
