/*
 * Runs a loopback HTTP server: the constructor binds a listening socket on a port the system picks
 * and starts a thread that answers each connection with the fixed status, and the destructor
 * closes the socket to end that thread. Requests counts connections that sent any data.
 */
#include "support/LocalHttpServer.h"

#include <ws2tcpip.h>

namespace testsupport {

LocalHttpServer::LocalHttpServer(int status) : m_status(status)
{
    WSADATA data{};
    ::WSAStartup(MAKEWORD(2, 2), &data);
    m_listener = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int length = sizeof(address);
    // Port zero in the address lets the system pick a free port, read back by getsockname; on any
    // failure the port stays 0 and no thread runs.
    if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(m_listener, 4) != 0 ||
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        return;
    }
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer()
{
    ::closesocket(m_listener); // ends the accept, and with it the thread
    if (m_thread.joinable()) {
        m_thread.join();
    }
    ::WSACleanup();
}

std::wstring LocalHttpServer::Address() const
{
    return L"http://127.0.0.1:" + std::to_wstring(m_port) + L"/";
}

void LocalHttpServer::Serve()
{
    for (;;) {
        const SOCKET connection = ::accept(m_listener, nullptr, nullptr);
        if (connection == INVALID_SOCKET) {
            return;
        }
        char request[4096];
        // A single read is taken as the whole request; a connection that sends nothing gets no
        // answer and is not counted.
        if (::recv(connection, request, sizeof(request), 0) > 0) {
            ++m_requests;
            const std::string body = "<html><body>" + std::to_string(m_status) + "</body></html>";
            // For status 404 the body is "<html><body>404</body></html>", 29 bytes, as
            // Content-Length states.
            const std::string answer = "HTTP/1.0 " + std::to_string(m_status) +
                                       " Status\r\nContent-Type: text/html\r\nContent-Length: " +
                                       std::to_string(body.size()) + "\r\n\r\n" + body;
            ::send(connection, answer.data(), static_cast<int>(answer.size()), 0);
        }
        ::shutdown(connection, SD_BOTH);
        ::closesocket(connection);
    }
}

} // namespace testsupport
