/*
 * Finds the display scale of the system or of one window, and turns off the dialog manager's
 * automatic resizing. Functions that older systems lack are looked up in user32 at run time. Each
 * caller falls back when a function is missing: a window's scale falls back to the system's, the
 * system's to the screen DC's, and that to 96.
 */
#include "framework/DisplayScale.h"

namespace {
// Functions newer than Windows 7 are looked up at run time in the module every process has.
template <class F> F User32Proc(const char* name)
{
    const FARPROC proc = ::GetProcAddress(::GetModuleHandleW(L"user32.dll"), name);
    // The cast goes through a plain function pointer type to get from FARPROC to F.
    return reinterpret_cast<F>(reinterpret_cast<void (*)()>(proc));
}
} // namespace

DisplayScale SystemScale()
{
    if (const auto forSystem = User32Proc<UINT(WINAPI*)()>("GetDpiForSystem")) {
        return DisplayScale{forSystem()};
    }
    const HDC screen = ::GetDC(nullptr);
    const int dpi = screen != nullptr ? ::GetDeviceCaps(screen, LOGPIXELSX) : 0;
    if (screen != nullptr) {
        ::ReleaseDC(nullptr, screen);
    }
    // A failed screen DC or a zero reading gives the base scale of 96.
    return DisplayScale{dpi > 0 ? static_cast<UINT>(dpi) : kBaseDpi};
}

DisplayScale ScaleOfWindow(HWND window)
{
    // The static does the lookup once per process.
    static const auto forWindow = User32Proc<UINT(WINAPI*)(HWND)>("GetDpiForWindow");
    const UINT dpi = forWindow != nullptr && window != nullptr ? forWindow(window) : 0;
    // A zero result, from a missing function or from a null window, falls back to the system
    // scale.
    return dpi != 0 ? DisplayScale{dpi} : SystemScale();
}

void KeepDialogSizesOnScaleChange(HWND dialog)
{
    static const auto forDialog = User32Proc<decltype(&::SetDialogDpiChangeBehavior)>("SetDialogDpiChangeBehavior");
    static const auto forControl =
        User32Proc<decltype(&::SetDialogControlDpiChangeBehavior)>("SetDialogControlDpiChangeBehavior");
    if (forDialog != nullptr) {
        forDialog(dialog, DDC_DISABLE_ALL, DDC_DISABLE_ALL);
    }
    if (forControl == nullptr) {
        return;
    }
    // Only direct children are visited, following their Z order.
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
        // Each control keeps its font and its layout, so only the dialog's own code sizes them
        // after a change.
        const auto keep = static_cast<DIALOG_CONTROL_DPI_CHANGE_BEHAVIORS>(DCDC_DISABLE_FONT_UPDATE | DCDC_DISABLE_RELAYOUT);
        forControl(child, keep, keep);
    }
}
