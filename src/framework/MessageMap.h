// Message maps: one declarative table per class, chained to the base class's table. Each entry
// names a message (or a command id range) and a member function; a small template adapter cracks
// WPARAM/LPARAM for that member's signature, so a handler with the wrong signature does not compile.
#pragma once

#include <windows.h>

class CWnd;

// One table row, which matches either a fixed range of messages or a single message id read at run
// time.
struct MessageMapEntry {
    UINT message = 0;             // first message of the range; 0 ends the table
    UINT messageLast = 0;         // last message of the range
    // For WM_COMMAND rows, message and messageLast are both WM_COMMAND. Matches does not look at
    // code or the id range.
    UINT code = 0;                // WM_COMMAND notification code
    UINT idFirst = 0;             // WM_COMMAND id range
    UINT idLast = 0;
    const UINT* registered = nullptr; // message id known only at run time (RegisterWindowMessage)
    // Every handler is reached through this one signature; the templates below adapt it to the
    // member's own parameters.
    LRESULT (*invoke)(CWnd& wnd, UINT message, WPARAM wParam, LPARAM lParam) = nullptr;

    bool Matches(UINT msg) const
    {
        // A registered id still 0 never matches. The variable is read on each call, so it may be
        // filled after the table is built. A range row such as the color row matches every message
        // from WM_CTLCOLORMSGBOX to WM_CTLCOLORSTATIC.
        return registered != nullptr ? (*registered != 0 && msg == *registered)
                                     : (msg >= message && msg <= messageLast);
    }
};

struct MessageMap {
    const MessageMap* base;
    // END_MESSAGE_MAP appends MessageMapEntry{}, in which message is 0 and invoke is null.
    const MessageMapEntry* entries; // ends with an entry whose invoke is null
};

