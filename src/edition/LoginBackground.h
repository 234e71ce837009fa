// Which login background a login page gets: pages whose address ends in "v=1.3" (any letter
// case) were made for the larger picture.
#pragma once

#include <windows.h>

#include <string>

WORD LoginBackgroundId(const std::wstring& clientUrl);
