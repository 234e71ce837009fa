// How long the client waits after a failed try before it tries to reach the page again: about
// 5 s, 15 s, 30 s, then every 60 s, so that a player watching the window sees it come back soon
// after the server does. Each wait moves by up to a fifth either way, so that thousands of
// clients do not all come back in the same second after a maintenance.
#pragma once

#include <windows.h>

// `triesMade` tries have failed since the page was lost (0 after the first failure); `spread`,
// from -1 to 1, says how far within the fifth this wait moves.
UINT RetryDelayMs(unsigned triesMade, double spread);
