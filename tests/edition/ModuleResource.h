// Raw bytes of a resource built into this test program, as the client finds its own.
#pragma once

#include <windows.h>

#include <cstddef>
#include <span>

namespace resourcestest {

// The bytes of resource `name` of `type` in the executable itself; empty when there is none.
std::span<const std::byte> ModuleResource(const wchar_t* type, const wchar_t* name);
inline std::span<const std::byte> ModuleResource(const wchar_t* type, WORD id)
{
    return ModuleResource(type, MAKEINTRESOURCEW(id));
}

} // namespace resourcestest
