#include "shell/TrayIcon.h"

#include <cstddef>
#include <iterator>

#include "shell/TipText.h"
#include "resource.h"

// The full record of current systems, balloon and GUID fields included (956 bytes in the 32-bit
// client).
static_assert(sizeof(NOTIFYICONDATAW) == offsetof(NOTIFYICONDATAW, hBalloonIcon) + sizeof(HICON));

namespace {
// The tip starts as the default edition's title in every edition.
const wchar_t initialTip[] = L"Brinehold";

// Copies `text` whole into a record field, which holds at least `text` and a null.
template <size_t N> void CopyInto(wchar_t (&field)[N], const std::wstring& text)
{
    ::lstrcpynW(field, text.c_str(), static_cast<int>(N));
}
} // namespace

TrayIcon::TrayIcon() { m_record.cbSize = sizeof(m_record); }

TrayIcon::~TrayIcon() { Remove(); }

BOOL TrayIcon::Add(HWND owner, UINT callbackMessage, HICON icon)
{
    m_record.hWnd = owner;
    m_record.uID = IDR_MAINFRAME;
    m_record.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    m_record.uCallbackMessage = callbackMessage;
    m_record.hIcon = icon;
    CopyInto(m_record.szTip, initialTip);
    return Readd();
}

BOOL TrayIcon::SetTip(const std::wstring& text)
{
    CopyInto(m_record.szTip, TipText(text));
    return ::Shell_NotifyIconW(NIM_MODIFY, &m_record);
}

BOOL TrayIcon::ShowBalloon(const std::wstring& title, const std::wstring& text)
{
    CopyInto(m_record.szInfoTitle, TipText(title, std::size(m_record.szInfoTitle) - 1));
    CopyInto(m_record.szInfo, TipText(text, std::size(m_record.szInfo) - 1));
    m_record.dwInfoFlags = NIIF_WARNING;
    NOTIFYICONDATAW balloon = m_record;
    balloon.uFlags = NIF_INFO;
    return ::Shell_NotifyIconW(NIM_MODIFY, &balloon);
}

BOOL TrayIcon::Remove()
{
    if (!m_shown) {
        return FALSE;
    }
    m_shown = false;
    return ::Shell_NotifyIconW(NIM_DELETE, &m_record);
}

BOOL TrayIcon::Readd()
{
    // A shell that kept the icon refuses the add; the icon is still there and must still go.
    const BOOL added = ::Shell_NotifyIconW(NIM_ADD, &m_record);
    m_shown = m_shown || added != FALSE;
    return added;
}
