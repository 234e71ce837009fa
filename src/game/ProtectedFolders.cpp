/*
 * Builds one list from a fixed set of shell known folders and four environment variables, adding
 * each path in two spellings. A folder this machine cannot name comes back empty and is left out,
 * so the count varies by machine. Nothing is sorted or merged, and a folder whose two spellings
 * agree appears twice.
 */
#include "game/ProtectedFolders.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <memory>

#include "game/FinalPath.h"

namespace {

const KNOWNFOLDERID* const kKnownFolders[] = {
    &FOLDERID_Profile,         &FOLDERID_UserProfiles,     &FOLDERID_Desktop,          &FOLDERID_Documents,
    &FOLDERID_Downloads,       &FOLDERID_Pictures,         &FOLDERID_Music,            &FOLDERID_Videos,
    &FOLDERID_SavedGames,      &FOLDERID_Favorites,        &FOLDERID_Contacts,         &FOLDERID_Links,
    &FOLDERID_SkyDrive,        &FOLDERID_RoamingAppData,   &FOLDERID_LocalAppData,     &FOLDERID_LocalAppDataLow,
    &FOLDERID_StartMenu,       &FOLDERID_Startup,          &FOLDERID_Cookies,          &FOLDERID_Windows,
    &FOLDERID_System,          &FOLDERID_SystemX86,        &FOLDERID_Fonts,            &FOLDERID_ProgramFiles,
    &FOLDERID_ProgramFilesX86, &FOLDERID_ProgramFilesX64,  &FOLDERID_ProgramFilesCommon, &FOLDERID_ProgramData,
    &FOLDERID_Public,          &FOLDERID_PublicDesktop,    &FOLDERID_PublicDocuments,  &FOLDERID_CommonStartMenu,
};

// A 32-bit program on 64-bit Windows is not told where the 64-bit program folders are except
// through these.
const wchar_t* const kEnvironmentFolders[] = {L"ProgramW6432", L"CommonProgramW6432", L"SystemRoot", L"USERPROFILE"};

struct TaskMemoryFree {
    void operator()(wchar_t* memory) const { ::CoTaskMemFree(memory); }
};

std::wstring KnownFolderPath(const KNOWNFOLDERID& id)
{
    wchar_t* raw = nullptr;
    // KF_FLAG_DONT_VERIFY asks for the path alone, so a folder that does not exist on disk is
    // still named.
    const HRESULT result = ::SHGetKnownFolderPath(id, KF_FLAG_DONT_VERIFY, nullptr, &raw);
    // The shell allocates the string with the task allocator, and the caller frees it even when
    // the call fails, so it is owned before the result is checked.
    const std::unique_ptr<wchar_t, TaskMemoryFree> path(raw);
    return SUCCEEDED(result) && path ? std::wstring(path.get()) : std::wstring();
}

std::wstring EnvironmentFolder(const wchar_t* name)
{
    std::wstring value(MAX_PATH, L'\0');
    const DWORD length = ::GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
    // The call returns the length without the terminator when the value fits, the size it needs
    // when it does not, and 0 when the variable is unset. Only the first case is kept: a
    // 300-character value gives 301 here, which empties the string.
    value.resize(length < value.size() ? length : 0);
    return value;
}

void Add(std::vector<std::wstring>& folders, const std::wstring& folder)
{
    // An empty spelling is dropped here, so a failed lookup adds nothing.
    for (const std::wstring& spelling : {folder, FinalPathOf(folder)}) {
        if (!spelling.empty()) {
            folders.push_back(spelling);
        }
    }
}

} // namespace

std::vector<std::wstring> ProtectedFolders()
{
    std::vector<std::wstring> folders;
    for (const KNOWNFOLDERID* id : kKnownFolders) {
        Add(folders, KnownFolderPath(*id));
    }
    for (const wchar_t* name : kEnvironmentFolders) {
        Add(folders, EnvironmentFolder(name));
    }
    return folders;
}
