/*
 * Splits paths at their last separator and writes the Desktop shortcut. EnsureDesktopShortcut
 * makes a shell link object, builds the .lnk path from the Desktop folder and the executable's
 * name, and hands the link to CreateShortcutFile to save. Only a successful save leads to the
 * notices to the shell.
 */
#include "shell/DesktopShortcut.h"

#include <shlobj.h>

#include "shell/ClientPaths.h"

namespace {
std::wstring::size_type LastSeparator(const std::wstring& path)
{
    const auto backslash = path.rfind(L'\\');
    // For "C:\x/y.exe" the backslash at 2 is taken, so the file name is "x/y.exe" and the slash is
    // never considered.
    return backslash != std::wstring::npos ? backslash : path.rfind(L'/');
}
} // namespace

std::wstring FileNameOf(const std::wstring& path)
{
    const auto separator = LastSeparator(path);
    return separator == std::wstring::npos ? path : path.substr(separator + 1);
}

std::wstring DirectoryOf(const std::wstring& path)
{
    const auto separator = LastSeparator(path);
    return separator == std::wstring::npos ? std::wstring() : path.substr(0, separator);
}

std::wstring ShortcutNameOf(const std::wstring& fileName)
{
    // Without a dot rfind gives npos, and substr(0, npos) keeps everything; "client.exe" gives
    // "client", "a.b.exe" gives "a.b".
    return fileName.substr(0, fileName.rfind(L'.'));
}

void EnsureDesktopShortcut()
{
    const std::wstring executable = ExecutablePath();
    const std::wstring name = ShortcutNameOf(FileNameOf(executable));
    ComPtr<IShellLinkW> link;
    if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                  link.PutVoid()))) {
        return;
    }
    std::wstring desktop;
    if (!DesktopFolder(desktop)) {
        return;
    }
    const std::wstring shortcutPath = desktop + L"\\" + name + L".lnk";
    // The moved-from link is left empty here and is not used again in this function.
    if (SUCCEEDED(CreateShortcutFile(std::move(link), executable, shortcutPath))) {
        NotifyShortcutCreated(shortcutPath);
    }
}

HRESULT CreateShortcutFile(ComPtr<IShellLinkW> link, const std::wstring& target,
                           const std::wstring& shortcutPath)
{
    link->SetPath(target.c_str());
    link->SetDescription(L"");
    ComPtr<IPersistFile> file;
    const HRESULT queried = link.As(file);
    if (FAILED(queried)) {
        return queried;
    }
    return file->Save(shortcutPath.c_str(), TRUE);
}

void NotifyShortcutCreated(const std::wstring& shortcutPath)
{
    const std::wstring folder = DirectoryOf(shortcutPath);
    ::SHChangeNotify(SHCNE_CREATE | SHCNE_INTERRUPT, SHCNF_PATHW | SHCNF_FLUSH, shortcutPath.c_str(), nullptr);
    ::SHChangeNotify(SHCNE_UPDATEDIR | SHCNE_INTERRUPT, SHCNF_PATHW | SHCNF_FLUSH, folder.c_str(), nullptr);
}
