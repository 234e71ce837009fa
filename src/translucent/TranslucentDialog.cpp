#include "translucent/TranslucentDialog.h"

#include "framework/GdiObject.h"
#include "translucent/CentredOrigin.h"
#include "translucent/LayeredWindowApi.h"
#include "translucent/StandardDialog.h"
#include "translucent/TranslucentWnd.h"

namespace {
// The surface holds premultiplied pixels; a background kept in the same form is drawn without a
// conversion on every composition.
SkinImage Premultiplied(SkinImage image)
{
    const UINT width = image->GetWidth();
    const UINT height = image->GetHeight();
    if (width == 0 || height == 0) {
        return image;
    }
    SkinImage converted(image->Clone(0, 0, static_cast<INT>(width), static_cast<INT>(height), PixelFormat32bppPARGB));
    return converted && converted->GetLastStatus() == Gdiplus::Ok ? std::move(converted) : std::move(image);
}
} // namespace

BEGIN_MESSAGE_MAP(CTranslucentDialog, CDialog)
    ON_WM_CREATE()
    ON_WM_ERASEBKGND()
    ON_WM_MOVE()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CTranslucentDialog::CTranslucentDialog(UINT templateId, SkinImage background)
    : CDialog(templateId, nullptr), m_background(Premultiplied(std::move(background)))
{
}

CTranslucentDialog::~CTranslucentDialog()
{
    // The companion goes first, through reset, so that anything its window's destruction sends
    // to ours already finds no companion.
    m_companion.reset();
}

void CTranslucentDialog::AddRenderChild(CTranslucentWnd* child)
{
    child->SetRenderListener(this);
    m_renderList.push_back(child);
}

void CTranslucentDialog::RequestRender(CTranslucentWnd*)
{
    if (!m_renderSuspended) {
        ComposeAndPresent();
    }
}

BOOL CTranslucentDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_blend = BLENDFUNCTION{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    CreateChildWidgets();
    ComposeAndPresent();
    return TRUE;
}

SIZE CTranslucentDialog::BackgroundSize() const
{
    return SIZE{static_cast<LONG>(m_background->GetWidth()), static_cast<LONG>(m_background->GetHeight())};
}

void CTranslucentDialog::ComposeAndPresent()
{
    const SIZE size = BackgroundSize();
    ModifyStyleEx(0, WS_EX_LAYERED);
    WindowDC windowDc(m_hWnd);
    MemoryDC surfaceDc(windowDc.Get());
    RECT windowRect{};
    GetWindowRect(&windowRect);
    PremultipliedSurface surface(size.cx, size.cy);
    if (!surface) {
        return; // the window keeps its previous look
    }
    SelectedObject selected(surfaceDc.Get(), surface.Handle());
    DrawSurface(surfaceDc.Get(), size);
    Present(windowDc.Get(), surfaceDc.Get(), POINT{windowRect.left, windowRect.top}, size);
    OnSurfacePresented(surface);
}

void CTranslucentDialog::DrawSurface(HDC surfaceDc, SIZE size)
{
    Gdiplus::Graphics graphics(surfaceDc);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeNone);
    // The background lands 1:1 on a cleared surface: a plain copy gives the same pixels as
    // blending and resampling would, at a fraction of the cost.
    graphics.SetCompositingMode(Gdiplus::CompositingModeSourceCopy);
    graphics.SetInterpolationMode(Gdiplus::InterpolationModeNearestNeighbor);
    graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
    graphics.DrawImage(m_background.get(), Gdiplus::Rect(0, 0, size.cx, size.cy));
    graphics.SetCompositingMode(Gdiplus::CompositingModeSourceOver);
    graphics.SetInterpolationMode(Gdiplus::InterpolationModeDefault);
    graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeDefault);
    for (CTranslucentWnd* child : m_renderList) {
        if (child->IsDrawn()) {
            child->DrawTo(graphics);
        }
    }
}

void CTranslucentDialog::Present(HDC windowDc, HDC surfaceDc, POINT destination, SIZE size)
{
    if (auto update = LayeredWindows().updateLayeredWindow) {
        POINT source{0, 0};
        update(m_hWnd, windowDc, &destination, &size, surfaceDc, &source, 0, &m_blend, ULW_ALPHA);
    }
}

int CTranslucentDialog::OnCreate(LPCREATESTRUCTW cs)
{
    const SIZE size = BackgroundSize();
    POINT origin{cs->x, cs->y};
    if (m_centerOnCreate) {
        // Centred by the size the template's framed window would have, although the final
        // window has no frame: it sits left of and above the exact centre.
        RECT framed{0, 0, size.cx, size.cy};
        ::AdjustWindowRect(&framed, GetStyle(), FALSE);
        RECT work{};
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        origin = CentredOrigin(work, SIZE{framed.right - framed.left, framed.bottom - framed.top});
    }
    if (Default() == -1) {
        return -1;
    }
    m_companion = CreateCompanionDialog();
    if (m_companion) {
        m_companion->Create(m_companion->m_nIDTemplate, m_companion->m_pParentWnd);
    }
    // The modal frame goes with the caption: the surface is presented at the window's top-left
    // while children and companion are placed in client coordinates, so both must coincide.
    ModifyStyle(WS_CAPTION, WS_POPUP);
    ModifyStyleEx(WS_EX_DLGMODALFRAME, 0);
    MoveWindow(origin.x, origin.y, size.cx, size.cy, TRUE);
    return 0;
}

BOOL CTranslucentDialog::OnEraseBkgnd(HDC)
{
    return TRUE; // the composed surface is the whole look
}

void CTranslucentDialog::OnMove(int x, int y)
{
    Default();
    if (m_companion) {
        m_companion->SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
}

void CTranslucentDialog::OnSize(UINT, int cx, int cy)
{
    Default();
    if (m_companion) {
        m_companion->SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER);
    }
}

void CTranslucentDialog::OnLButtonDown(UINT, POINT)
{
    if (m_dragAnywhere) {
        // The system's move loop runs inside this call until the button is released.
        SendMessage(WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
    }
    Default();
}
