// Reads an extended dialog template (DLGTEMPLATEEX) from this program's resources, so that tests
// can check what the template itself says: exact styles, dialog-unit geometry, font, texts.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace resourcestest {

struct DialogItemTemplate {
    DWORD id = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    RECT box{}; // dialog units: left, top, right, bottom
    WORD classAtom = 0; // 0x80 button, 0x82 static, ... (0 when the class is given by name)
    std::wstring text;
};

struct DialogTemplate {
    bool found = false;
    DWORD style = 0;
    DWORD exStyle = 0;
    int width = 0; // dialog units
    int height = 0;
    std::wstring title;
    WORD pointSize = 0;
    std::wstring typeface;
    std::vector<DialogItemTemplate> items;
};

DialogTemplate ReadDialogTemplate(WORD id);

} // namespace resourcestest
