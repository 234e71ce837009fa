/*
 * Makes the dialog a layered window keyed on m_colorKey, paints its background with a brush of
 * that colour, and turns OK and Cancel into a WM_CLOSE sent to its parent before it closes itself.
 */
#include "translucent/StandardDialog.h"

#include "framework/DisplayScale.h"
#include "framework/LoadedLibrary.h"

namespace {
using SetLayeredWindowAttributesFn = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);
} // namespace

IMPLEMENT_DYNAMIC(CStandardDialog, CDialog)

BEGIN_MESSAGE_MAP(CStandardDialog, CDialog)
    ON_WM_CTLCOLOR()
    ON_MESSAGE(WM_DPICHANGED, OnDpiChanged)
END_MESSAGE_MAP()

BOOL CStandardDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    KeepDialogSizesOnScaleChange(m_hWnd);
    m_keyBrush.CreateSolidBrush(m_colorKey);
    // The layered style must be set before the attributes call, which applies only to layered
    // windows.
    ModifyStyleEx(0, WS_EX_LAYERED);
    LoadedLibrary user32(L"User32.DLL");
    if (auto setAttributes = user32.Proc<SetLayeredWindowAttributesFn>("SetLayeredWindowAttributes")) {
        // With the colour key alone the alpha is unused: key pixels vanish, all others are opaque.
        setAttributes(m_hWnd, m_colorKey, 0, LWA_COLORKEY);
    }
    return TRUE;
}

HBRUSH CStandardDialog::OnCtlColor(HDC dc, CWnd* wnd, UINT ctlColor)
{
    if (ctlColor == CTLCOLOR_DLG) {
        // Filling the dialog background with the key colour is what the layered attributes then
        // make invisible and click-through.
        return m_keyBrush;
    }
    return CDialog::OnCtlColor(dc, wnd, ctlColor);
}

void CStandardDialog::OnOK()
{
    // SendMessage returns only after the owner has handled WM_CLOSE, so the owner is closed before
    // this dialog ends.
    CloseOwner();
    CDialog::OnOK();
}

void CStandardDialog::OnCancel()
{
    CloseOwner();
    CDialog::OnCancel();
}

void CStandardDialog::CloseOwner()
{
    if (CWnd* owner = GetParent()) {
        owner->SendMessage(WM_CLOSE, 0, 0);
    }
}
