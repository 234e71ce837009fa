// The hand-over convention with the login page: the page hands the user over to the game by
// navigating to the game's address with the marker as its very end.
#pragma once

#include <string>

// True when `url` is longer than `marker` and its last characters, with A-Z lower-cased, are
// exactly `marker`. Anything after the marker (a fragment, a parameter, a slash) means no.
bool IsHandOverUrl(const std::wstring& url, const std::wstring& marker);
