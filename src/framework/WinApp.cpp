/*
 * Keeps the registered application object and runs its message loop. Each message is first offered
 * to framework windows up the parent/owner chain, and the temporary window objects are freed after
 * each message.
 */
#include "framework/WinApp.h"

#include "framework/InputClock.h"
#include "framework/Wnd.h"

namespace {
// The last constructed CWinApp becomes the registered one. A destructor clears this only while it
// is still its own object, so destroying an older app never unregisters a newer one.
CWinApp* registeredApp = nullptr;

// A child's parent, else the owner: GetParent alone reports no owner for an owned window that
// is neither a child nor a popup.
HWND ParentOrOwner(HWND hWnd)
{
    return (::GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD) != 0 ? ::GetParent(hWnd) : ::GetWindow(hWnd, GW_OWNER);
}

} // namespace

BOOL WalkPreTranslateTree(HWND stop, MSG* msg)
{
    NoteInput(*msg);
    // If `stop` is null or never met, the walk ends at the top-level window with no parent or
    // owner.
    for (HWND hWnd = msg->hwnd; hWnd != nullptr; hWnd = ParentOrOwner(hWnd)) {
        if (CWnd* wnd = CWnd::FromHandlePermanent(hWnd); wnd != nullptr && wnd->PreTranslateMessage(msg)) {
            return TRUE;
        }
        // The check comes after the offer, so `stop` itself still gets the message.
        if (hWnd == stop) {
            break;
        }
    }
    return FALSE;
}

CWinApp::CWinApp(const wchar_t* appName)
    : m_pszAppName(appName), m_hInstance(GetModuleHandleW(nullptr))
{
    registeredApp = this;
}

CWinApp::~CWinApp()
{
    if (registeredApp == this) {
        registeredApp = nullptr;
    }
}

BOOL CWinThread::PreTranslateMessage(MSG* msg)
{
    return WalkPreTranslateTree(m_pMainWnd != nullptr ? m_pMainWnd->m_hWnd : nullptr, msg);
}

int CWinThread::Run()
{
    MSG msg{};
    // GetMessageW returns 0 for WM_QUIT and -1 on error, and either one ends the loop.
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        m_msgCur = msg;
        if (!PreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        // Objects that FromHandle made for foreign windows live only for one message; a pointer
        // kept past this point refers to a freed object.
        CWnd::DeleteTempMap();
    }
    // After WM_QUIT, msg.wParam holds the exit code given to PostQuitMessage, and the default
    // ExitInstance returns that code.
    m_msgCur = msg;
    return ExitInstance();
}

CWinApp* AfxGetApp() { return registeredApp; }
CWinThread* AfxGetThread() { return registeredApp; }
CWnd* AfxGetMainWnd() { return registeredApp != nullptr ? registeredApp->GetMainWnd() : nullptr; }
void AfxEnableControlContainer() {}

int AfxWinMain()
{
    CWinApp* app = AfxGetApp();
    if (app == nullptr) {
        return -1;
    }
    if (!app->InitInstance()) {
        // A main window created before InitInstance failed is destroyed, so no window is left
        // behind without a loop to run it.
        if (app->m_pMainWnd != nullptr) {
            app->m_pMainWnd->DestroyWindow();
        }
        return app->ExitInstance();
    }
    return app->Run();
}
