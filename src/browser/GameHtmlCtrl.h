// The game page's browser: every title change goes to the game window and into the tray tip.
// F5 and Tab belong to the game window (a complete reload; focus that stays put), so they pass
// the control's own key handling by and go on up to the game window's key filter.
#pragma once

#include "browser/ServerHtmlCtrl.h"

class CGameHtmlCtrl : public CServerHtmlCtrl {
    DECLARE_DYNAMIC(CGameHtmlCtrl)
public:
    void OnTitleChange(const std::wstring& text) override;
    BOOL PreTranslateMessage(MSG* msg) override;
};
