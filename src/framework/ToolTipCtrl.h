// The common tooltip control. A tool added with id 0 stands for the whole window.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "framework/DisplayScale.h"
#include "framework/GdiObject.h"
#include "framework/Wnd.h"

class CToolTipCtrl : public CWnd {
    DECLARE_DYNAMIC(CToolTipCtrl)
public:
    BOOL Create(CWnd* parent, DWORD style = 0);
    void Activate(BOOL activate) { SendMessage(TTM_ACTIVATE, activate); }
    void SetDelayTime(DWORD which, int milliseconds) { SendMessage(TTM_SETDELAYTIME, which, MAKELONG(milliseconds, 0)); }
    BOOL AddTool(CWnd* window, const wchar_t* text, const RECT* rect = nullptr, UINT_PTR id = 0);
    void DelTool(CWnd* window, UINT_PTR id = 0);
    void UpdateTipText(const wchar_t* text, CWnd* window, UINT_PTR id = 0);
    std::wstring GetText(CWnd* window, UINT_PTR id = 0);
    int GetToolCount() { return static_cast<int>(SendMessage(TTM_GETTOOLCOUNT)); }
    void RelayEvent(MSG* msg) { SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(msg)); }
    // Tips in the system's status font at `scale`. The control's own font is that font at the
    // scale the session started with; at that scale a control that never had another keeps it.
    void SetScale(DisplayScale scale);

private:
    static TTTOOLINFOW ToolInfo(CWnd* window, UINT_PTR id);

    GdiObject<HFONT> m_font; // the font set by SetScale, while the control uses it
};
