#include "translucent/TranslucentDialog.h"

#include <algorithm>

#include "translucent/CentredOrigin.h"
#include "translucent/FittingScale.h"
#include "translucent/StandardDialog.h"
#include "translucent/TranslucentWnd.h"

namespace {
// The work area of `monitor`, or the primary monitor's where the system gives none.
RECT WorkAreaOf(HMONITOR monitor)
{
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (!::GetMonitorInfoW(monitor, &info)) {
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &info.rcWork, 0);
    }
    return info.rcWork;
}

// A window edge at `start`, `length` long, moved as little as it takes to lie within `low` to
// `high`; a window longer than that starts at `low`.
LONG KeptInside(LONG start, LONG low, LONG high, LONG length)
{
    return std::max(low, std::min(start, high - length));
}

bool Overlap(const RECT& a, const RECT& b)
{
    RECT common{};
    return ::IntersectRect(&common, &a, &b) != FALSE;
}
} // namespace

BEGIN_MESSAGE_MAP(CTranslucentDialog, CDialog)
    ON_WM_CREATE()
    ON_WM_ERASEBKGND()
    ON_WM_MOVE()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_MESSAGE(WM_WINDOWPOSCHANGED, OnWindowPosChanged)
    ON_MESSAGE(WM_DPICHANGED, OnDpiChanged)
END_MESSAGE_MAP()

CTranslucentDialog::CTranslucentDialog(UINT templateId, BackdropSource background, DisplayScale scale)
    : CDialog(templateId, nullptr), m_background(background(scale)), m_source(std::move(background)),
      m_scale(scale), m_size(m_background->Size())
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
    child->SetScale(m_scale);
    m_renderList.push_back(child);
}

void CTranslucentDialog::RequestRender(CTranslucentWnd* source)
{
    const RECT rect = ChildRect(*source);
    ::UnionRect(&m_changed, &m_changed, &rect);
    if (!m_renderSuspended && CanBeSeen()) {
        PresentChanges();
    }
}

BOOL CTranslucentDialog::Create(UINT templateId, CWnd* parent)
{
    if (!CDialog::Create(templateId, parent)) {
        return FALSE;
    }
    CreateCompanion();
    return TRUE;
}

