// The window that keeps the client's tray icon (the login window), as the game page's browser
// sees it: it reaches the icon through the main window without knowing that window's class.
#pragma once

#include "shell/TrayIcon.h"

class ITrayOwner {
public:
    virtual TrayIcon& GetTrayIcon() = 0;

protected:
    ~ITrayOwner() = default;
};
