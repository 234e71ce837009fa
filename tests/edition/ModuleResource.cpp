#include "ModuleResource.h"

namespace resourcestest {

std::span<const std::byte> ModuleResource(const wchar_t* type, const wchar_t* name)
{
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(module, name, type);
    if (!found)
        return {};
    // Loaded resources stay mapped with the module: nothing to free.
    const void* bytes = LockResource(LoadResource(module, found));
    return {static_cast<const std::byte*>(bytes), SizeofResource(module, found)};
}

} // namespace resourcestest
