// Whether a page's request for a new window may open one. Pages open windows for sign-in and
// payment, mostly at the player's click; a script loop in an advertisement would open them
// without end. The control's new-window flags (NWMF_*) say whether the player asked.
#pragma once

#include <windows.h>

// Client popups that may be open at once, across the whole client.
constexpr int popupLimit = 4;
// How long after a click or key press in the client a page may still open a window it was not
// asked for by the control's flags: a top-up page first creates its order, then opens the window.
constexpr ULONGLONG popupInputWindowMs = 5000;

// Refused: a request while its page unloads, any request beyond popupLimit open popups, and one
// the player did not initiate (flags) with no press in the last popupInputWindowMs.
bool MayOpenPopup(DWORD flags, int openPopups, ULONGLONG msSinceInput);
