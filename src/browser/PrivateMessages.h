// Messages between the client's windows. Strings travel as heap-allocated std::wstring in
// wParam: the sender allocates, the receiver frees (the sender frees it when posting fails).
#pragma once

#include <windows.h>

#include <memory>
#include <string>

constexpr UINT UM_PAGE_READY = WM_USER + 30;     // login page finished a document
constexpr UINT UM_OPEN_GAME = WM_USER + 31;      // wParam: game address (std::wstring*)
constexpr UINT UM_TOGGLE_VISIBLE = WM_USER + 32; // hot key, tray, caption's hide button
constexpr UINT UM_TRAY_NOTIFY = WM_USER + 33;    // lParam: the mouse message over the tray icon
constexpr UINT UM_TITLE_CHANGED = WM_USER + 34;  // wParam: new page title (std::wstring*)

// Posts `text` as a heap string; the string is freed here if the post fails.
inline BOOL PostString(HWND target, UINT message, const std::wstring& text)
{
    auto copy = std::make_unique<std::wstring>(text);
    if (!::PostMessageW(target, message, reinterpret_cast<WPARAM>(copy.get()), 0)) {
        return FALSE;
    }
    copy.release(); // the receiver owns it now
    return TRUE;
}

// Takes ownership of a string posted with PostString.
inline std::unique_ptr<std::wstring> TakeString(WPARAM wParam)
{
    return std::unique_ptr<std::wstring>(reinterpret_cast<std::wstring*>(wParam));
}
