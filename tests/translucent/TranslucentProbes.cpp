/*
 * Code behind the probe dialog and the pictures the tests use. It makes solid pictures in memory,
 * a backdrop that copies its picture and counts each part drawn, and helpers that premultiply
 * colours and compare pixels within a tolerance. ProbeDialog forwards to CTranslucentDialog while
 * recording render requests, presented rectangles and a full copy of each presented surface. The
 * base class gets a backdrop factory for each scale and calls the setUp, beforeAttach and
 * viewChanged hooks at its own points.
 */
#include "TranslucentProbes.h"

#include <cstdlib>
#include <utility>

#include "resource.h"

namespace translucenttest {

SkinImage SolidImage(int width, int height, Gdiplus::ARGB colour)
{
    SkinImage image = NewTransparentImage(width, height);
    // Clear writes the colour, alpha included, into every pixel.
    Gdiplus::Graphics(image.get()).Clear(Gdiplus::Color(colour));
    return image;
}

StateImages SolidStateImages(int width, int height, const std::array<Gdiplus::ARGB, StateCount>& colours)
{
    StateImages images;
    for (size_t slot = 0; slot < colours.size(); ++slot) {
        // A zero colour leaves that slot default-constructed, so the state has no picture.
        if (colours[slot] != 0) {
            images[slot] = SolidImage(width, height, colours[slot]);
        }
    }
    return images;
}

PictureBackdrop::PictureBackdrop(std::shared_ptr<Gdiplus::Bitmap> picture, int& drawn)
    : m_picture(std::move(picture)), m_drawn(drawn)
{
}

SIZE PictureBackdrop::Size() const
{
    return SIZE{static_cast<LONG>(m_picture->GetWidth()), static_cast<LONG>(m_picture->GetHeight())};
}

bool PictureBackdrop::Draw(PremultipliedSurface& surface, const RECT& area) const
{
    // The count rises even when the copy fails.
    ++m_drawn;
    return surface.CopyPicture(*m_picture, POINT{0, 0}, area);
}

std::uint32_t Premultiplied(Gdiplus::ARGB colour)
{
    const std::uint32_t alpha = colour >> 24;
    std::uint32_t result = alpha << 24;
    for (int shift : {16, 8, 0}) {
        const std::uint32_t channel = (colour >> shift) & 0xFF;
        // This rounds to nearest. For 0x80FF0000, red gives (255*128+127)/255 = 128, so the result
        // is 0x80800000.
        result |= ((channel * alpha + 127) / 255) << shift;
    }
    return result;
}

bool Near(std::uint32_t a, std::uint32_t b, int tolerance)
{
    // Alpha is compared like the colour channels.
    for (int shift : {24, 16, 8, 0}) {
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > tolerance) {
            return false;
        }
    }
    return true;
}

// The picture is captured once, so every scale gets this same bitmap.
ProbeDialog::ProbeDialog(SkinImage background, bool withCompanion)
    : ProbeDialog([picture = Picture(std::move(background))](DisplayScale) { return picture; }, SystemScale(),
                  withCompanion)
{
}

// The factory writes its counts into this dialog's backdropParts through the reference
// PictureBackdrop keeps.
ProbeDialog::ProbeDialog(const std::function<Picture(DisplayScale)>& background, DisplayScale scale,
                         bool withCompanion)
    : CTranslucentDialog(
          IDD_LOGIN,
          [this, background](DisplayScale at) { return std::make_unique<PictureBackdrop>(background(at), backdropParts); },
          scale),
      m_withCompanion(withCompanion)
{
}

ProbeDialog::~ProbeDialog()
{
    // The controls are members: their windows go with the dialog's, while it still exists.
    DestroyWindow();
}

void ProbeDialog::RequestRender(CTranslucentWnd* source)
{
    ++requests;
    CTranslucentDialog::RequestRender(source);
}

POINT ProbeDialog::CentreOf(const CWnd& control) const
{
    RECT rect{};
    control.GetWindowRect(&rect);
    ScreenToClient(&rect);
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

std::unique_ptr<CStandardDialog> ProbeDialog::CreateCompanionDialog()
{
    // This records the count at the moment of the request, even when no companion is made.
    compositionsBeforeCompanion = compositions;
    return m_withCompanion ? std::make_unique<CStandardDialog>(IDD_COMPANION, this) : nullptr;
}

void ProbeDialog::CreateChildWidgets()
{
    if (setUp) {
        setUp(*this);
    }
}

void ProbeDialog::DoDataExchange(CDataExchange* dx)
{
    if (beforeAttach) {
        beforeAttach(m_hWnd);
    }
    // The order of the ids gives each index of buttons its control.
    const int ids[] = {IDC_HOME_BUTTON, IDC_PAYMENT_BUTTON, IDC_FORUM_BUTTON,
                       IDC_SUPPORT_BUTTON, IDC_CLOSE_BUTTON, IDC_MINIMIZE_BUTTON};
    for (size_t i = 0; i < buttons.size(); ++i) {
        DDX_Control(dx, ids[i], buttons[i]);
    }
    DDX_Control(dx, IDC_LOADING_LABEL, label);
}

void ProbeDialog::OnSurfacePresented(const PremultipliedSurface& surface, const RECT& area)
{
    ++compositions;
    presented.push_back(area);
    last.width = surface.Width();
    last.height = surface.Height();
    // The copy is resized to the surface's full size on every presentation, whatever rectangle was
    // presented.
    last.pixels.resize(static_cast<size_t>(last.width * last.height));
    for (int y = 0; y < last.height; ++y) {
        for (int x = 0; x < last.width; ++x) {
            last.pixels[static_cast<size_t>(y * last.width + x)] = surface.PixelAt(x, y);
        }
    }
}

void ProbeDialog::OnViewChanged(bool inView)
{
    if (viewChanged) {
        viewChanged(inView);
    }
}

BOOL ProbeDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A nonzero lParam means a control sent the click, not a menu or an accelerator.
    if (HIWORD(wParam) == BN_CLICKED && lParam != 0) {
        clicks.push_back(LOWORD(wParam));
    }
    return CTranslucentDialog::OnCommand(wParam, lParam);
}

} // namespace translucenttest
