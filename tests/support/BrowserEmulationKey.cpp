/*
 * Test helpers on the current user's browser emulation key: reading, writing and deleting named
 * values there, building DWORD and text values in registry byte form, listing subkeys, and locking
 * the key by swapping its DACL. ReadDocumentMode rests on ReadEmulationValue, and
 * ReadOnlyEmulationKey on SetKeySecurity.
 */
#include "support/BrowserEmulationKey.h"

#include <sddl.h>

#include "framework/RegistryKey.h"
#include "shell/ClientPaths.h"
#include "shell/DesktopShortcut.h"
#include "shell/DocumentMode.h"

namespace testsupport {

namespace {
void SetKeySecurity(const wchar_t* descriptor)
{
    PSECURITY_DESCRIPTOR security = nullptr;
    // If the descriptor text cannot be converted, the key's security stays as it was.
    if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(descriptor, SDDL_REVISION_1, &security, nullptr)) {
        return;
    }
    // Only WRITE_DAC is asked for, which is all that changing the DACL needs.
    const RegistryKey key = RegistryKey::Open(HKEY_CURRENT_USER, browserEmulationKey, WRITE_DAC);
    ::RegSetKeySecurity(key.Get(), DACL_SECURITY_INFORMATION, security);
    ::LocalFree(security);
}
} // namespace

std::wstring OwnExecutableName() { return FileNameOf(ExecutablePath()); }

std::optional<RegistryValue> ReadEmulationValue(const std::wstring& name)
{
    RegistryValue value{};
    DWORD size = 0;
    // This first call with no buffer only learns the type and size, and the second fills a buffer
    // of that size; a missing value or key gives nullopt.
    if (::RegGetValueW(HKEY_CURRENT_USER, browserEmulationKey, name.c_str(), RRF_RT_ANY, &value.type, nullptr,
                       &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    value.data.resize(size);
    ::RegGetValueW(HKEY_CURRENT_USER, browserEmulationKey, name.c_str(), RRF_RT_ANY, &value.type, value.data.data(),
                   &size);
    return value;
}

std::optional<DWORD> ReadDocumentMode(const std::wstring& name)
{
    const std::optional<RegistryValue> value = ReadEmulationValue(name);
    // Only a four-byte REG_DWORD counts as a mode; the text L"11001" reads as nullopt.
    if (!value || value->type != REG_DWORD || value->data.size() != sizeof(DWORD)) {
        return std::nullopt;
    }
    return *reinterpret_cast<const DWORD*>(value->data.data());
}

void WriteEmulationValue(const std::wstring& name, const RegistryValue& value)
{
    // Create opens the key, making it first if it is missing.
    const RegistryKey key = RegistryKey::Create(HKEY_CURRENT_USER, browserEmulationKey, KEY_SET_VALUE);
    ::RegSetValueExW(key.Get(), name.c_str(), 0, value.type, value.data.data(), static_cast<DWORD>(value.data.size()));
}

void DeleteEmulationValue(const std::wstring& name)
{
    ::RegDeleteKeyValueW(HKEY_CURRENT_USER, browserEmulationKey, name.c_str());
}

RegistryValue DwordValue(DWORD number)
{
    const auto* bytes = reinterpret_cast<const BYTE*>(&number);
    return {REG_DWORD, std::vector<BYTE>(bytes, bytes + sizeof(number))};
}

RegistryValue TextValue(const std::wstring& text)
{
    const auto* bytes = reinterpret_cast<const BYTE*>(text.c_str());
    // The terminating null is part of the data: L"kept" is 5 units, 10 bytes.
    return {REG_SZ, std::vector<BYTE>(bytes, bytes + (text.size() + 1) * sizeof(wchar_t))};
}

std::vector<std::wstring> SubkeysOf(const std::wstring& path)
{
    std::vector<std::wstring> names;
    const RegistryKey key = RegistryKey::Open(HKEY_CURRENT_USER, path.c_str(), KEY_READ);
    wchar_t name[256];
    // RegEnumKeyExW overwrites length with the name's length, so it is set back to the buffer size
    // before each next call.
    DWORD length = 256;
    // A key that cannot be opened gives an empty list; enumeration stops at the first call that
    // does not succeed.
    for (DWORD i = 0; key && ::RegEnumKeyExW(key.Get(), i, name, &length, nullptr, nullptr, nullptr, nullptr) ==
                                 ERROR_SUCCESS;
         ++i, length = 256) {
        names.emplace_back(name, length);
    }
    return names;
}

ReadOnlyEmulationKey::ReadOnlyEmulationKey() { SetKeySecurity(L"D:P(A;;KR;;;WD)"); }

ReadOnlyEmulationKey::~ReadOnlyEmulationKey() { SetKeySecurity(L"D:P(A;OICI;KA;;;WD)"); }

} // namespace testsupport
