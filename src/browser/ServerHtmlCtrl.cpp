/*
 * Puts an offline view in place of the page when the top-level page cannot be reached, and tries
 * the page again on a schedule. An unreachable error goes to ShowOffline, which keeps the address
 * and sets the next try. TryNow navigates again, and any top-level completion or other error goes
 * to PageReached, which shows the page again. The timer runs only while m_inView is set.
 */
#include "browser/ServerHtmlCtrl.h"

#include <cwchar>
#include <utility>

#include "browser/HostOfUrl.h"
#include "browser/RetryDelay.h"
#include "browser/ThreadRetryTimer.h"
#include "browser/UnreachableStatus.h"
#include "edition/EditionProfile.h"

IMPLEMENT_DYNAMIC(CServerHtmlCtrl, CHtmlCtrl)

BEGIN_MESSAGE_MAP(CServerHtmlCtrl, CHtmlCtrl)
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {
// The local time `delayMs` from now, as hours, minutes and seconds.
std::wstring ClockTimeIn(UINT delayMs)
{
    FILETIME now{};
    ::GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER at{{now.dwLowDateTime, now.dwHighDateTime}};
    // FILETIME counts 100 ns units, so each millisecond is 10000 of them; 5000 ms adds 50,000,000.
    at.QuadPart += static_cast<ULONGLONG>(delayMs) * 10000;
    const FILETIME utc{at.LowPart, at.HighPart};
    FILETIME local{};
    SYSTEMTIME time{};
    ::FileTimeToLocalFileTime(&utc, &local);
    ::FileTimeToSystemTime(&local, &time);
    wchar_t text[16];
    // "hh:mm:ss" and its terminator take 9 of the 16 characters.
    std::swprintf(text, 16, L"%02u:%02u:%02u", time.wHour, time.wMinute, time.wSecond);
    return text;
}
} // namespace

// The seed mixes the tick count with the process id, which is then used to draw each wait's
// spread.
CServerHtmlCtrl::CServerHtmlCtrl()
    : m_timer(std::make_unique<ThreadRetryTimer>()),
      m_random(static_cast<unsigned>(::GetTickCount64() ^ ::GetCurrentProcessId()))
{
}

CServerHtmlCtrl::~CServerHtmlCtrl() = default;

void CServerHtmlCtrl::SetRetryTimer(std::unique_ptr<RetryTimer> timer)
{
    // Stops the old timer before it is replaced, so its pending callback cannot call TryNow.
    m_timer->Stop();
    m_timer = std::move(timer);
}

void CServerHtmlCtrl::Reload()
{
    if (m_offline) {
        TryNow();
    } else {
        Refresh2(REFRESH_COMPLETELY);
    }
}

void CServerHtmlCtrl::SetInView(bool inView)
{
    m_inView = inView;
    // Going out of view cancels the pending try.
    if (!inView) {
        m_timer->Stop();
    } else if (m_offline) {
        // Coming back into view arms the timer again toward the same m_nextTryAt, so the wait goes
        // on; if that moment has passed, the delay is 0 and the try runs at once.
        ArmTimer();
    }
}

void CServerHtmlCtrl::OnNavigateComplete2(IDispatch* frame, const std::wstring& url)
{
    if (IsTopLevel(frame)) {
        PageReached();
    }
    CHtmlCtrl::OnNavigateComplete2(frame, url);
}

void CServerHtmlCtrl::OnNavigateError(IDispatch* frame, const std::wstring& url, const std::wstring& targetFrame,
                                      LONG status, BOOL* cancel)
{
    if (!IsTopLevel(frame)) {
        CHtmlCtrl::OnNavigateError(frame, url, targetFrame, status, cancel);
    } else if (IsUnreachableStatus(status)) {
        *cancel = TRUE; // the offline view instead of the control's error page
        ShowOffline(url);
    } else {
        PageReached(); // the server answered, if only with an error of its own
    }
}

BOOL CServerHtmlCtrl::PreTranslateMessage(MSG* msg)
{
    // F5 is taken here only while offline, where it starts a try instead of going to the control.
    if (m_offline && msg->message == WM_KEYDOWN && msg->wParam == VK_F5) {
        TryNow();
        return TRUE;
    }
    return CHtmlCtrl::PreTranslateMessage(msg);
}

void CServerHtmlCtrl::OnSize(UINT type, int cx, int cy)
{
    CHtmlCtrl::OnSize(type, cx, cy);
    // The view exists only after the first ShowOffline.
    if (m_view.m_hWnd != nullptr) {
        m_view.MoveWindow(0, 0, cx, cy, TRUE);
    }
}

void CServerHtmlCtrl::OnDestroy()
{
    // Stops the timer before the window goes, so no later tick calls TryNow.
    m_timer->Stop();
    CHtmlCtrl::OnDestroy();
}

void CServerHtmlCtrl::ShowOffline(const std::wstring& url)
{
    m_failedUrl = url;
    m_trying = false;
    const bool wasOffline = std::exchange(m_offline, true);
    // Only the first loss resets the count and creates the view. A try that fails again keeps
    // m_triesMade, so the waits grow.
    if (!wasOffline) {
        m_triesMade = 0;
        if (m_view.m_hWnd == nullptr) {
            m_view.Create(*this, [this] { TryNow(); });
        }
    }
    // The wait is set before the view is shown, so its line already shows the next try.
    WaitForNextTry();
    if (!wasOffline) {
        ShowControl(false);
        m_view.ShowWindow(SW_SHOW);
        OnOfflineShown();
    }
}

void CServerHtmlCtrl::PageReached()
{
    // Clears m_offline and returns at once when the page was not offline.
    if (!std::exchange(m_offline, false)) {
        return;
    }
    m_trying = false;
    m_timer->Stop();
    ShowControl(true);
    m_view.ShowWindow(SW_HIDE);
}

void CServerHtmlCtrl::TryNow()
{
    // The count goes up first: the first try makes it 1 and arms about 15 s. If that try fails,
    // ShowOffline keeps 1 and sets about 15 s from the failure.
    ++m_triesMade;
    m_trying = true;
    // Should this try never end, the next one still comes.
    WaitForNextTry();
    Navigate(m_failedUrl.c_str());
}

void CServerHtmlCtrl::WaitForNextTry()
{
    const double spread = std::uniform_real_distribution<double>(-1.0, 1.0)(m_random);
    m_nextTryAt = m_timer->Now() + RetryDelayMs(m_triesMade, spread);
    ShowNextTryLine();
    ArmTimer();
}

void CServerHtmlCtrl::ArmTimer()
{
    if (!m_inView) {
        return;
    }
    const ULONGLONG now = m_timer->Now();
    // A moment already past gives a delay of 0.
    m_timer->Start(static_cast<UINT>(m_nextTryAt > now ? m_nextTryAt - now : 0), [this] { TryNow(); });
}

void CServerHtmlCtrl::ShowNextTryLine()
{
    const ULONGLONG now = m_timer->Now();
    const UINT wait = static_cast<UINT>(m_nextTryAt > now ? m_nextTryAt - now : 0);
    // During a try the line shows the trying text. Otherwise it shows the next-try text with the
    // local clock time.
    m_view.SetLines(HostOfUrl(m_failedUrl),
                    m_trying ? g_profile.offlineTryingText : g_profile.offlineNextTryText + ClockTimeIn(wait));
}
