// The host name of a web address, as the offline view names the server it cannot reach: without
// scheme, user, port, path, query or fragment. An address without "://" is its own host.
#pragma once

#include <string>

std::wstring HostOfUrl(const std::wstring& url);
