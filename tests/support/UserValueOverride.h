// A string value of the current user's registry, set for as long as the object lives; the
// previous value (or its absence) returns afterwards. Tests redirect shell folders and wine's
// settings with it.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace testsupport {

class UserValueOverride {
public:
    UserValueOverride(std::wstring key, std::wstring name, const std::wstring& value, DWORD type = REG_SZ);
    ~UserValueOverride();
    UserValueOverride(const UserValueOverride&) = delete;
    UserValueOverride& operator=(const UserValueOverride&) = delete;

private:
    std::wstring m_key;
    std::wstring m_name;
    std::optional<std::wstring> m_previous;
    DWORD m_previousType = REG_SZ;
};

// The shell's per-user folder settings (Desktop, Cache, ...), which the tests point elsewhere.
inline constexpr wchar_t userShellFolders[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";

} // namespace testsupport
