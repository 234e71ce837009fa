/*
 * Reads and writes one DWORD under the current user's browser emulation key, named after the
 * executable's file name. DeclareDocumentMode reads first and writes only when the value is absent
 * or not the newest mode.
 */
#include "shell/DocumentMode.h"

#include "framework/RegistryKey.h"
#include "shell/ClientPaths.h"
#include "shell/DesktopShortcut.h"

namespace {

bool IsDeclared(const std::wstring& name)
{
    DWORD mode = 0;
    DWORD size = sizeof(mode);
    // RRF_RT_REG_DWORD makes a value of any other type fail the read, so it counts as undeclared
    // and is overwritten.
    return ::RegGetValueW(HKEY_CURRENT_USER, browserEmulationKey, name.c_str(), RRF_RT_REG_DWORD, nullptr, &mode,
                          &size) == ERROR_SUCCESS &&
           mode == newestDocumentMode;
}

bool Write(const std::wstring& name)
{
    const RegistryKey key = RegistryKey::Create(HKEY_CURRENT_USER, browserEmulationKey, KEY_SET_VALUE);
    const DWORD mode = newestDocumentMode;
    return key && ::RegSetValueExW(key.Get(), name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&mode),
                                   sizeof(mode)) == ERROR_SUCCESS;
}
} // namespace

DocumentModeDeclaration DeclareDocumentMode()
{
    const std::wstring name = FileNameOf(ExecutablePath());
    if (IsDeclared(name)) {
        return DocumentModeDeclaration::AlreadyDeclared;
    }
    return Write(name) ? DocumentModeDeclaration::Written : DocumentModeDeclaration::Failed;
}
