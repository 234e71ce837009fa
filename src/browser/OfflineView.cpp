/*
 * Paints the offline notice with GDI+ into a memory bitmap, and turns a click on its button, or
 * Enter or Space, into the retry callback. Create stores the callback and covers the parent's
 * client area, and SetLines stores the host and next-try text and repaints. Draw and
 * RetryButtonRect both lay out from PanelRect, so the drawn button and the clickable one coincide,
 * each scaled by the window's DisplayScale.
 */
#include "browser/OfflineView.h"

#include <algorithm>

#include <objidl.h>
#include <gdiplus.h>

#include "edition/EditionProfile.h"
#include "framework/GdiObject.h"

BEGIN_MESSAGE_MAP(COfflineView, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_MESSAGE(WM_GETDLGCODE, OnGetDlgCode)
    ON_MESSAGE(WM_KEYDOWN, OnKeyDown)
END_MESSAGE_MAP()

namespace {
// The skin's colours: dark wood, brass lines, parchment text.
const Gdiplus::Color woodTop(0xFF, 0x2E, 0x22, 0x19);
const Gdiplus::Color woodBottom(0xFF, 0x1A, 0x13, 0x0D);
const Gdiplus::Color brass(0xFF, 0xB5, 0x8B, 0x4C);
const Gdiplus::Color parchment(0xFF, 0xF3, 0xDF, 0xB3);
const Gdiplus::Color faded(0xFF, 0xC8, 0xAE, 0x84);
const Gdiplus::Color buttonTop(0xFF, 0x8A, 0x5A, 0x2B);
const Gdiplus::Color buttonBottom(0xFF, 0x5A, 0x37, 0x18);

constexpr int panelWidth = 540;
constexpr int panelHeight = 220;
constexpr SIZE buttonSize{150, 34};

RECT PanelRect(SIZE area, DisplayScale scale)
{
    // The panel is at most its design width, and 20 scaled pixels narrower than the area; at 100 %
    // in a 500-pixel area, min(540, 480) gives 480 and left becomes 10.
    const int width = std::min<int>(scale.Px(panelWidth), area.cx - scale.Px(20));
    const int height = scale.Px(panelHeight);
    const int left = (area.cx - width) / 2;
    // Clamped at 0, so in a window shorter than the panel its top stays visible and its bottom is
    // cut.
    const int top = std::max<int>(0, (area.cy - height) / 2);
    return RECT{left, top, left + width, top + height};
}

// A font of `points` at 100 %, in pixels, so that it follows the window's scale, not the system's.
Gdiplus::Font ViewFont(const Gdiplus::FontFamily* family, Gdiplus::REAL points, INT style, DisplayScale scale)
{
    // The size is points * dpi / 72 pixels: 10 pt is about 13.3 px at 96 dpi and 20 px at 144 dpi.
    return Gdiplus::Font(family, points * static_cast<Gdiplus::REAL>(scale.dpi) / 72, style, Gdiplus::UnitPixel);
}

Gdiplus::RectF ToRectF(const RECT& r)
{
    return Gdiplus::RectF(static_cast<Gdiplus::REAL>(r.left), static_cast<Gdiplus::REAL>(r.top),
                          static_cast<Gdiplus::REAL>(r.right - r.left), static_cast<Gdiplus::REAL>(r.bottom - r.top));
}

// Centred text in a band of the panel.
void DrawLine(Gdiplus::Graphics& graphics, const std::wstring& text, const Gdiplus::Font& font,
              const Gdiplus::Color& colour, const Gdiplus::RectF& band)
{
    Gdiplus::StringFormat format;
    format.SetAlignment(Gdiplus::StringAlignmentCenter);
    format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    const Gdiplus::SolidBrush brush(colour);
    graphics.DrawString(text.c_str(), static_cast<INT>(text.size()), &font, band, &format, &brush);
}

// A one-pixel line (at 100 %) just inside `box`, `inset` pixels from its edges.
void DrawFrame(Gdiplus::Graphics& graphics, const Gdiplus::RectF& box, int inset, DisplayScale scale)
{
    const Gdiplus::Pen line(brass, scale.Factor());
    const auto in = static_cast<Gdiplus::REAL>(inset);
    // The minus one keeps the right and bottom strokes on the box's last pixel column and row
    // rather than one past them.
    graphics.DrawRectangle(&line, box.X + in, box.Y + in, box.Width - 2 * in - 1, box.Height - 2 * in - 1);
}

void DrawButton(Gdiplus::Graphics& graphics, const RECT& r, const Gdiplus::Font& font, DisplayScale scale)
{
    const Gdiplus::RectF box = ToRectF(r);
    const Gdiplus::LinearGradientBrush fill(box, buttonTop, buttonBottom, Gdiplus::LinearGradientModeVertical);
    graphics.FillRectangle(&fill, box);
    DrawFrame(graphics, box, 0, scale);
    DrawLine(graphics, g_profile.offlineRetryText, font, parchment, box);
}
} // namespace

BOOL COfflineView::Create(CWnd& parent, std::function<void()> retry)
{
    m_retry = std::move(retry);
    RECT area{};
    parent.GetClientRect(&area);
    // Without WS_VISIBLE the view starts hidden, sized to the parent's client area as it is at
    // this moment.
    return CreateEx(0, nullptr, nullptr, WS_CHILD | WS_CLIPSIBLINGS, area, &parent, 0);
}

void COfflineView::SetLines(const std::wstring& host, const std::wstring& nextTry)
{
    m_host = host;
    m_nextTry = nextTry;
    // Lines may be set before Create; the first paint then shows them.
    if (m_hWnd != nullptr) {
        ::InvalidateRect(m_hWnd, nullptr, FALSE);
    }
}

RECT COfflineView::RetryButtonRect() const
{
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    const DisplayScale scale = ScaleOfWindow(m_hWnd);
    const RECT panel = PanelRect(SIZE{client.right, client.bottom}, scale);
    const SIZE button = scale.Px(buttonSize);
    const int left = (panel.left + panel.right - button.cx) / 2;
    // Centred horizontally, 20 scaled pixels above the panel's bottom; at 100 % with the panel's
    // top at 100, the bottom is 320 and the button spans 266 to 300.
    const int top = panel.bottom - button.cy - scale.Px(20);
    return RECT{left, top, left + button.cx, top + button.cy};
}

void COfflineView::OnPaint()
{
    PAINTSTRUCT paint{};
    const HDC dc = ::BeginPaint(m_hWnd, &paint);
    RECT client{};
    GetClientRect(&client);
    // Drawn aside and copied at once, so a repaint never flickers through the background.
    MemoryDC canvas(dc);
    // Made compatible with the window DC rather than the memory DC, since a fresh memory DC's own
    // bitmap is monochrome.
    GdiObject<HBITMAP> bitmap(::CreateCompatibleBitmap(dc, client.right, client.bottom));
    // If either allocation fails nothing is drawn, and EndPaint still validates the region.
    if (canvas && bitmap) {
        SelectedObject selected(canvas.Get(), bitmap.Get());
        Draw(canvas.Get(), SIZE{client.right, client.bottom}, ScaleOfWindow(m_hWnd));
        ::BitBlt(dc, 0, 0, client.right, client.bottom, canvas.Get(), 0, 0, SRCCOPY);
    }
    ::EndPaint(m_hWnd, &paint);
}

void COfflineView::Draw(HDC dc, SIZE size, DisplayScale scale) const
{
    Gdiplus::Graphics graphics(dc);
    graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAliasGridFit);
    const Gdiplus::RectF all(0, 0, static_cast<Gdiplus::REAL>(size.cx), static_cast<Gdiplus::REAL>(size.cy));
    const Gdiplus::LinearGradientBrush wood(all, woodTop, woodBottom, Gdiplus::LinearGradientModeVertical);
    graphics.FillRectangle(&wood, all);

    const Gdiplus::RectF box = ToRectF(PanelRect(size, scale));
    DrawFrame(graphics, box, 0, scale);
    // The second brass frame, 4 scaled pixels inside the first, makes a double border.
    DrawFrame(graphics, box, scale.Px(4), scale);

    const Gdiplus::FontFamily face(g_profile.viewFontFace.c_str());
    const Gdiplus::FontFamily* family = face.IsAvailable() ? &face : Gdiplus::FontFamily::GenericSansSerif();
    const Gdiplus::Font title = ViewFont(family, 14, Gdiplus::FontStyleBold, scale);
    const Gdiplus::Font text = ViewFont(family, 10, Gdiplus::FontStyleRegular, scale);
    // A band is given by its top and height in 100 % pixels from the panel's top, with 16 scaled
    // pixels clear at each side; at 100 %, band(96, 22) is 22 pixels high and starts 96 below the
    // panel's top.
    const auto band = [&](int top, int height) {
        const auto margin = static_cast<Gdiplus::REAL>(scale.Px(16));
        return Gdiplus::RectF(box.X + margin, box.Y + static_cast<Gdiplus::REAL>(scale.Px(top)), box.Width - 2 * margin,
                              static_cast<Gdiplus::REAL>(scale.Px(height)));
    };
    DrawLine(graphics, g_profile.offlineTitleText, title, parchment, band(18, 32));
    DrawLine(graphics, g_profile.offlineHintText, text, faded, band(52, 40));
    DrawLine(graphics, g_profile.offlineServerText + m_host, text, parchment, band(96, 22));
    DrawLine(graphics, m_nextTry, text, faded, band(120, 22));
    // RetryButtonRect reads the window's own client size and scale, not Draw's arguments.
    DrawButton(graphics, RetryButtonRect(), text, scale);
}

void COfflineView::OnLButtonDown(UINT, POINT)
{
    ::SetFocus(m_hWnd); // Enter and Space retry from here on
    Default();
}

void COfflineView::OnLButtonUp(UINT, POINT p)
{
    const RECT button = RetryButtonRect();
    // Only the release point is tested, so a press elsewhere that ends on the button retries too.
    if (::PtInRect(&button, p) && m_retry) {
        m_retry();
    }
    Default();
}

LRESULT COfflineView::OnKeyDown(WPARAM key, LPARAM)
{
    // OnGetDlgCode's DLGC_WANTALLKEYS keeps a parent dialog from taking Enter for itself, so the
    // key arrives here.
    if ((key == VK_RETURN || key == VK_SPACE) && m_retry) {
        m_retry();
        return 0;
    }
    return Default();
}