void CTranslucentDialog::CreateCompanion()
{
    m_companion = CreateCompanionDialog();
    if (!m_companion) {
        return;
    }
    m_companion->Create(m_companion->m_nIDTemplate, m_companion->m_pParentWnd);
    RECT client{};
    GetClientRect(&client);
    ClientToScreen(&client);
    m_companion->SetWindowPos(nullptr, client.left, client.top, client.right - client.left,
                              client.bottom - client.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CTranslucentDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    KeepDialogSizesOnScaleChange(m_hWnd);
    m_blend = BLENDFUNCTION{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    // Made for the system's scale, the window can come up on a monitor of another (the primary
    // monitor's scale changed since the player signed in): no scale change will ever say so.
    const DisplayScale onMonitor =
        ScaleToDrawAt(ScaleOfWindow(m_hWnd), WorkAreaOf(::MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTONEAREST)));
    if (!(onMonitor == m_scale)) {
        RECT old{};
        GetWindowRect(&old);
        TakeScale(onMonitor);
        // Around the same centre.
        SetWindowPos(nullptr, (old.left + old.right - m_size.cx) / 2, (old.top + old.bottom - m_size.cy) / 2,
                     m_size.cx, m_size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    CreateChildWidgets();
    ComposeAndPresent();
    return TRUE;
}

void CTranslucentDialog::ComposeAndPresent()
{
    ModifyStyleEx(0, WS_EX_LAYERED);
    m_composeAll = true;
    if (CanBeSeen()) {
        PresentChanges();
    }
}

RECT CTranslucentDialog::ChildRect(const CTranslucentWnd& child) const
{
    RECT rect{};
    child.GetWindowRect(&rect);
    ScreenToClient(&rect);
    return rect;
}

bool CTranslucentDialog::ChildrenMoved() const
{
    if (m_composedRects.size() != m_renderList.size()) {
        return true;
    }
    for (size_t i = 0; i < m_renderList.size(); ++i) {
        const RECT now = ChildRect(*m_renderList[i]);
        if (!::EqualRect(&now, &m_composedRects[i])) {
            return true;
        }
    }
    return false;
}

bool CTranslucentDialog::CanBeSeen() const { return IsWindowVisible() && !::IsIconic(m_hWnd); }

void CTranslucentDialog::PresentChanges()
{
    if (m_composeAll || !m_composed || ChildrenMoved()) {
        if (!ComposeAll()) {
            return; // the window keeps its previous look
        }
        m_composeAll = false;
        m_presentAll = true;
        m_changed = RECT{};
    }
    RECT area{};
    if (!::IsRectEmpty(&m_changed)) {
        area = Redraw(m_changed);
    }
    if (m_presentAll) {
        Present(nullptr);
    } else if (!::IsRectEmpty(&area)) {
        Present(&area);
    }
    m_changed = RECT{};
    m_presentAll = false;
}

bool CTranslucentDialog::ComposeAll()
{
    if (!m_composed) {
        m_composed.emplace(m_size.cx, m_size.cy);
        if (!*m_composed || !DrawBackdrop(RECT{0, 0, m_size.cx, m_size.cy})) {
            m_composed.reset();
            return false;
        }
    } else {
        // Away from the children's last places the surface still shows the backdrop alone.
        for (const RECT& old : m_composedRects) {
            DrawBackdrop(old);
        }
    }
    m_composedRects.clear();
    for (const CTranslucentWnd* child : m_renderList) {
        m_composedRects.push_back(ChildRect(*child));
    }
    Gdiplus::Graphics graphics(m_composed->Dc());
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeNone);
    for (CTranslucentWnd* child : m_renderList) {
        if (child->IsDrawn()) {
            child->DrawTo(graphics);
        }
    }
    return true;
}

RECT CTranslucentDialog::Redraw(RECT area)
{
    // A child that reaches into the area is drawn whole, so the area grows to hold it, and with
    // it every child the grown area reaches. Where no drawn child lies the surface already shows
    // the background; under the children it is drawn again.
    std::vector<size_t> reached;
    for (bool grown = true; grown;) {
        grown = false;
        reached.clear();
        for (size_t i = 0; i < m_renderList.size(); ++i) {
            if (!m_renderList[i]->IsDrawn() || !Overlap(area, m_composedRects[i])) {
                continue;
            }
            reached.push_back(i);
            RECT grownArea{};
            ::UnionRect(&grownArea, &area, &m_composedRects[i]);
            grown = grown || !::EqualRect(&grownArea, &area);
            area = grownArea;
        }
    }
    for (size_t i : reached) {
        DrawBackdrop(m_composedRects[i]);
    }
    Gdiplus::Graphics graphics(m_composed->Dc());
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeNone);
    for (size_t i : reached) {
        m_renderList[i]->DrawTo(graphics);
    }
    const RECT bounds{0, 0, m_size.cx, m_size.cy};
    ::IntersectRect(&area, &area, &bounds);
    return area;
}

void CTranslucentDialog::TakeScale(DisplayScale scale)
{
    m_scale = scale;
    m_background = m_source(scale);
    m_size = m_background->Size();
    m_composed.reset(); // a surface of the old size
    m_composedRects.clear();
    m_changed = RECT{};
    m_composeAll = true;
    for (CTranslucentWnd* child : m_renderList) {
        child->SetScale(scale);
    }
}

DisplayScale CTranslucentDialog::ScaleToDrawAt(DisplayScale monitor, const RECT& work) const
{
    const SIZE at100{::MulDiv(m_size.cx, kBaseDpi, m_scale.dpi), ::MulDiv(m_size.cy, kBaseDpi, m_scale.dpi)};
    return FittingScale(monitor, at100, SIZE{work.right - work.left, work.bottom - work.top});
}

// The suggested place keeps the window on the monitor it moved to (under the pointer, in a drag);
// the size is the one the pictures of the new scale give.
LRESULT CTranslucentDialog::OnDpiChanged(WPARAM wParam, LPARAM lParam)
{
    const DisplayScale scale = ScaleOfDpiChange(wParam);
    if (!IsDisplayScale(scale)) {
        return 0;
    }
    const RECT suggested = SuggestedRectOfDpiChange(lParam);
    const RECT work = WorkAreaOf(::MonitorFromRect(&suggested, MONITOR_DEFAULTTONEAREST));
    TakeScale(ScaleToDrawAt(scale, work));
    const bool suspended = std::exchange(m_renderSuspended, true); // nothing is presented ...
    OnScaleChanged(m_scale);
    m_renderSuspended = suspended; // ... before the window has its new place
    // The system suggests a place for the size it expects; the window may be smaller, fitted to the
    // work area, and then moves only as far as it takes to lie within it.
    const POINT at{KeptInside(suggested.left, work.left, work.right, m_size.cx),
                   KeptInside(suggested.top, work.top, work.bottom, m_size.cy)};
    SetWindowPos(nullptr, at.x, at.y, m_size.cx, m_size.cy, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    if (CanBeSeen()) {
        PresentChanges();
    }
    return 0;
}

bool CTranslucentDialog::DrawBackdrop(const RECT& area)
{
    const RECT bounds{0, 0, m_size.cx, m_size.cy};
    RECT inside{};
    if (!::IntersectRect(&inside, &area, &bounds)) {
        return true;
    }
    return m_background->Draw(m_composed->Surface(), inside);
}

void CTranslucentDialog::Present(const RECT* area)
{
    const PremultipliedSurface& surface = m_composed->Surface();
    SIZE size{surface.Width(), surface.Height()};
    POINT source{0, 0};
    RECT presented{0, 0, size.cx, size.cy};
    const UPDATELAYEREDWINDOWINFO dirty{sizeof(dirty), nullptr, nullptr, &size, m_composed->Dc(), &source, 0,
                                        &m_blend, ULW_ALPHA, area};
    if (area != nullptr && m_layeredWindows->updateLayeredWindowIndirect != nullptr &&
        m_layeredWindows->updateLayeredWindowIndirect(m_hWnd, &dirty)) {
        presented = *area;
    } else if (m_layeredWindows->updateLayeredWindow != nullptr) {
        RECT window{};
        GetWindowRect(&window);
        POINT destination{window.left, window.top};
        m_layeredWindows->updateLayeredWindow(m_hWnd, nullptr, &destination, &size, m_composed->Dc(), &source, 0,
                                              &m_blend, ULW_ALPHA);
    }
    OnSurfacePresented(surface, presented);
}

int CTranslucentDialog::OnCreate(LPCREATESTRUCTW cs)
{
    const SIZE size = m_size;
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

// Shown or restored, the window shows its current look at once: what changed while it could not
// be seen is drawn now, and the whole surface is presented again, since wine puts what a hidden
// window was given on the screen only once the thread next handles the window system's events.
LRESULT CTranslucentDialog::OnWindowPosChanged(WPARAM, LPARAM)
{
    const LRESULT result = Default();
    const bool seen = CanBeSeen();
    if (seen == m_seen) {
        return result;
    }
    m_seen = seen;
    if (!seen) {
        OnViewChanged(false);
        return result;
    }
    const bool suspended = std::exchange(m_renderSuspended, true); // the catching up waits ...
    OnViewChanged(true);
    m_renderSuspended = suspended; // ... for the one presentation below
    if (m_composed || m_composeAll) {
        m_presentAll = true;
        PresentChanges();
    }
    return result;
}
