// A frameless dialog whose whole look is one picture with per-pixel alpha. It never paints
// through the paint cycle: it composes its background and its image controls into one surface,
// kept for the dialog's life, and hands that surface to the window system as the window's content.
// A control's change redraws and presents only the control's rectangle; while the window is
// hidden or minimized nothing is drawn or presented, and it is shown again with its current look.
// The background is a backdrop composed a part at a time: the first composition draws all of it,
// and later only what lies under a control that is drawn again.
// Real child windows would never be seen, so the ones that must be seen live in a colour-keyed
// companion dialog that this dialog makes, owns and keeps laid over its client area.
// Everything is drawn at the display scale of the window's monitor, or at the largest scale below
// it at which the window fits the monitor's work area: its size comes from its pictures, and
// larger it would run off the screen. When the scale changes (the window moved to a monitor of
// another scale), the backdrop is composed anew for it, the subclass gives its controls their
// pictures and places at it, and the window takes the place the system suggests.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "framework/Dialog.h"
#include "framework/DisplayScale.h"
#include "translucent/Backdrop.h"
#include "translucent/LayeredWindowApi.h"
#include "translucent/PremultipliedSurface.h"
#include "translucent/RenderListener.h"
#include "translucent/SelectedSurface.h"

class CStandardDialog;
class CTranslucentWnd;

class CTranslucentDialog : public CDialog, public IRenderListener {
public:
    // The window is made later by Create with the same template and no parent, for a monitor at
    // `scale`; where it comes up on a monitor of another scale, or would not fit there, it takes
    // the scale to draw at there.
    CTranslucentDialog(UINT templateId, BackdropSource background, DisplayScale scale);
    ~CTranslucentDialog() override;

    // Makes the window, which a visible template shows with its first frame, and only then the
    // companion: the player sees the window without waiting for the companion's controls (a
    // browser control is slow to make), which are hidden at first anyway.
    BOOL Create(UINT templateId, CWnd* parent = nullptr);

    // Draws `child` over the background after every child added before it.
    void AddRenderChild(CTranslucentWnd* child);
    // Redraws the source's rectangle (the whole surface when a child has moved since the last
    // composition) and presents it, once the window can be seen; while m_renderSuspended is set
    // the change waits for the next request.
    void RequestRender(CTranslucentWnd* source) override;
    // Composes the background and the drawn children from scratch, and presents the whole surface
    // at the window's current top-left as the window's complete look, at once or, while the
    // window cannot be seen, when it is shown.
    void ComposeAndPresent();

    BOOL OnInitDialog() override;
    // The scale everything is drawn at: that of the window's monitor, or less where it would not fit.
    DisplayScale Scale() const { return m_scale; }

protected:
    // A companion whose window is not made yet (its template and parent already given), or
    // null for none.
    virtual std::unique_ptr<CStandardDialog> CreateCompanionDialog() = 0;
    // Gives every image control its pictures, registers it with AddRenderChild and places it, at
    // Scale().
    virtual void CreateChildWidgets() = 0;
    // The window is now drawn at `scale`, its backdrop already composed for it: every image
    // control takes its pictures and place at that scale, and the companion its layout.
    virtual void OnScaleChanged(DisplayScale scale) = 0;
    // Sees the surface right after `presented` (client coordinates) was presented from it. The
    // screen cannot show alpha exactly (without compositing it blends over black); this can.
    virtual void OnSurfacePresented(const PremultipliedSurface&, const RECT& /*presented*/) {}
    // Called when the window goes out of view (hidden or minimized) and when it comes back, then
    // before its current look is presented: render requests made here are part of that look.
    virtual void OnViewChanged(bool /*inView*/) {}
    // Shown and not minimized.
    bool CanBeSeen() const;

    int OnCreate(LPCREATESTRUCTW cs);
    BOOL OnEraseBkgnd(HDC dc);
    void OnMove(int x, int y);
    void OnSize(UINT type, int cx, int cy);
    void OnLButtonDown(UINT flags, POINT point);
    LRESULT OnWindowPosChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnDpiChanged(WPARAM wParam, LPARAM lParam);

    std::unique_ptr<CStandardDialog> m_companion;
    BLENDFUNCTION m_blend{};
    std::unique_ptr<Backdrop> m_background; // composed by m_source for m_scale
    bool m_dragAnywhere = true;
    bool m_centerOnCreate = true;
    bool m_renderSuspended = false;
    std::vector<CTranslucentWnd*> m_renderList; // drawing order; the subclass owns the children
    const LayeredWindowApi* m_layeredWindows = &LayeredWindows(); // the presentation calls used

    DECLARE_MESSAGE_MAP()

private:
    // Makes the companion and lays it over the client area.
    void CreateCompanion();
    RECT ChildRect(const CTranslucentWnd& child) const;
    bool ChildrenMoved() const;
    // Redraws and presents what has changed since the last presentation.
    void PresentChanges();
    // Makes the kept surface the pure background again and draws every child on it; false when
    // the surface could not be made.
    bool ComposeAll();
    // Draws `area` of the backdrop into the kept surface, as far as it lies inside; false when
    // the backdrop could not be composed.
    bool DrawBackdrop(const RECT& area);
    // Redraws `area` of the kept surface: the background, then every drawn child that reaches
    // into it, the area first grown to hold each such child whole. Returns the grown area.
    RECT Redraw(RECT area);
    // Presents `area` of the kept surface, or the whole surface at the window's top-left for null.
    void Present(const RECT* area);
    // Draws at `scale` from now on: the backdrop composed for it, the window's size, and the
    // drawn controls' text; the next presentation composes everything anew.
    void TakeScale(DisplayScale scale);
    // The scale to draw at on a monitor of scale `monitor` with the work area `work`: its own,
    // unless the window would not fit the work area there (FittingScale).
    DisplayScale ScaleToDrawAt(DisplayScale monitor, const RECT& work) const;

    BackdropSource m_source;
    DisplayScale m_scale;
    SIZE m_size;                               // the background's, the window's and the surface's
    std::optional<SelectedSurface> m_composed; // made by the first composition
    std::vector<RECT> m_composedRects;         // each child's rectangle at the last composition
    RECT m_changed{};                          // redrawn on the next presentation
    bool m_composeAll = false;                 // the next presentation composes from scratch
    bool m_presentAll = false;                 // the next presentation presents the whole surface
    bool m_seen = false;                       // in view (visible, not minimized), as last found
};
