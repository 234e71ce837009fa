// A menu handle; menus made or loaded here are destroyed with the object, sub-menus are not.
#pragma once

#include <windows.h>

#include <utility>

class CWnd;

class CMenu {
public:
    CMenu() = default;
    CMenu(CMenu&& other) noexcept
        : m_hMenu(std::exchange(other.m_hMenu, nullptr)), m_owned(other.m_owned) {}
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;
    ~CMenu() { DestroyMenu(); }

    HMENU m_hMenu = nullptr;
    operator HMENU() const { return m_hMenu; }

    BOOL CreatePopupMenu();
    BOOL LoadMenu(UINT resourceId);
    BOOL DestroyMenu();
    BOOL AppendMenu(UINT flags, UINT_PTR id, const wchar_t* text);
    // A view of sub-menu `position`; it stays owned by this menu.
    CMenu GetSubMenu(int position) const;
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, const RECT* exclude = nullptr) const;

private:
    bool m_owned = true;
};
