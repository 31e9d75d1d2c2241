/*
 * Opens loopback sockets for two test helpers that sit below HTTP. Both get their port from
 * BindLoopback: one leaves the socket without listen(), so connecting fails, while the other
 * listens and hands accept() to its own thread. That thread serves one connection at a time.
 */
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/engine/net/test_server.h"

namespace engine {
namespace {

// A TCP socket bound to a free loopback port; answers the port.
int BindLoopback(int& port) {
    int handle = socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed port asks the kernel for a free one, which is why getsockname has to read the
    // address back before the port is known.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (handle < 0 || bind(handle, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        getsockname(handle, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (handle >= 0) close(handle);
        throw std::runtime_error("no loopback port could be bound");
    }
    port = ntohs(address.sin_port);
    return handle;
}

}  // namespace

RefusingPort::RefusingPort() {
    _socket = BindLoopback(_port);
}

RefusingPort::~RefusingPort() {
    close(_socket);
}

RawReplyServer::RawReplyServer(std::string reply) : _reply(std::move(reply)) {
    _socket = BindLoopback(_port);
    if (listen(_socket, 16) != 0) throw std::runtime_error("the raw server cannot listen");
    // Started last, because Serve reads the reply and the listening socket at once.
    _acceptor = std::thread([this] { Serve(); });
}

RawReplyServer::~RawReplyServer() {
    // Wakes the blocked accept().
    shutdown(_socket, SHUT_RDWR);
    // Joined before the close, so accept() never runs on a descriptor number that has been reused.
    _acceptor.join();
    close(_socket);
}

void RawReplyServer::Serve() {
    for (;;) {
        int connection = accept(_socket, nullptr, nullptr);
        if (connection < 0) return;
        std::string head;
        char buffer[1024];
        // The whole head is searched after each read, since the blank line may be split between
        // two.
        while (head.find("\r\n\r\n") == std::string::npos) {
            ssize_t got = recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            head.append(buffer, static_cast<size_t>(got));
        }
        send(connection, _reply.data(), _reply.size(), MSG_NOSIGNAL);
        // Closing with unread bytes would reset the connection and lose the reply: let the
        // client close first.
        shutdown(connection, SHUT_WR);
        while (recv(connection, buffer, sizeof buffer, 0) > 0) {
        }
        close(connection);
    }
}

}  // namespace engine
