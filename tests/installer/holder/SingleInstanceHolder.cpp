// Stands for a running client in the installer tests: holds the client's single-instance mutex
// and says "held" once it does, until the test ends the process, which releases it.
#include <windows.h>

#include <cstdio>

int wmain()
{
    if (!::CreateMutexW(nullptr, TRUE, L"Local\\VantorClient.SingleInstance")) {
        return 1;
    }
    std::puts("held");
    std::fflush(stdout);
    ::Sleep(INFINITE);
    return 0;
}
