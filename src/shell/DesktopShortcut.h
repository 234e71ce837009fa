// The shortcut to the running executable on the current user's Desktop, written at every start
// so that it follows the executable wherever it was last started from, and the path splitting
// that start-up shares with it.
#pragma once

#include <windows.h>

#include <shobjidl.h>

#include <string>

#include "framework/ComPtr.h"

// The text after the last separator. A backslash wins; a forward slash counts only when the
// text has no backslash at all. Without either, the whole text.
std::wstring FileNameOf(const std::wstring& path);
// The text before the last separator (found as for FileNameOf), or empty without one.
std::wstring DirectoryOf(const std::wstring& path);
// The shortcut's name for an executable's file name: cut at the last dot, whole without a dot.
std::wstring ShortcutNameOf(const std::wstring& fileName);

// Writes "<Desktop>\<shortcut name>.lnk" pointing at the running executable. Relies on COM
// being initialised on the thread; every failure ends it silently.
void EnsureDesktopShortcut();
// Points `link` at `target` and saves it as `shortcutPath`, replacing any file of that name.
// Takes over the caller's reference to the link object.
HRESULT CreateShortcutFile(ComPtr<IShellLinkW> link, const std::wstring& target,
                           const std::wstring& shortcutPath);
// Tells the shell that `shortcutPath` appeared and its folder changed; returns once delivered.
void NotifyShortcutCreated(const std::wstring& shortcutPath);
