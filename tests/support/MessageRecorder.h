// A hidden window that stands in for the login or game window: it records the client's private
// messages and takes ownership of the strings they carry, as the real receivers do.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "framework/Wnd.h"
#include "shell/ITrayOwner.h"
#include "browser/PrivateMessages.h"

namespace browsertest {

struct ReceivedMessage {
    UINT message;
    std::wstring text;
};

class MessageRecorder : public CWnd {
public:
    MessageRecorder() { CreateEx(0, nullptr, L"recorder", WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0); }
    ~MessageRecorder() override { DestroyWindow(); }

    std::vector<ReceivedMessage> received;

    size_t Count(UINT message) const
    {
        return static_cast<size_t>(std::count_if(received.begin(), received.end(),
                                                 [&](const ReceivedMessage& r) { return r.message == message; }));
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case UM_OPEN_GAME:
        case UM_TITLE_CHANGED:
            if (const auto text = TakeString(message, wParam)) {
                received.push_back({message, *text});
            }
            return 0;
        case UM_PAGE_READY:
            received.push_back({message, wParam == 0 && lParam == 0 ? L"" : L"unexpected parameters"});
            return 0;
        default:
            return CWnd::WindowProc(message, wParam, lParam);
        }
    }
};

// The login window as the game page's browser sees it: the main window that keeps the tray icon.
class TrayOwnerRecorder : public MessageRecorder, public ITrayOwner {
public:
    TrayIcon tray;
    TrayIcon& GetTrayIcon() override { return tray; }
};

} // namespace browsertest
