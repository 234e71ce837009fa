// An open registry key, closed with the object; empty when the key could not be opened.
#pragma once

#include <windows.h>

#include <utility>

class RegistryKey {
public:
    // The key `path` below `root` if it exists.
    static RegistryKey Open(HKEY root, const wchar_t* path, REGSAM access)
    {
        RegistryKey key;
        if (::RegOpenKeyExW(root, path, 0, access, &key.m_key) != ERROR_SUCCESS) {
            key.m_key = nullptr;
        }
        return key;
    }
    // The key `path` below `root`, created with whatever is missing on the way.
    static RegistryKey Create(HKEY root, const wchar_t* path, REGSAM access)
    {
        RegistryKey key;
        if (::RegCreateKeyExW(root, path, 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr, &key.m_key,
                              nullptr) != ERROR_SUCCESS) {
            key.m_key = nullptr;
        }
        return key;
    }

    RegistryKey(RegistryKey&& other) noexcept : m_key(std::exchange(other.m_key, nullptr)) {}
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;
    ~RegistryKey()
    {
        if (m_key != nullptr) {
            ::RegCloseKey(m_key);
        }
    }

    explicit operator bool() const { return m_key != nullptr; }
    HKEY Get() const { return m_key; }

private:
    RegistryKey() = default;
    HKEY m_key = nullptr;
};
