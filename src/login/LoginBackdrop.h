// The login window's backdrop: the background picture below a transparent band, and the logo
// drawn over both. Every part is composed from the pictures when asked for, so the window keeps
// only the pictures, which read their pixels where the executable holds them.
#pragma once

#include <windows.h>

#include "edition/SkinImages.h"
#include "framework/DisplayScale.h"
#include "translucent/Backdrop.h"

class LoginBackdrop : public Backdrop {
public:
    // The pictures as drawn for `scale`; `logoPos` is the logo's 100 % place in window
    // coordinates (the band's rows count), and the band's height is 100 % too.
    LoginBackdrop(SkinImage picture, SkinImage logo, POINT logoPos, DisplayScale scale);

    SIZE Size() const override;
    bool Draw(PremultipliedSurface& surface, const RECT& area) const override;

private:
    // The part of the logo's place inside `area`, composed as it is everywhere else: the logo
    // drawn over the picture, both straight alpha, then premultiplied.
    bool DrawLogo(PremultipliedSurface& surface, const RECT& area) const;

    SkinImage m_picture;
    SkinImage m_logo;
    POINT m_logoPos;
    int m_band;
};
