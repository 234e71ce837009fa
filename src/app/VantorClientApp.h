// The application: carries the edition's web addresses, keeps the session to one client, holds
// OLE and GDI+ for the run, and builds the login window, which is the main window for the whole
// run.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/SingleInstance.h"
#include "edition/SkinImages.h"
#include "framework/DisplayScale.h"
#include "framework/GdiplusSession.h"
#include "framework/OleSession.h"
#include "framework/WinApp.h"
#include "translucent/Backdrop.h"

class CVantorLoginDlg;

class CVantorClientApp : public CWinApp {
public:
    CVantorClientApp();
    ~CVantorClientApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;

    // The login window's background at `scale`: the chosen background picture below a
    // transparent band of 50 rows (at 100 %), with the logo drawn over both, composed a part at a
    // time as the window asks. The login window asks again whenever its scale changes.
    virtual std::unique_ptr<Backdrop> ComposeLoginBackground(DisplayScale scale);
    virtual SkinImage LoadLogoImage(DisplayScale scale);
    virtual void ApplyEditionOverrides() {}
    virtual void SetUpLoginWindow();

    SkinImage LoadLoginBackground(DisplayScale scale);

    CVantorLoginDlg* loginDialog = nullptr;
    std::wstring clientUrl;
    std::wstring homeUrl;
    std::wstring forumUrl;
    std::wstring paymentUrl;
    std::wstring supportUrl;

protected:
    // Starts GDI+ for the run; false when it cannot start.
    virtual bool StartGdiplus();

private:
    std::optional<SingleInstance> m_instance;
    // For the whole run, whether or not a browser control comes up: the Desktop shortcut needs
    // COM too.
    std::optional<OleSession> m_ole;
    std::optional<GdiplusSession> m_gdiplus;
};
