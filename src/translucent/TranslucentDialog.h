// A frameless dialog whose whole look is one picture with per-pixel alpha. It never paints
// through the paint cycle: whenever something changes it composes its background and its image
// controls into one surface and hands that to the window system as the window's content. Real
// child windows would never be seen, so the ones that must be seen live in a colour-keyed
// companion dialog that this dialog makes, owns and keeps laid over its client area.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "edition/SkinImages.h"
#include "framework/Dialog.h"
#include "translucent/PremultipliedSurface.h"
#include "translucent/RenderListener.h"

class CStandardDialog;
class CTranslucentWnd;

class CTranslucentDialog : public CDialog, public IRenderListener {
public:
    // The window is made later by CDialog::Create with the same template and no parent.
    CTranslucentDialog(UINT templateId, SkinImage background);
    ~CTranslucentDialog() override;

    // Draws `child` over the background after every child added before it.
    void AddRenderChild(CTranslucentWnd* child);
    void RequestRender(CTranslucentWnd* source) override;
    // Composes the background and the drawn children from scratch and presents the result at
    // the window's current top-left, as the window's complete look.
    void ComposeAndPresent();

    BOOL OnInitDialog() override;

protected:
    // A companion whose window is not made yet (its template and parent already given), or
    // null for none.
    virtual std::unique_ptr<CStandardDialog> CreateCompanionDialog() = 0;
    // Gives every image control its pictures, registers it with AddRenderChild and places it.
    virtual void CreateChildWidgets() = 0;
    // Sees every surface right after it was presented. The screen cannot show alpha exactly
    // (without compositing it blends over black); this can.
    virtual void OnSurfacePresented(const PremultipliedSurface&) {}

    int OnCreate(LPCREATESTRUCTW cs);
    BOOL OnEraseBkgnd(HDC dc);
    void OnMove(int x, int y);
    void OnSize(UINT type, int cx, int cy);
    void OnLButtonDown(UINT flags, POINT point);

    std::unique_ptr<CStandardDialog> m_companion;
    BLENDFUNCTION m_blend{};
    SkinImage m_background;
    bool m_dragAnywhere = true;
    bool m_centerOnCreate = true;
    bool m_renderSuspended = false;
    std::vector<CTranslucentWnd*> m_renderList; // drawing order; the subclass owns the children

    DECLARE_MESSAGE_MAP()

private:
    SIZE BackgroundSize() const;
    void DrawSurface(HDC surfaceDc, SIZE size);
    void Present(HDC windowDc, HDC surfaceDc, POINT destination, SIZE size);
};
