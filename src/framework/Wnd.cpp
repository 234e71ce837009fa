/*
 * Implements CWnd's handle maps, window creation, subclassing and message routing. CreateEx arms a
 * per-thread CBT hook, so the new handle is attached and its procedure replaced by AfxWndProc
 * before its first message. AfxWndProc finds the object in the permanent map and records the
 * current message for Default. It then calls WindowProc, which tries the message maps and falls
 * back to the saved original procedure. On WM_NCDESTROY the object is unsubclassed and detached,
 * and destroying the main window posts quit.
 */
#include "framework/Wnd.h"

#include <memory>
#include <unordered_map>

#include "framework/WinApp.h"

namespace {

// The framework lives on the one GUI thread; each thread still gets its own maps, as windows
// belong to the thread that created them.
// Objects for foreign windows. A temporary never owns its window, so its handle is taken away
// before it is destroyed.
class TemporaryMap {
public:
    CWnd* Find(HWND hWnd)
    {
        // operator[] creates an empty slot on the first lookup, so a handle keeps the same
        // temporary object until Clear.
        auto& temporary = m_map[hWnd];
        if (!temporary) {
            temporary = std::make_unique<CWnd>();
            temporary->m_hWnd = hWnd;
        }
        return temporary.get();
    }
    void Clear()
    {
        for (auto& [hWnd, wnd] : m_map) {
            // With m_hWnd null, every check in ~CWnd fails, so the foreign window is neither
            // destroyed nor removed from the permanent map.
            wnd->m_hWnd = nullptr;
        }
        m_map.clear();
    }

private:
    std::unordered_map<HWND, std::unique_ptr<CWnd>> m_map;
};

// Each thread's maps live as long as the process: with the mingw runtime, thread-local objects
// that have destructors crash a thread on exit, so the per-thread storage holds plain pointers.
template <class Map> Map& ThreadMap()
{
    thread_local Map* map = nullptr;
    if (map == nullptr) {
        map = new Map();
    }
    return *map;
}
std::unordered_map<HWND, CWnd*>& PermanentMap() { return ThreadMap<std::unordered_map<HWND, CWnd*>>(); }
TemporaryMap& Temporaries() { return ThreadMap<TemporaryMap>(); }
// This is the object waiting for the next window created on this thread. HookWindowCreate sets it,
// and the hook or UnhookWindowCreate clears it.
thread_local CWnd* windowInit = nullptr;
// The hook is installed on a thread's first CreateEx and then stays installed for that thread.
thread_local HHOOK cbtHook = nullptr;

struct CurrentMessage {
    HWND hWnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
// Default replays this message, so Default gives a meaningful result only inside a handler that
// AfxWndProc is running.
thread_local CurrentMessage currentMessage{};

const wchar_t frameworkClassName[] = L"VantorFrameworkWnd";

void RegisterFrameworkClass()
{
    WNDCLASSEXW wc{};
    // The class is registered once per module; later calls find it and return.
    if (GetClassInfoExW(GetModuleHandleW(nullptr), frameworkClassName, &wc)) {
        return;
    }
    wc.cbSize = sizeof(wc);
    wc.style = CS_DBLCLKS;
    // DefWindowProcW is the class procedure, so subclassing in the hook saves it as m_pfnSuper,
    // and unhandled messages end up there.
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = frameworkClassName;
    RegisterClassExW(&wc);
}

} // namespace

const CRuntimeClass CWnd::classCWnd{"CWnd", nullptr};
const CRuntimeClass* CWnd::GetRuntimeClass() const { return &classCWnd; }

const MessageMap* CWnd::GetThisMessageMap()
{
    static const MessageMapEntry entries[] = {MessageMapEntry{}};
    static const MessageMap map{nullptr, entries};
    return &map;
}
const MessageMap* CWnd::GetMessageMap() const { return GetThisMessageMap(); }

CWnd::~CWnd()
{
    // A framework window outliving its object would call into freed memory.
    if (m_hWnd != nullptr && FromHandlePermanent(m_hWnd) == this) {
        ::DestroyWindow(m_hWnd);
    }
    // DestroyWindow normally detaches the object through OnFinalNcDestroy. If the window survives
    // or never passed through AfxWndProc, the map would still point at this object, so it is
    // detached here.
    if (m_hWnd != nullptr && FromHandlePermanent(m_hWnd) == this) {
        Detach();
    }
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    const auto it = PermanentMap().find(hWnd);
    return it == PermanentMap().end() ? nullptr : it->second;
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    if (hWnd == nullptr) {
        return nullptr;
    }
    if (CWnd* wnd = FromHandlePermanent(hWnd)) {
        return wnd;
    }
    return Temporaries().Find(hWnd);
}

void CWnd::DeleteTempMap()
{
    Temporaries().Clear();
}

BOOL CWnd::Attach(HWND hWnd)
{
    // Attach refuses a null handle, an object that already has one, and a handle that another
    // object already owns.
    if (hWnd == nullptr || m_hWnd != nullptr || FromHandlePermanent(hWnd) != nullptr) {
        return FALSE;
    }
    m_hWnd = hWnd;
    PermanentMap()[hWnd] = this;
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND hWnd = m_hWnd;
    if (hWnd != nullptr && FromHandlePermanent(hWnd) == this) {
        PermanentMap().erase(hWnd);
    }
    m_hWnd = nullptr;
    return hWnd;
}

void CWnd::SubclassAttached()
{
    PreSubclassWindow();
    const auto previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    // If AfxWndProc is already installed, the saved procedure is kept, because otherwise
    // DefWindowProc would call back into AfxWndProc without end.
    if (previous != &AfxWndProc) {
        m_pfnSuper = previous;
    }
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    if (!Attach(hWnd)) {
        return FALSE;
    }
    SubclassAttached();
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    // A null parent or a missing item gives FALSE without attaching anything.
    HWND item = parent != nullptr ? ::GetDlgItem(parent->m_hWnd, static_cast<int>(id)) : nullptr;
    return item != nullptr && SubclassWindow(item);
}

HWND CWnd::UnsubclassWindow()
{
    // The original procedure is put back only when one was saved. Detach then removes the map
    // entry either way.
    if (m_pfnSuper != nullptr) {
        SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
        m_pfnSuper = nullptr;
    }
    return Detach();
}

LRESULT CALLBACK AfxCbtFilterHook(int code, WPARAM wParam, LPARAM lParam)
{
    // Only the first window created after arming is taken. windowInit is cleared before Attach, so
    // windows created while this one is being created are left alone.
    if (code == HCBT_CREATEWND && windowInit != nullptr) {
        CWnd* wnd = windowInit;
        windowInit = nullptr;
        if (wnd->Attach(reinterpret_cast<HWND>(wParam))) {
            wnd->SubclassAttached();
        }
    }
    return CallNextHookEx(cbtHook, code, wParam, lParam);
}

void CWnd::HookWindowCreate(CWnd* wnd)
{
    if (cbtHook == nullptr) {
        cbtHook = SetWindowsHookExW(WH_CBT, &AfxCbtFilterHook, nullptr, GetCurrentThreadId());
    }
    windowInit = wnd;
}

bool CWnd::UnhookWindowCreate()
{
    // windowInit still being set means no window was created since arming, so no HCBT_CREATEWND
    // arrived. It is cleared so a later, unrelated window is not taken.
    if (windowInit != nullptr) {
        windowInit = nullptr;
        return false;
    }
    return true;
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style,
                    const RECT& rect, CWnd* parent, UINT id, LPVOID param)
{
    // A null class name selects the framework's own registered class.
    if (className == nullptr) {
        RegisterFrameworkClass();
        className = frameworkClassName;
    }
    HookWindowCreate(this);
    // The rect is turned into position and size; for example, {10, 20, 110, 70} gives x 10, y 20,
    // width 100 and height 50.
    HWND hWnd = ::CreateWindowExW(exStyle, className, windowName, style, rect.left, rect.top,
                                  rect.right - rect.left, rect.bottom - rect.top,
                                  parent != nullptr ? parent->m_hWnd : nullptr,
                                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
                                  GetModuleHandleW(nullptr), param);
    UnhookWindowCreate();
    return hWnd != nullptr;
}

BOOL CWnd::DestroyWindow()
{
    // Without a handle this returns FALSE and calls nothing.
    return m_hWnd != nullptr && ::DestroyWindow(m_hWnd);
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // result stays 0 unless the handler or DefWindowProc sets it.
    if (!OnWndMsg(message, wParam, lParam, &result)) {
        result = DefWindowProc(message, wParam, lParam);
    }
    return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pfnSuper != nullptr) {
        return ::CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam);
    }
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    return DefWindowProc(currentMessage.message, currentMessage.wParam, currentMessage.lParam);
}

