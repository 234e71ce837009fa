// A module loaded by name for as long as the object lives, with typed look-up of its exports.
#pragma once

#include <windows.h>

class LoadedLibrary {
public:
    explicit LoadedLibrary(const wchar_t* name) : m_module(::LoadLibraryW(name)) {}
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;
    ~LoadedLibrary()
    {
        if (m_module != nullptr) {
            ::FreeLibrary(m_module);
        }
    }

    explicit operator bool() const { return m_module != nullptr; }

    // The export `name` as a pointer of function type F; null when the module or the export is
    // missing.
    template <class F> F Proc(const char* name) const
    {
        const FARPROC proc = m_module != nullptr ? ::GetProcAddress(m_module, name) : nullptr;
        // Through the generic function type, so the compiler accepts the change of signature.
        return reinterpret_cast<F>(reinterpret_cast<void (*)()>(proc));
    }

private:
    HMODULE m_module;
};
