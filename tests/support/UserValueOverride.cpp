/*
 * Overrides one HKEY_CURRENT_USER string value for the object's lifetime. The constructor saves
 * the old string and its type before writing the new one. The destructor writes the saved string
 * back with that type, or deletes the value if none was read.
 */
#include "support/UserValueOverride.h"

namespace testsupport {

namespace {
void SetString(const std::wstring& key, const std::wstring& name, DWORD type, const std::wstring& value)
{
    ::RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), name.c_str(), type, value.c_str(),
                      static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}
} // namespace

UserValueOverride::UserValueOverride(std::wstring key, std::wstring name, const std::wstring& value, DWORD type)
    : m_key(std::move(key)), m_name(std::move(name))
{
    wchar_t previous[2048] = {};
    DWORD size = sizeof(previous);
    // RRF_NOEXPAND keeps an expandable string unexpanded, so restoring it with its saved type
    // writes back exactly what was stored.
    if (::RegGetValueW(HKEY_CURRENT_USER, m_key.c_str(), m_name.c_str(),
                       RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND, &m_previousType, previous,
                       &size) == ERROR_SUCCESS) {
        m_previous = previous;
    }
    SetString(m_key, m_name, type, value);
}

UserValueOverride::~UserValueOverride()
{
    if (m_previous) {
        SetString(m_key, m_name, m_previousType, *m_previous);
    } else {
        ::RegDeleteKeyValueW(HKEY_CURRENT_USER, m_key.c_str(), m_name.c_str());
    }
}

} // namespace testsupport