HBRUSH CWnd::OnCtlColor(HDC, CWnd*, UINT) { return reinterpret_cast<HBRUSH>(Default()); }

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // WM_COMMAND is handled only by OnCommand, and the general loop below skips the command
    // entries.
    if (message == WM_COMMAND) {
        if (OnCommand(wParam, lParam)) {
            *result = 0;
            return TRUE;
        }
        return FALSE;
    }
    // Maps are searched from the most derived class towards the base classes, and the first
    // matching entry wins. Each entries array ends with an entry whose invoke is null.
    for (const MessageMap* map = GetMessageMap(); map != nullptr; map = map->base) {
        for (const MessageMapEntry* e = map->entries; e->invoke != nullptr; ++e) {
            if (e->message != WM_COMMAND && e->Matches(message)) {
                *result = e->invoke(*this, message, wParam, lParam);
                return TRUE;
            }
        }
    }
    return FALSE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    // Menus and accelerators carry no control; both count as a plain command.
    const UINT code = lParam == 0 ? 0 : HIWORD(wParam);
    for (const MessageMap* map = GetMessageMap(); map != nullptr; map = map->base) {
        for (const MessageMapEntry* e = map->entries; e->invoke != nullptr; ++e) {
            // Entries for registered messages are skipped. The id range idFirst..idLast includes
            // both ends.
            if (e->message == WM_COMMAND && e->registered == nullptr && e->code == code &&
                id >= e->idFirst && id <= e->idLast) {
                e->invoke(*this, WM_COMMAND, wParam, lParam);
                return TRUE;
            }
        }
    }
    return FALSE;
}

