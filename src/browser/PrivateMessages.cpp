#include "browser/PrivateMessages.h"

#include <map>
#include <utility>

namespace {
// Strings posted and not yet taken, by message and ticket. A string whose message never arrives
// (its window went first) stays here until the process ends.
using Key = std::pair<UINT, WPARAM>;
std::map<Key, std::unique_ptr<std::wstring>> waiting;
// Tickets count up from 1: 0, the wParam of a message posted without a string, is never one.
WPARAM lastTicket = 0;
} // namespace

BOOL PostString(HWND target, UINT message, const std::wstring& text)
{
    const Key key{message, ++lastTicket};
    waiting[key] = std::make_unique<std::wstring>(text);
    if (!::PostMessageW(target, message, key.second, 0)) {
        waiting.erase(key);
        return FALSE;
    }
    return TRUE;
}

std::unique_ptr<std::wstring> TakeString(UINT message, WPARAM wParam)
{
    const auto found = waiting.find(Key{message, wParam});
    if (found == waiting.end()) {
        return nullptr;
    }
    std::unique_ptr<std::wstring> text = std::move(found->second);
    waiting.erase(found);
    return text;
}
