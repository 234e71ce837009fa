// A GDI brush owned by its object.
#pragma once

#include "framework/GdiObject.h"

// Holds at most one brush, which the GdiObject member deletes when replaced, released or
// destroyed.
class CBrush {
public:
    BOOL CreateSolidBrush(COLORREF color)
    {
        m_brush.Reset(::CreateSolidBrush(color));
        // Reports whether creation succeeded; any earlier brush is deleted even when it fails.
        return static_cast<bool>(m_brush);
    }
    BOOL DeleteObject()
    {
        const bool had = static_cast<bool>(m_brush);
        m_brush.Reset();
        // Returns whether a brush was held, so a second call returns FALSE.
        return had;
    }
    HBRUSH GetSafeHandle() const { return m_brush.Get(); }
    operator HBRUSH() const { return m_brush.Get(); }

private:
    GdiObject<HBRUSH> m_brush;
};
