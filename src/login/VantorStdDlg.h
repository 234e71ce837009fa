// The login window's companion: the colour-keyed dialog that carries the login page's browser
// over the translucent login window. It keeps right presses away from the page, lets Enter
// reach the page's fields, and never closes on OK or Cancel. The page's place and zoom follow the
// login window's display scale.
#pragma once

#include "browser/LoginHtmlCtrl.h"
#include "framework/DisplayScale.h"
#include "translucent/StandardDialog.h"

class CVantorStdDlg : public CStandardDialog {
    DECLARE_DYNAMIC(CVantorStdDlg)
public:
    // The login window passes template 147, itself and its scale.
    CVantorStdDlg(UINT templateId, CWnd* parent, DisplayScale scale = {})
        : CStandardDialog(templateId, parent), m_scale(scale)
    {
    }

    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    // Places the page and gives it its zoom for the login window's new scale.
    void SetScale(DisplayScale scale);

    CLoginHtmlCtrl m_browser;

protected:
    void OnShowWindow(BOOL show, UINT status);
    DECLARE_MESSAGE_MAP()

private:
    void PlaceBrowser();

    DisplayScale m_scale;
};