void CWnd::OnFinalNcDestroy()
{
    // When the main window is destroyed, PostQuitMessage(0) makes Run's GetMessageW return 0,
    // which ends the loop.
    if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd == this) {
        ::PostQuitMessage(0);
        app->m_pMainWnd = nullptr;
    }
    // The object is detached before PostNcDestroy, so a PostNcDestroy that deletes the object
    // leaves no map entry behind.
    UnsubclassWindow();
    PostNcDestroy();
}

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* wnd = CWnd::FromHandlePermanent(hWnd);
    if (wnd == nullptr) {
        return ::DefWindowProcW(hWnd, message, wParam, lParam);
    }
    // The outer message is saved because handlers can send nested messages, and Default must
    // replay the right one after they return.
    const CurrentMessage saved = currentMessage;
    currentMessage = {hWnd, message, wParam, lParam};
    const LRESULT result = wnd->WindowProc(message, wParam, lParam);
    // WindowProc may have detached the window or handed it to another object, so only the object
    // still mapped gets the final clean-up.
    if (message == WM_NCDESTROY && CWnd::FromHandlePermanent(hWnd) == wnd) {
        wnd->OnFinalNcDestroy();
    }
    currentMessage = saved;
    return result;
}

// A RECT is two POINTs, so a count of 2 converts both corners.
void CWnd::ScreenToClient(RECT* r) const
{
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(r), 2);
}

