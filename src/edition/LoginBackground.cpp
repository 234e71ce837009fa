#include "edition/LoginBackground.h"

#include <algorithm>

#include "resource.h"

WORD LoginBackgroundId(const std::wstring& clientUrl)
{
    const std::wstring marker = L"v=1.3";
    std::wstring tail = clientUrl.substr(clientUrl.size() - std::min(clientUrl.size(), marker.size()));
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c; });
    return tail == marker ? IDB_LOGIN_BACKGROUND_LARGE : IDB_LOGIN_BACKGROUND;
}
