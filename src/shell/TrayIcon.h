// The client's icon in the notification area: one record that is added once, whose tip follows
// the game page's title, and which is removed on exit (or with this object, at the latest).
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <string>

class TrayIcon {
public:
    TrayIcon();
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;
    ~TrayIcon();

    // Fills the record for `owner`, which receives the mouse over the icon as `callbackMessage`,
    // and shows the icon.
    BOOL Add(HWND owner, UINT callbackMessage, HICON icon);
    // The tip keeps at most 126 UTF-16 units of `text`, cut between characters (TipText).
    BOOL SetTip(const std::wstring& text);
    // A notice in a balloon from the icon, shown once: the record keeps its texts but not the
    // flag that shows it, so a re-added icon does not show it again.
    BOOL ShowBalloon(const std::wstring& title, const std::wstring& text);
    BOOL Remove();
    // Shows the icon again with its current tip, after the taskbar was re-created.
    BOOL Readd();

    const NOTIFYICONDATAW& Record() const { return m_record; }

private:
    NOTIFYICONDATAW m_record{};
    bool m_shown = false;
};