void CWnd::ClientToScreen(RECT* r) const
{
    ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(r), 2);
}

namespace {
BOOL ModifyLong(HWND hWnd, int index, DWORD remove, DWORD add, UINT flags)
{
    const DWORD style = static_cast<DWORD>(::GetWindowLongW(hWnd, index));
    const DWORD changed = (style & ~remove) | add;
    // Nothing is written when the bits would not change, and the caller gets FALSE.
    if (changed == style) {
        return FALSE;
    }
    ::SetWindowLongW(hWnd, index, static_cast<LONG>(changed));
    // Non-zero flags, such as SWP_FRAMECHANGED, make the window apply the new style without
    // moving, sizing or activating it.
    if (flags != 0) {
        ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
    }
    return TRUE;
}
} // namespace

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags)
{
    return ModifyLong(m_hWnd, GWL_STYLE, remove, add, flags);
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT flags)
{
    return ModifyLong(m_hWnd, GWL_EXSTYLE, remove, add, flags);
}

std::wstring CWnd::GetWindowText() const
{
    // The extra character is room for the terminator. The string is then resized to the count that
    // was actually copied.
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(m_hWnd)) + 1, L'\0');
    text.resize(static_cast<size_t>(::GetWindowTextW(m_hWnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

void CWnd::CenterWindow(CWnd* alternateOwner)
{
    const DWORD style = GetStyle();
    HWND center = alternateOwner != nullptr ? alternateOwner->m_hWnd
                  : (style & WS_CHILD)       ? ::GetParent(m_hWnd)
                                             : ::GetWindow(m_hWnd, GW_OWNER);
    if (center != nullptr) {
        const DWORD centerStyle = static_cast<DWORD>(::GetWindowLongW(center, GWL_STYLE));
        if (!(centerStyle & WS_VISIBLE) || (centerStyle & WS_MINIMIZE)) {
            center = nullptr; // a hidden or minimized owner gives no sensible centre
        }
    }
    RECT area{};
    RECT target{};
    // A child is centred within its parent's client area, and the centre window's client rect is
    // mapped into the parent's coordinates.
    if (style & WS_CHILD) {
        HWND parent = ::GetParent(m_hWnd);
        ::GetClientRect(parent, &area);
        if (center != nullptr) {
            ::GetClientRect(center, &target);
            ::MapWindowPoints(center, parent, reinterpret_cast<POINT*>(&target), 2);
        } else {
            target = area;
        }
    } else {
        HWND anchor = center;
        if (anchor == nullptr) {
            CWnd* main = AfxGetMainWnd();
            // With no centre window, a top-level window uses the main window's monitor, or its own
            // monitor if there is no main window.
            anchor = main != nullptr ? main->m_hWnd : m_hWnd;
        }
        MONITORINFO info{};
        info.cbSize = sizeof(info);
        ::GetMonitorInfoW(::MonitorFromWindow(anchor, MONITOR_DEFAULTTONEAREST), &info);
        area = info.rcWork;
        if (center != nullptr) {
            ::GetWindowRect(center, &target);
        } else {
            target = area;
        }
    }
    RECT self{};
    ::GetWindowRect(m_hWnd, &self);
    const int width = self.right - self.left;
    const int height = self.bottom - self.top;
    // For example, a target from 0 to 1000 and a width of 300 give x = 500 - 150 = 350.
    int x = (target.left + target.right) / 2 - width / 2;
    int y = (target.top + target.bottom) / 2 - height / 2;
    // The right edge is checked before the left, so a window wider than the area ends up aligned
    // to the left. For example, with area.right 1200, x 1000 and width 300, x becomes 900.
    if (x + width > area.right) x = area.right - width;
    if (x < area.left) x = area.left;
    if (y + height > area.bottom) y = area.bottom - height;
    if (y < area.top) y = area.top;
    ::SetWindowPos(m_hWnd, nullptr, x, y, -1, -1, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
