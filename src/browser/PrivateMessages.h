// Messages between the client's windows. A string travels as a ticket in wParam: the string
// itself stays in this process's keeping until the receiver takes it, once. Any program of the
// same user can post these messages; a missing ticket, one this client never gave out or one
// already taken finds nothing, so such a message is ignored and no memory is touched.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

constexpr UINT UM_PAGE_READY = WM_USER + 30;     // login page finished a document
constexpr UINT UM_OPEN_GAME = WM_USER + 31;      // wParam: ticket of the game address
constexpr UINT UM_TOGGLE_VISIBLE = WM_USER + 32; // hot key, tray, caption's hide button
constexpr UINT UM_TRAY_NOTIFY = WM_USER + 33;    // lParam: the mouse message over the tray icon
constexpr UINT UM_TITLE_CHANGED = WM_USER + 34;  // wParam: ticket of the new page title

// Posts `message` to `target` with a ticket for a copy of `text`; nothing is kept when the post
// fails. GUI thread only, like every window of the client.
BOOL PostString(HWND target, UINT message, const std::wstring& text);

// The string posted as `message` under the ticket `wParam`, handed over once; null for a ticket
// that was never given out for that message or was taken already.
std::unique_ptr<std::wstring> TakeString(UINT message, WPARAM wParam);
