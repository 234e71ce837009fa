#include "shell/DesktopShortcut.h"

#include <shlobj.h>

#include <cwchar>

namespace {
// Large enough for long-path-aware folders; the executable path is zero-filled before reading.
constexpr DWORD pathCapacity = 4096;

std::wstring::size_type LastSeparator(const std::wstring& path)
{
    const auto backslash = path.rfind(L'\\');
    return backslash != std::wstring::npos ? backslash : path.rfind(L'/');
}

std::wstring UpToFirstZero(const std::wstring& buffer)
{
    return buffer.substr(0, std::wcslen(buffer.c_str()));
}

bool DesktopPath(std::wstring& path)
{
    std::wstring buffer(pathCapacity, L'\0');
    if (FAILED(::SHGetFolderPathW(nullptr, CSIDL_DESKTOP, nullptr, SHGFP_TYPE_CURRENT, buffer.data()))) {
        return false;
    }
    path = UpToFirstZero(buffer);
    return true;
}
} // namespace

std::wstring ExecutablePath()
{
    std::wstring buffer(pathCapacity, L'\0');
    ::GetModuleFileNameW(nullptr, buffer.data(), pathCapacity);
    return UpToFirstZero(buffer);
}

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
    if (!DesktopPath(desktop)) {
        return;
    }
    const std::wstring shortcutPath = desktop + L"\\" + name + L".lnk";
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
