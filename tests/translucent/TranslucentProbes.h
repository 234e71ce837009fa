// A translucent dialog on template 102 with image controls on its buttons 1000..1005 and label
// 1011, that counts render requests and presentations, and keeps the surface as last presented
// and the rectangle presented each time; pictures built in memory for it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "translucent/StandardDialog.h"
#include "translucent/TranslucentButton.h"
#include "translucent/TranslucentDialog.h"
#include "translucent/TranslucentStatic.h"

namespace translucenttest {

// An opaque colour that no skin picture and no blend of one over black produces by chance.
constexpr Gdiplus::ARGB gray = 0xFF808080;

// A picture of one colour (0xAARRGGBB, straight alpha).
SkinImage SolidImage(int width, int height, Gdiplus::ARGB colour);
// State pictures of one size; a colour of 0 leaves its slot empty.
StateImages SolidStateImages(int width, int height, const std::array<Gdiplus::ARGB, StateCount>& colours);

// A picture as a backdrop, shown as it is; counts the parts drawn from it.
class PictureBackdrop : public Backdrop {
public:
    PictureBackdrop(std::shared_ptr<Gdiplus::Bitmap> picture, int& drawn);
    SIZE Size() const override;
    bool Draw(PremultipliedSurface& surface, const RECT& area) const override;

private:
    std::shared_ptr<Gdiplus::Bitmap> m_picture;
    int& m_drawn;
};

// The colour the surface holds for a straight-alpha colour drawn onto transparent black.
std::uint32_t Premultiplied(Gdiplus::ARGB colour);
// Channels differ by at most `tolerance`.
bool Near(std::uint32_t a, std::uint32_t b, int tolerance = 1);

struct Snapshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // top-down rows
    std::uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
    std::uint32_t At(POINT p) const { return At(p.x, p.y); }
};

class ProbeButton : public CTranslucentButton {
public:
    using CTranslucentButton::m_checked;
    using CTranslucentButton::m_currentImage;
    using CTranslucentButton::m_disabled;
    using CTranslucentButton::m_hover;
    using CTranslucentButton::m_pressed;
    using CTranslucentButton::m_stateImages;
    using CTranslucentButton::m_tracking;
};

class ProbeStatic : public CTranslucentStatic {
public:
    using CTranslucentStatic::m_currentImage;
};

class ProbeDialog : public CTranslucentDialog {
public:
    // `background` is shown as it is at every scale, and every part drawn from it is counted in
    // backdropParts. The dialog is made for the system's scale.
    explicit ProbeDialog(SkinImage background, bool withCompanion = false);
    using Picture = std::shared_ptr<Gdiplus::Bitmap>;
    // The backdrop `background` gives for each scale, first for `scale`.
    ProbeDialog(const std::function<Picture(DisplayScale)>& background, DisplayScale scale,
                bool withCompanion = false);
    ~ProbeDialog() override;

    bool Create() { return CTranslucentDialog::Create(m_nIDTemplate); }
    void RequestRender(CTranslucentWnd* source) override;
    CStandardDialog* Companion() const { return m_companion.get(); }
    // Centre of control `control` in the dialog's client coordinates.
    POINT CentreOf(const CWnd& control) const;

    std::array<ProbeButton, 6> buttons;  // controls 1000..1005
    ProbeStatic label;                   // control 1011
    std::function<void(HWND)> beforeAttach;  // runs on the dialog window before data exchange
    std::function<void(ProbeDialog&)> setUp; // runs as CreateChildWidgets
    std::function<void(bool)> viewChanged;   // runs as OnViewChanged
    int requests = 0;
    int backdropParts = 0;
    int compositions = 0;        // presentations, whole or in part
    int compositionsBeforeCompanion = -1; // as the companion was asked for
    std::vector<RECT> presented; // client coordinates, one per presentation
    Snapshot last;
    std::vector<UINT> clicks; // ids of BN_CLICKED commands, in order

    using CTranslucentDialog::m_layeredWindows;
    using CTranslucentDialog::m_renderSuspended;

protected:
    std::unique_ptr<CStandardDialog> CreateCompanionDialog() override;
    void CreateChildWidgets() override;
    void OnScaleChanged(DisplayScale) override {}
    void DoDataExchange(CDataExchange* dx) override;
    void OnSurfacePresented(const PremultipliedSurface& surface, const RECT& area) override;
    void OnViewChanged(bool inView) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    bool m_withCompanion;
};

} // namespace translucenttest
