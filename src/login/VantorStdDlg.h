// The login window's companion: the colour-keyed dialog that carries the login page's browser
// over the translucent login window. It keeps right presses away from the page, lets Enter
// reach the page's fields, and never closes on OK or Cancel.
#pragma once

#include "browser/LoginHtmlCtrl.h"
#include "translucent/StandardDialog.h"

class CVantorStdDlg : public CStandardDialog {
    DECLARE_DYNAMIC(CVantorStdDlg)
public:
    // The login window passes template 147 and itself.
    CVantorStdDlg(UINT templateId, CWnd* parent) : CStandardDialog(templateId, parent) {}

    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    CLoginHtmlCtrl m_browser;

protected:
    void OnShowWindow(BOOL show, UINT status);
    DECLARE_MESSAGE_MAP()

private:
    void PlaceBrowser();
};