namespace msgmap {

template <class T> struct MemberOf;
// Only a non-const, unqualified member function matches this specialization, so a handler declared
// const does not compile in a table.
template <class R, class C, class... A> struct MemberOf<R (C::*)(A...)> {
    using Class = C;
};
template <auto F> using ClassOf = typename MemberOf<decltype(F)>::Class;
// The static_cast is unchecked; it relies on the entry sitting in the table of the handler's own
// class.
template <auto F> ClassOf<F>& Self(CWnd& wnd) { return static_cast<ClassOf<F>&>(wnd); }

inline POINT PointOf(LPARAM lParam)
{
    // The cast to short keeps negative coordinates, for example on a monitor left of the primary
    // one: a low word of 0xFFF6 becomes -10.
    return POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

// Passes wParam and lParam unchanged and returns the handler's result.
template <auto F> LRESULT Raw(CWnd& w, UINT, WPARAM wp, LPARAM lp) { return (Self<F>(w).*F)(wp, lp); }
// The handler's work is the message's whole answer; 0 is returned.
template <auto F> LRESULT Void(CWnd& w, UINT, WPARAM, LPARAM) { (Self<F>(w).*F)(); return 0; }
// Passes the key and button flags from wParam and the cursor point from lParam.
template <auto F> LRESULT Mouse(CWnd& w, UINT, WPARAM wp, LPARAM lp)
{
    (Self<F>(w).*F)(static_cast<UINT>(wp), PointOf(lp));
    return 0;
}
template <auto F> LRESULT Create(CWnd& w, UINT, WPARAM, LPARAM lp)
{
    // Returns the handler's value, so the handler decides whether window creation goes on.
    return (Self<F>(w).*F)(reinterpret_cast<LPCREATESTRUCTW>(lp));
}
template <auto F> LRESULT Move(CWnd& w, UINT, WPARAM, LPARAM lp)
{
    const POINT p = PointOf(lp);
    (Self<F>(w).*F)(p.x, p.y);
    return 0;
}
template <auto F> LRESULT Size(CWnd& w, UINT, WPARAM wp, LPARAM lp)
{
    (Self<F>(w).*F)(static_cast<UINT>(wp), LOWORD(lp), HIWORD(lp));
    return 0;
}
template <auto F> LRESULT Timer(CWnd& w, UINT, WPARAM wp, LPARAM)
{
    (Self<F>(w).*F)(static_cast<UINT_PTR>(wp));
    return 0;
}
template <auto F> LRESULT EraseBkgnd(CWnd& w, UINT, WPARAM wp, LPARAM)
{
    // The handler's nonzero answer tells Windows that the background is erased.
    return (Self<F>(w).*F)(reinterpret_cast<HDC>(wp));
}
template <auto F> LRESULT ShowWindow(CWnd& w, UINT, WPARAM wp, LPARAM lp)
{
    (Self<F>(w).*F)(static_cast<BOOL>(wp), static_cast<UINT>(lp));
    return 0;
}
template <auto F> LRESULT Enable(CWnd& w, UINT, WPARAM wp, LPARAM)
{
    (Self<F>(w).*F)(static_cast<BOOL>(wp));
    return 0;
}
template <auto F> LRESULT QueryDragIcon(CWnd& w, UINT, WPARAM, LPARAM)
{
    // The icon handle goes back as the LRESULT.
    return reinterpret_cast<LRESULT>((Self<F>(w).*F)());
}
template <auto F> LRESULT HotKey(CWnd& w, UINT, WPARAM wp, LPARAM lp)
{
    (Self<F>(w).*F)(static_cast<UINT>(wp), LOWORD(lp), HIWORD(lp));
    return 0;
}
// It receives the message too, because one entry covers the whole range of control-color messages.
template <auto F> LRESULT CtlColor(CWnd& w, UINT msg, WPARAM wp, LPARAM lp);
template <auto F> LRESULT CommandRange(CWnd& w, UINT, WPARAM wp, LPARAM)
{
    (Self<F>(w).*F)(LOWORD(wp));
    return 0;
}

constexpr MessageMapEntry Entry(UINT msg, LRESULT (*invoke)(CWnd&, UINT, WPARAM, LPARAM))
{
    // A single-message row: the range starts and ends at msg, and no run-time id is used.
    return MessageMapEntry{msg, msg, 0, 0, 0, nullptr, invoke};
}
constexpr MessageMapEntry Command(UINT code, UINT first, UINT last,
                                  LRESULT (*invoke)(CWnd&, UINT, WPARAM, LPARAM))
{
    // Every command row has WM_COMMAND as its message; code 0 is the code that menus and
    // accelerators send.
    return MessageMapEntry{WM_COMMAND, WM_COMMAND, code, first, last, nullptr, invoke};
}

} // namespace msgmap

// Declares the table in a class body.
#define DECLARE_MESSAGE_MAP()                             \
protected:                                                \
    static const MessageMap* GetThisMessageMap();         \
    const MessageMap* GetMessageMap() const override;

// ThisClass is the alias that the ON_ macros use to name handlers. The macro opens an array
// initializer that END_MESSAGE_MAP closes, so each entry macro ends with its own comma.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                           \
    const MessageMap* theClass::GetMessageMap() const { return GetThisMessageMap(); }    \
    const MessageMap* theClass::GetThisMessageMap()                                      \
    {                                                                                    \
        using ThisClass = theClass;                                                      \
        using TheBaseClass = baseClass;                                                  \
        static const MessageMapEntry entries[] = {

// The table is built once, on the first call. Its base link comes from the base class's
// GetThisMessageMap, so the base class must declare a map as well.
#define END_MESSAGE_MAP()                                                      \
            MessageMapEntry{}};                                                \
        static const MessageMap map{TheBaseClass::GetThisMessageMap(), entries}; \
        return &map;                                                           \
    }

// Entries. The handler signatures follow the message.
#define ON_MESSAGE(msg, fn) msgmap::Entry(msg, &msgmap::Raw<&ThisClass::fn>),          // LRESULT fn(WPARAM, LPARAM)
// Message 0 with a pointer to the variable that holds the registered id.
#define ON_REGISTERED_MESSAGE(idVar, fn)                                               \
    MessageMapEntry{0, 0, 0, 0, 0, &idVar, &msgmap::Raw<&ThisClass::fn>},              // LRESULT fn(WPARAM, LPARAM)
// An id range of just id, with code 0.
#define ON_COMMAND(id, fn) msgmap::Command(0, id, id, &msgmap::Void<&ThisClass::fn>),  // void fn()
#define ON_COMMAND_RANGE(first, last, fn)                                              \
    msgmap::Command(0, first, last, &msgmap::CommandRange<&ThisClass::fn>),            // void fn(UINT id)
// BN_CLICKED is 0, so a button click arrives as a plain command.
#define ON_BN_CLICKED(id, fn) ON_COMMAND(id, fn)
#define ON_WM_CREATE() msgmap::Entry(WM_CREATE, &msgmap::Create<&ThisClass::OnCreate>),
#define ON_WM_DESTROY() msgmap::Entry(WM_DESTROY, &msgmap::Void<&ThisClass::OnDestroy>),
#define ON_WM_CLOSE() msgmap::Entry(WM_CLOSE, &msgmap::Void<&ThisClass::OnClose>),
#define ON_WM_PAINT() msgmap::Entry(WM_PAINT, &msgmap::Void<&ThisClass::OnPaint>),
#define ON_WM_ERASEBKGND() msgmap::Entry(WM_ERASEBKGND, &msgmap::EraseBkgnd<&ThisClass::OnEraseBkgnd>),
#define ON_WM_MOVE() msgmap::Entry(WM_MOVE, &msgmap::Move<&ThisClass::OnMove>),
#define ON_WM_SIZE() msgmap::Entry(WM_SIZE, &msgmap::Size<&ThisClass::OnSize>),
#define ON_WM_SHOWWINDOW() msgmap::Entry(WM_SHOWWINDOW, &msgmap::ShowWindow<&ThisClass::OnShowWindow>),
#define ON_WM_ENABLE() msgmap::Entry(WM_ENABLE, &msgmap::Enable<&ThisClass::OnEnable>),
#define ON_WM_TIMER() msgmap::Entry(WM_TIMER, &msgmap::Timer<&ThisClass::OnTimer>),
#define ON_WM_HOTKEY() msgmap::Entry(WM_HOTKEY, &msgmap::HotKey<&ThisClass::OnHotKey>),
#define ON_WM_QUERYDRAGICON() msgmap::Entry(WM_QUERYDRAGICON, &msgmap::QueryDragIcon<&ThisClass::OnQueryDragIcon>),
#define ON_WM_MOUSEMOVE() msgmap::Entry(WM_MOUSEMOVE, &msgmap::Mouse<&ThisClass::OnMouseMove>),
#define ON_WM_MOUSEHOVER() msgmap::Entry(WM_MOUSEHOVER, &msgmap::Mouse<&ThisClass::OnMouseHover>),
#define ON_WM_MOUSELEAVE() msgmap::Entry(WM_MOUSELEAVE, &msgmap::Void<&ThisClass::OnMouseLeave>),
#define ON_WM_LBUTTONDOWN() msgmap::Entry(WM_LBUTTONDOWN, &msgmap::Mouse<&ThisClass::OnLButtonDown>),
#define ON_WM_LBUTTONUP() msgmap::Entry(WM_LBUTTONUP, &msgmap::Mouse<&ThisClass::OnLButtonUp>),
#define ON_WM_LBUTTONDBLCLK() msgmap::Entry(WM_LBUTTONDBLCLK, &msgmap::Mouse<&ThisClass::OnLButtonDblClk>),
#define ON_WM_RBUTTONDOWN() msgmap::Entry(WM_RBUTTONDOWN, &msgmap::Mouse<&ThisClass::OnRButtonDown>),
// One row spans the consecutive control-color messages, from WM_CTLCOLORMSGBOX to
// WM_CTLCOLORSTATIC.
#define ON_WM_CTLCOLOR()                                                                   \
    MessageMapEntry{WM_CTLCOLORMSGBOX, WM_CTLCOLORSTATIC, 0, 0, 0, nullptr,               \
                    &msgmap::CtlColor<&ThisClass::OnCtlColor>},
