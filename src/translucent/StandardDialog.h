// A dialog made see-through by a colour key: its own background is painted in the key colour,
// and pixels of exactly that colour are invisible and let the mouse through, so only its child
// controls are seen and clicked. Enter and Escape close its owner as well as itself. Its owner
// places it and lays it out at the owner's scale, so a scale change of its own moves nothing.
#pragma once

#include "framework/Brush.h"
#include "framework/Dialog.h"

class CStandardDialog : public CDialog {
    DECLARE_DYNAMIC(CStandardDialog)
public:
    // The window is made later from exactly these two (see CTranslucentDialog).
    CStandardDialog(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    HBRUSH OnCtlColor(HDC dc, CWnd* wnd, UINT ctlColor);
    LRESULT OnDpiChanged(WPARAM, LPARAM) { return 0; }

    COLORREF m_colorKey = RGB(0, 255, 0);
    CBrush m_keyBrush;

    DECLARE_MESSAGE_MAP()

private:
    void CloseOwner();
};
