// The one rule for addresses that end in a marker: the address's last characters, with only A-Z
// lower-cased, are exactly the marker (which is written in lower case). Anything after the marker
// (a fragment, a parameter, a slash) means no.
#pragma once

#include <string>

// Whether an address that is the marker and nothing else counts. The login background takes it;
// the hand-over does not, since a real game address always comes before the marker.
enum class MarkerAlone { Counts, DoesNotCount };

bool EndsInMarker(const std::wstring& address, const std::wstring& marker, MarkerAlone alone);
