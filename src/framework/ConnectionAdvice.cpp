/*
 * Connects a sink to one connection point of a source. It keeps the point and its cookie so that
 * the connection can be cut later.
 */
#include "framework/ConnectionAdvice.h"

HRESULT ConnectionAdvice::Advise(IUnknown* source, REFIID events, IUnknown* sink)
{
    // Drops any earlier connection first, so one holder never keeps two.
    Unadvise();
    ComPtr<IConnectionPointContainer> container;
    HRESULT hr = source->QueryInterface(__uuidof(IConnectionPointContainer), container.PutVoid());
    ComPtr<IConnectionPoint> point;
    if (SUCCEEDED(hr)) {
        hr = container->FindConnectionPoint(events, point.Put());
    }
    if (SUCCEEDED(hr)) {
        hr = point->Advise(sink, &m_cookie);
    }
    if (SUCCEEDED(hr)) {
        // Only a successful Advise stores the point, so Unadvise acts only on a valid cookie.
        m_point = point;
    }
    return hr;
}

void ConnectionAdvice::Unadvise()
{
    if (m_point) {
        m_point->Unadvise(m_cookie);
        m_point.Reset();
        m_cookie = 0;
    }
}
