// Base of the image controls of a translucent dialog. Each is a real template control, attached
// by data exchange, that supplies input, focus and notifications; its own painting is never seen,
// because the dialog shows only the surface it composes and draws the control there (DrawTo).
#pragma once

#include <windows.h>

#include <objidl.h>
#include <gdiplus.h>

#include <array>
#include <memory>

#include "edition/SkinImages.h"
#include "framework/DisplayScale.h"
#include "framework/Wnd.h"
#include "translucent/RenderListener.h"

class CTranslucentWnd : public CWnd {
    DECLARE_DYNAMIC(CTranslucentWnd)
public:
    // Draws the control's current look into the dialog's surface, in the dialog's client
    // coordinates.
    virtual void DrawTo(Gdiplus::Graphics& graphics) = 0;
    // Asks the listener for a new composition.
    virtual void RefreshImage();

    void SetRenderListener(IRenderListener* listener) { m_listener = listener; }
    // The display scale its dialog draws at, which its text follows.
    void SetScale(DisplayScale scale);
    // Whether the dialog draws the control: the window's visibility when it was attached. Later
    // showing or hiding of the window does not change it.
    bool IsDrawn() const { return m_visible; }

protected:
    void PreSubclassWindow() override;
    void OnEnable(BOOL enable);

    // Draws `image` over the control's rectangle and, when the window has text, the text over it
    // in the same rectangle, in Arial (or the generic sans-serif family where Arial is missing) of
    // 16 pixels at 100 % (12 points at 96 dots per inch) and as many more as the scale asks: in
    // pixels, since points would follow the system's scale, not the monitor's. Without an image
    // nothing is drawn, not even the text.
    void DrawImageAndText(Gdiplus::Graphics& graphics, Gdiplus::Image* image, const Gdiplus::StringFormat& format,
                          const Gdiplus::Brush& brush);

    std::array<Gdiplus::Image*, StateCount> m_stateImages{};
    IRenderListener* m_listener = nullptr;
    bool m_disabled = false;
    bool m_visible = true;

    DECLARE_MESSAGE_MAP()

private:
    const Gdiplus::Font& TextFont();

    // Made when the first text is drawn: a font costs the start-up dearly, and most controls
    // never show any text.
    std::unique_ptr<Gdiplus::Font> m_font;
    DisplayScale m_scale;
};
