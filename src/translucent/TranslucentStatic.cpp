/*
 * Draws the one picture its owner gives, with the window's text over it in opaque red from the
 * top-left; SetImage only stores, and drawing waits for the dialog's composition.
 */
#include "translucent/TranslucentStatic.h"

IMPLEMENT_DYNAMIC(CTranslucentStatic, CTranslucentWnd)

CTranslucentStatic::CTranslucentStatic()
    : m_textFormat(0, LANG_NEUTRAL), m_textBrush(Gdiplus::Color(0xFFFF0000))
{
    m_textFormat.SetAlignment(Gdiplus::StringAlignmentNear);
    m_textFormat.SetLineAlignment(Gdiplus::StringAlignmentNear);
}

void CTranslucentStatic::SetImage(Gdiplus::Image* image)
{
    // Also kept in the base's normal-state slot.
    m_stateImages[StateNormal] = image;
    m_currentImage = image;
}

void CTranslucentStatic::DrawTo(Gdiplus::Graphics& graphics)
{
    DrawImageAndText(graphics, m_currentImage, m_textFormat, m_textBrush);
}
