/*
 * Creates modeless dialogs from the executable's dialog templates and ties each window to its
 * CDialog object. Create hooks window creation around the call. AfxDlgProc then finds the object
 * by its handle and passes WM_INITDIALOG to OnInitDialog, which runs the data exchange that
 * attaches the controls. OK saves the data and ends the dialog, while Cancel only ends it.
 */
#include "framework/Dialog.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

void DDX_Control(CDataExchange* dx, int id, CWnd& control)
{
    // Only a control object not yet attached is subclassed, so later exchanges leave it as it is.
    if (control.m_hWnd == nullptr) {
        control.SubclassWindow(::GetDlgItem(dx->m_pDlgWnd->m_hWnd, id));
    }
}

// The dialog manager's own procedure (the superclassed one behind DefWindowProc) calls this for
// each message the framework's window procedure leaves to it.
INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM)
{
    if (message == WM_INITDIALOG) {
        if (auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(hWnd))) {
            // The result tells the dialog manager whether to set the default focus itself.
            return dialog->OnInitDialog();
        }
    }
    return FALSE;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    m_nIDTemplate = templateId;
    m_pParentWnd = parent;
    HINSTANCE instance = GetModuleHandleW(nullptr);
    HRSRC resource = FindResourceW(instance, MAKEINTRESOURCEW(templateId), MAKEINTRESOURCEW(5) /* RT_DIALOG */);
    HGLOBAL loaded = resource != nullptr ? LoadResource(instance, resource) : nullptr;
    const auto* dialogTemplate = static_cast<LPCDLGTEMPLATEW>(loaded != nullptr ? LockResource(loaded) : nullptr);
    // A missing template fails before any window is made.
    if (dialogTemplate == nullptr) {
        return FALSE;
    }
    HookWindowCreate(this);
    HWND hWnd = ::CreateDialogIndirectParamW(instance, dialogTemplate,
                                             parent != nullptr ? parent->m_hWnd : nullptr, &AfxDlgProc, 0);
    UnhookWindowCreate();
    return hWnd != nullptr;
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}

void CDialog::OnOK()
{
    // Reads the controls' values back before the dialog closes.
    UpdateData(TRUE);
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::PreTranslateMessage(MSG* msg)
{
    const bool keyboard = msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST;
    const bool mouse = msg->message >= WM_MOUSEFIRST && msg->message <= WM_MOUSELAST;
    // Only input messages go to IsDialogMessage, which handles Tab, arrow keys, Enter and Escape
    // and returns nonzero when it has consumed the message.
    return (keyboard || mouse) && ::IsDialogMessageW(m_hWnd, msg);
}
