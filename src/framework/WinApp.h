// The application object and its message loop. Exactly one CWinApp is registered at a time
// (the client's static application object, or whatever a test constructs).
#pragma once

#include <windows.h>

class CWnd;

class CWinThread {
public:
    virtual ~CWinThread() = default;

    CWnd* m_pMainWnd = nullptr;
    virtual CWnd* GetMainWnd() { return m_pMainWnd; }

    virtual BOOL InitInstance() { return TRUE; }
    // Runs the message loop until the quit message, then returns ExitInstance's code.
    virtual int Run();
    virtual int ExitInstance() { return static_cast<int>(m_msgCur.wParam); }
    // Offers the message to every framework window from its target up the parent/owner chain,
    // stopping after the main window. TRUE means a window took it.
    virtual BOOL PreTranslateMessage(MSG* msg);

protected:
    MSG m_msgCur{};
};

class CWinApp : public CWinThread {
public:
    explicit CWinApp(const wchar_t* appName = nullptr);
    ~CWinApp() override;

    const wchar_t* m_pszAppName;
    HINSTANCE m_hInstance;
};

// Offers `msg` to the framework windows from its target up the parent/owner chain, stopping after
// `stop` (or at the top); TRUE when one of them took it. A press is noted first (InputClock.h).
BOOL WalkPreTranslateTree(HWND stop, MSG* msg);

CWinApp* AfxGetApp();
CWinThread* AfxGetThread();
CWnd* AfxGetMainWnd();
// Browser controls are hosted directly by CHtmlView, which needs no further container set-up;
// kept so start-up reads in the usual order.
void AfxEnableControlContainer();
// The framework's entry: InitInstance, then the loop (or ExitInstance when start-up failed).
int AfxWinMain();
