#include "login/LoginBackdrop.h"

#include <utility>

#include "login/LoginLayout.h"

LoginBackdrop::LoginBackdrop(SkinImage picture, SkinImage logo, POINT logoPos, DisplayScale scale)
    : m_picture(std::move(picture)), m_logo(std::move(logo)), m_logoPos(scale.Px(logoPos)),
      m_band(scale.Px(loginBackgroundBand))
{
}

SIZE LoginBackdrop::Size() const
{
    return SIZE{WidthOf(*m_picture), HeightOf(*m_picture) + m_band};
}

bool LoginBackdrop::Draw(PremultipliedSurface& surface, const RECT& area) const
{
    // The picture spans the whole width below the band; away from the logo its pixels go to the
    // surface as they are, which is what drawing them over transparent black gives.
    const RECT band{0, 0, Size().cx, m_band};
    RECT inBand{};
    if (::IntersectRect(&inBand, &band, &area)) {
        surface.Clear(inBand);
    }
    return surface.CopyPicture(*m_picture, POINT{0, m_band}, area) && DrawLogo(surface, area);
}

bool LoginBackdrop::DrawLogo(PremultipliedSurface& surface, const RECT& area) const
{
    const int width = WidthOf(*m_logo);
    const int height = HeightOf(*m_logo);
    const RECT logo{m_logoPos.x, m_logoPos.y, m_logoPos.x + width, m_logoPos.y + height};
    RECT part{};
    if (!::IntersectRect(&part, &logo, &area)) {
        return true;
    }
    SkinImage canvas = NewTransparentImage(part.right - part.left, part.bottom - part.top);
    CopyPixels(*m_picture,
               Gdiplus::Rect(part.left, part.top - m_band, part.right - part.left, part.bottom - part.top),
               *canvas, POINT{0, 0});
    {
        Gdiplus::Graphics graphics(canvas.get()); // done drawing when it goes
        graphics.DrawImage(m_logo.get(), Gdiplus::Rect(logo.left - part.left, logo.top - part.top, width, height), 0,
                           0, width, height, Gdiplus::UnitPixel);
    }
    return surface.CopyPicture(*canvas, POINT{part.left, part.top}, part);
}
