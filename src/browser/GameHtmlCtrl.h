// The game page's browser: every title change goes to the game window and into the tray tip.
#pragma once

#include "browser/HtmlCtrl.h"

class CGameHtmlCtrl : public CHtmlCtrl {
    DECLARE_DYNAMIC(CGameHtmlCtrl)
public:
    void OnTitleChange(const std::wstring& text) override;
};
