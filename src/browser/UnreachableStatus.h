// Whether a failed navigation means that the server could not be reached at all, from the status
// the browser control reports with it. An HTTP status is an answer from the server (a 503
// maintenance notice, a 404), and certificate and security errors are the control's to handle:
// neither is "unreachable". Under wine's control without its HTML engine a page that was reached
// still fails, with "class not registered", which must not count either.
#pragma once

#include <windows.h>

bool IsUnreachableStatus(LONG status);
