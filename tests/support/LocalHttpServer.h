// A web server on 127.0.0.1 for the real browser control: it answers every request with one fixed
// status and a short page, on a thread of its own, until it goes.
#pragma once

#include <winsock2.h>

#include <atomic>
#include <string>
#include <thread>

namespace testsupport {

class LocalHttpServer {
public:
    explicit LocalHttpServer(int status);
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;
    ~LocalHttpServer();

    // http://127.0.0.1:<port>/
    std::wstring Address() const;
    int Requests() const { return m_requests; }

private:
    void Serve();

    int m_status;
    SOCKET m_listener = INVALID_SOCKET;
    int m_port = 0;
    std::atomic<int> m_requests{0};
    std::thread m_thread;
};

} // namespace testsupport
