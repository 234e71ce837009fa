/*
 * Holds what every image control shares: the listener it reports to, its enabled and visible state
 * as read when it is attached, and a text font sized by its scale. A change of enabled state calls
 * RefreshImage, which asks the listener to compose again. Subclasses' DrawTo call DrawImageAndText
 * to paint picture and text over the control's rectangle in the parent's client coordinates.
 */
#include "translucent/TranslucentWnd.h"

#include <string>

IMPLEMENT_DYNAMIC(CTranslucentWnd, CWnd)

BEGIN_MESSAGE_MAP(CTranslucentWnd, CWnd)
    ON_WM_ENABLE()
END_MESSAGE_MAP()

void CTranslucentWnd::RefreshImage()
{
    // Until the dialog registers the control through AddRenderChild there is no listener, and
    // changes are not reported.
    if (m_listener != nullptr) {
        m_listener->RequestRender(this);
    }
}

void CTranslucentWnd::PreSubclassWindow()
{
    const DWORD style = GetStyle();
    m_visible = (style & WS_VISIBLE) != 0;
    // Taken from the style, so the starting state needs no message.
    m_disabled = (style & WS_DISABLED) != 0;
}

void CTranslucentWnd::OnEnable(BOOL enable)
{
    Default();
    // Only 1 means enabled: any other value counts as disabling.
    const bool disabled = enable != 1;
    // Only an actual change asks for a new composition; a repeated enable costs nothing.
    if (disabled != m_disabled) {
        m_disabled = disabled;
        RefreshImage();
    }
}

void CTranslucentWnd::DrawImageAndText(Gdiplus::Graphics& graphics, Gdiplus::Image* image,
                                       const Gdiplus::StringFormat& format, const Gdiplus::Brush& brush)
{
    if (image == nullptr) {
        return;
    }
    RECT rect{};
    GetWindowRect(&rect);
    // The dialog's surface places the control at this rectangle in the parent's client
    // coordinates.
    GetParent()->ScreenToClient(&rect);
    const Gdiplus::RectF layout(static_cast<Gdiplus::REAL>(rect.left), static_cast<Gdiplus::REAL>(rect.top),
                                static_cast<Gdiplus::REAL>(rect.right - rect.left),
                                static_cast<Gdiplus::REAL>(rect.bottom - rect.top));
    graphics.DrawImage(image, layout);
    const std::wstring text = GetWindowText();
    if (!text.empty()) {
        graphics.DrawString(text.c_str(), static_cast<INT>(text.size()), &TextFont(), layout, &format, &brush);
    }
}

void CTranslucentWnd::SetScale(DisplayScale scale)
{
    if (!(scale == m_scale)) {
        m_scale = scale;
        m_font.reset(); // made again at the new size when text is next drawn
    }
}

const Gdiplus::Font& CTranslucentWnd::TextFont()
{
    if (!m_font) {
        // For example, a scale factor of 1.5 gives text 24 pixels high.
        const Gdiplus::REAL pixels = 16.0f * m_scale.Factor();
        m_font = std::make_unique<Gdiplus::Font>(L"Arial", pixels, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
        // A font that cannot be made reports it through its status, so the fallback is chosen on
        // that.
        if (m_font->GetLastStatus() != Gdiplus::Ok) {
            m_font = std::make_unique<Gdiplus::Font>(Gdiplus::FontFamily::GenericSansSerif(), pixels,
                                                     Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
        }
    }
    return *m_font;
}
