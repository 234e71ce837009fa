/*
 * Wraps an HMENU with an ownership flag. Creating or loading first destroys any menu already held,
 * then marks the new one as owned. GetSubMenu returns a view that does not own its handle.
 * DestroyMenu always clears the handle but destroys it only when owned.
 */
#include "framework/Menu.h"

#include "framework/Wnd.h"

BOOL CMenu::CreatePopupMenu()
{
    DestroyMenu();
    m_hMenu = ::CreatePopupMenu();
    m_owned = true;
    return m_hMenu != nullptr;
}

BOOL CMenu::LoadMenu(UINT resourceId)
{
    DestroyMenu();
    // The resource is loaded from the executable's own module.
    m_hMenu = ::LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resourceId));
    m_owned = true;
    return m_hMenu != nullptr;
}

BOOL CMenu::DestroyMenu()
{
    HMENU menu = std::exchange(m_hMenu, nullptr);
    // Returns FALSE for an empty or unowned handle; either way, the object holds no handle
    // afterward.
    return menu != nullptr && m_owned && ::DestroyMenu(menu);
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR id, const wchar_t* text)
{
    return ::AppendMenuW(m_hMenu, flags, id, text);
}

CMenu CMenu::GetSubMenu(int position) const
{
    CMenu sub;
    // The sub-menu handle belongs to this menu, so the view must not outlive it.
    sub.m_hMenu = ::GetSubMenu(m_hMenu, position);
    sub.m_owned = false;
    return sub;
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, const RECT* exclude) const
{
    // A null owner passes a null window handle.
    return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, owner != nullptr ? owner->m_hWnd : nullptr, exclude);
}
