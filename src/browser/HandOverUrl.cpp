/*
 * Wraps EndsInMarker so that the marker alone, with nothing before it, is no hand-over.
 */
#include "browser/HandOverUrl.h"

#include "edition/EndsInMarker.h"

bool IsHandOverUrl(const std::wstring& url, const std::wstring& marker)
{
    return EndsInMarker(url, marker, MarkerAlone::DoesNotCount);
}
