// The current user's browser emulation key in the test's own prefix: reading, setting and
// removing values in it, and making it read-only for a while, as a locked-down account has it.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// The value name the client declares its document mode under: this test program's file name.
std::wstring OwnExecutableName();

// A value as the registry holds it.
struct RegistryValue {
    DWORD type;
    std::vector<BYTE> data;
    bool operator==(const RegistryValue&) const = default;
};

std::optional<RegistryValue> ReadEmulationValue(const std::wstring& name);
std::optional<DWORD> ReadDocumentMode(const std::wstring& name);
void WriteEmulationValue(const std::wstring& name, const RegistryValue& value);
void DeleteEmulationValue(const std::wstring& name);
RegistryValue DwordValue(DWORD number);
RegistryValue TextValue(const std::wstring& text);
// Names of the keys below `path` of HKEY_CURRENT_USER.
std::vector<std::wstring> SubkeysOf(const std::wstring& path);

// Everyone may read the key and nobody may change it while this lives; then it is open again.
class ReadOnlyEmulationKey {
public:
    ReadOnlyEmulationKey();
    ~ReadOnlyEmulationKey();
    ReadOnlyEmulationKey(const ReadOnlyEmulationKey&) = delete;
    ReadOnlyEmulationKey& operator=(const ReadOnlyEmulationKey&) = delete;
};

} // namespace testsupport
