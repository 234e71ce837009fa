// A throw-away folder tree under the temporary folder, with files made to order, and a way to
// reach the Unix side of wine for what Windows calls cannot make here (symbolic links).
#pragma once

#include <windows.h>

#include <string>

namespace gametest {

class TempTree {
public:
    TempTree();
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;
    ~TempTree();

    const std::wstring& Root() const { return m_root; }
    std::wstring Path(const std::wstring& relative) const { return m_root + L"\\" + relative; }
    // Creates the file (and its folders) with `attributes` set afterwards.
    void File(const std::wstring& relative, DWORD attributes = FILE_ATTRIBUTE_NORMAL) const;
    void Folder(const std::wstring& relative) const;
    bool Exists(const std::wstring& relative) const;

private:
    std::wstring m_root;
};

// The Unix path of a Windows path, as wine maps it.
std::string UnixPath(const std::wstring& path);
// A symbolic link at `link` to `target` (Windows paths), made on the Unix side: wine cannot make
// one. True once the link is there.
bool MakeUnixLink(const std::wstring& target, const std::wstring& link);
// Removes the link itself, never its target. True once it is gone.
bool RemoveUnixLink(const std::wstring& link);

} // namespace gametest
