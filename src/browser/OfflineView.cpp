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

RECT PanelRect(SIZE area)
{
    const int width = std::min<int>(panelWidth, area.cx - 20);
    const int left = (area.cx - width) / 2;
    const int top = std::max<int>(0, (area.cy - panelHeight) / 2);
    return RECT{left, top, left + width, top + panelHeight};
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

void DrawButton(Gdiplus::Graphics& graphics, const RECT& r, const Gdiplus::Font& font)
{
    const Gdiplus::RectF box = ToRectF(r);
    const Gdiplus::LinearGradientBrush fill(box, buttonTop, buttonBottom, Gdiplus::LinearGradientModeVertical);
    graphics.FillRectangle(&fill, box);
    const Gdiplus::Pen edge(brass, 1.0f);
    graphics.DrawRectangle(&edge, box.X, box.Y, box.Width - 1, box.Height - 1);
    DrawLine(graphics, g_profile.offlineRetryText, font, parchment, box);
}
} // namespace

BOOL COfflineView::Create(CWnd& parent, std::function<void()> retry)
{
    m_retry = std::move(retry);
    RECT area{};
    parent.GetClientRect(&area);
    return CreateEx(0, nullptr, nullptr, WS_CHILD | WS_CLIPSIBLINGS, area, &parent, 0);
}

void COfflineView::SetLines(const std::wstring& host, const std::wstring& nextTry)
{
    m_host = host;
    m_nextTry = nextTry;
    if (m_hWnd != nullptr) {
        ::InvalidateRect(m_hWnd, nullptr, FALSE);
    }
}

RECT COfflineView::RetryButtonRect() const
{
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    const RECT panel = PanelRect(SIZE{client.right, client.bottom});
    const int left = (panel.left + panel.right - buttonSize.cx) / 2;
    const int top = panel.bottom - buttonSize.cy - 20;
    return RECT{left, top, left + buttonSize.cx, top + buttonSize.cy};
}

void COfflineView::OnPaint()
{
    PAINTSTRUCT paint{};
    const HDC dc = ::BeginPaint(m_hWnd, &paint);
    RECT client{};
    GetClientRect(&client);
    // Drawn aside and copied at once, so a repaint never flickers through the background.
    MemoryDC canvas(dc);
    GdiObject<HBITMAP> bitmap(::CreateCompatibleBitmap(dc, client.right, client.bottom));
    if (canvas && bitmap) {
        SelectedObject selected(canvas.Get(), bitmap.Get());
        Draw(canvas.Get(), SIZE{client.right, client.bottom});
        ::BitBlt(dc, 0, 0, client.right, client.bottom, canvas.Get(), 0, 0, SRCCOPY);
    }
    ::EndPaint(m_hWnd, &paint);
}

void COfflineView::Draw(HDC dc, SIZE size) const
{
    Gdiplus::Graphics graphics(dc);
    graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAliasGridFit);
    const Gdiplus::RectF all(0, 0, static_cast<Gdiplus::REAL>(size.cx), static_cast<Gdiplus::REAL>(size.cy));
    const Gdiplus::LinearGradientBrush wood(all, woodTop, woodBottom, Gdiplus::LinearGradientModeVertical);
    graphics.FillRectangle(&wood, all);

    const RECT panel = PanelRect(size);
    const Gdiplus::RectF box = ToRectF(panel);
    const Gdiplus::Pen line(brass, 1.0f);
    graphics.DrawRectangle(&line, box.X, box.Y, box.Width - 1, box.Height - 1);
    graphics.DrawRectangle(&line, box.X + 4, box.Y + 4, box.Width - 9, box.Height - 9);

    const Gdiplus::FontFamily face(g_profile.viewFontFace.c_str());
    const Gdiplus::FontFamily* family = face.IsAvailable() ? &face : Gdiplus::FontFamily::GenericSansSerif();
    const Gdiplus::Font title(family, 14, Gdiplus::FontStyleBold, Gdiplus::UnitPoint);
    const Gdiplus::Font text(family, 10, Gdiplus::FontStyleRegular, Gdiplus::UnitPoint);
    const auto band = [&](int top, int height) {
        return Gdiplus::RectF(box.X + 16, box.Y + static_cast<Gdiplus::REAL>(top), box.Width - 32,
                              static_cast<Gdiplus::REAL>(height));
    };
    DrawLine(graphics, g_profile.offlineTitleText, title, parchment, band(18, 32));
    DrawLine(graphics, g_profile.offlineHintText, text, faded, band(52, 40));
    DrawLine(graphics, g_profile.offlineServerText + m_host, text, parchment, band(96, 22));
    DrawLine(graphics, m_nextTry, text, faded, band(120, 22));
    DrawButton(graphics, RetryButtonRect(), text);
}

void COfflineView::OnLButtonDown(UINT, POINT)
{
    ::SetFocus(m_hWnd); // Enter and Space retry from here on
    Default();
}

void COfflineView::OnLButtonUp(UINT, POINT p)
{
    const RECT button = RetryButtonRect();
    if (::PtInRect(&button, p) && m_retry) {
        m_retry();
    }
    Default();
}

LRESULT COfflineView::OnKeyDown(WPARAM key, LPARAM)
{
    if ((key == VK_RETURN || key == VK_SPACE) && m_retry) {
        m_retry();
        return 0;
    }
    return Default();
}
