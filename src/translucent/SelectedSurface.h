// A premultiplied surface selected into a memory DC of its own for as long as it lives, so that
// GDI+ can draw on it and the window system present from it again and again.
#pragma once

#include "framework/GdiObject.h"
#include "translucent/PremultipliedSurface.h"

class SelectedSurface {
public:
    SelectedSurface(int width, int height)
        : m_surface(width, height), m_dc(nullptr), m_selected(m_dc.Get(), m_surface.Handle())
    {
    }

    // False when the surface or its DC could not be made.
    explicit operator bool() const { return m_surface && m_dc; }
    PremultipliedSurface& Surface() { return m_surface; }
    const PremultipliedSurface& Surface() const { return m_surface; }
    HDC Dc() const { return m_dc.Get(); }

private:
    PremultipliedSurface m_surface;
    MemoryDC m_dc;
    SelectedObject m_selected;
};
