#include "browser/UnreachableStatus.h"

#include <algorithm>
#include <array>

namespace {
// The URL moniker's connection-level failures, which the control reports as HRESULTs. The
// networking library's own codes are not among the control's documented statuses; they are
// taken too, in case a control passes them on, and cannot be mistaken for HTTP statuses.
constexpr std::array<LONG, 9> unreachable{
    static_cast<LONG>(0x800C0004), // INET_E_CANNOT_CONNECT
    static_cast<LONG>(0x800C0005), // INET_E_RESOURCE_NOT_FOUND: the server or its name was not found
    static_cast<LONG>(0x800C0008), // INET_E_DOWNLOAD_FAILURE: the connection failed or broke off
    static_cast<LONG>(0x800C000B), // INET_E_CONNECTION_TIMEOUT
    12002,                         // ERROR_INTERNET_TIMEOUT
    12007,                         // ERROR_INTERNET_NAME_NOT_RESOLVED
    12029,                         // ERROR_INTERNET_CANNOT_CONNECT
    12030,                         // ERROR_INTERNET_CONNECTION_ABORTED
    12031,                         // ERROR_INTERNET_CONNECTION_RESET
};
} // namespace

bool IsUnreachableStatus(LONG status)
{
    return std::find(unreachable.begin(), unreachable.end(), status) != unreachable.end();
}
