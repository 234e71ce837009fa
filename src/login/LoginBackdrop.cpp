#include "login/LoginBackdrop.h"

#include <utility>

#include "login/LoginLayout.h"

namespace {
int WidthOf(Gdiplus::Image& image) { return static_cast<int>(image.GetWidth()); }
int HeightOf(Gdiplus::Image& image) { return static_cast<int>(image.GetHeight()); }
} // namespace

LoginBackdrop::LoginBackdrop(SkinImage picture, SkinImage logo, POINT logoPos)
    : m_picture(std::move(picture)), m_logo(std::move(logo)), m_logoPos(logoPos)
{
}

SIZE LoginBackdrop::Size() const
{
    return SIZE{WidthOf(*m_picture), HeightOf(*m_picture) + loginBackgroundBand};
}

SkinImage LoginBackdrop::Compose(const RECT& area) const
{
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    SkinImage canvas = NewTransparentImage(width, height);
    if (canvas->GetWidth() == 0) {
        return canvas;
    }
    // The picture's pixels are copied as they are, which is what drawing them over the fully
    // transparent canvas would give; only the logo is blended.
    CopyPixels(*m_picture, Gdiplus::Rect(area.left, area.top - loginBackgroundBand, width, height), *canvas,
               POINT{0, 0});
    const RECT logo{m_logoPos.x, m_logoPos.y, m_logoPos.x + WidthOf(*m_logo), m_logoPos.y + HeightOf(*m_logo)};
    RECT common{};
    if (::IntersectRect(&common, &logo, &area)) {
        Gdiplus::Graphics graphics(canvas.get());
        graphics.DrawImage(m_logo.get(),
                           Gdiplus::Rect(logo.left - area.left, logo.top - area.top, WidthOf(*m_logo),
                                         HeightOf(*m_logo)),
                           0, 0, WidthOf(*m_logo), HeightOf(*m_logo), Gdiplus::UnitPixel);
    }
    return canvas;
}
