// A scratch folder filled to order with files and folders, and symbolic links made on the Unix
// side, which is the only way to make them under wine.
#pragma once

#include <windows.h>

#include <string>

#include "support/ScratchFolder.h"

namespace gametest {

class TempTree {
public:
    const std::wstring& Root() const { return m_folder.Path(); }
    std::wstring Path(const std::wstring& relative) const { return m_folder / relative; }
    // Creates the file (and its folders) with `attributes` set afterwards.
    void File(const std::wstring& relative, DWORD attributes = FILE_ATTRIBUTE_NORMAL) const;
    void Folder(const std::wstring& relative) const;
    bool Exists(const std::wstring& relative) const;

private:
    testsupport::ScratchFolder m_folder;
};

// A symbolic link at `link` to `target` (Windows paths). True once the link is there.
bool MakeUnixLink(const std::wstring& target, const std::wstring& link);
// Removes the link itself, never its target; the scratch folder's removal must not meet it.
bool RemoveUnixLink(const std::wstring& link);

} // namespace gametest
