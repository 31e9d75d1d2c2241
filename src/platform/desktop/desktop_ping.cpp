/*
 * Times a non-blocking TCP connect. Send parses the address and starts the connect on the calling
 * thread, so a bad address or a local failure comes back as an error and done is not called. After
 * that Wait polls for the outcome on a worker, and done runs there too; without a current
 * scheduler both happen before Send returns.
 */
#include "platform/desktop/desktop_ping.h"

#include <cerrno>
#include <cstring>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/async/scheduler.h"

namespace hm::platform {
namespace {

using Clock = std::chrono::steady_clock;

// One connection attempt, closed with its owner.
class Socket {
public:
    explicit Socket(int fd) : _fd(fd) {}
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    // The source gives up its descriptor, so that only one of the two objects closes it.
    Socket(Socket&& other) noexcept : _fd(other._fd) { other._fd = -1; }
    ~Socket() {
        if (_fd >= 0) ::close(_fd);
    }
    int Fd() const { return _fd; }

private:
    int _fd;
};

PingReply Wait(const Socket& socket, Clock::time_point start, std::chrono::milliseconds timeout) {
    pollfd watched{.fd = socket.Fd(), .events = POLLOUT, .revents = 0};
    for (;;) {
        // The time left is worked out afresh in each round, so a signal that interrupts poll does
        // not lengthen the wait: with a time-out of 1000 ms and an interruption at 300 ms, the
        // next poll gets 700.
        auto left =
            timeout - std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
        if (left.count() <= 0) return {};
        int ready = ::poll(&watched, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return {};
        // Poll wakes for a finished connect whether it succeeded or failed; SO_ERROR tells which,
        // with 0 for a connection made.
        int failure = 0;
        socklen_t size = sizeof failure;
        ::getsockopt(socket.Fd(), SOL_SOCKET, SO_ERROR, &failure, &size);
        // Accepted or refused, the host answered; silence or no route is no reply.
        if (failure != 0 && failure != ECONNREFUSED) return {};
        return {.status = PingStatus::Replied,
                .roundTrip =
                    std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start)};
    }
}

}  // namespace

engine::Status DesktopPing::Send(const std::string& address, std::chrono::milliseconds timeout,
                                 std::function<void(PingReply)> done) {
    sockaddr_storage target{};
    socklen_t length = 0;
    auto* v4 = reinterpret_cast<sockaddr_in*>(&target);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&target);
    // Both pointers view the same storage. The text is tried as IPv4, then as IPv6; host names are
    // rejected, since nothing here looks them up.
    if (::inet_pton(AF_INET, address.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(_port);
        length = sizeof *v4;
    } else if (::inet_pton(AF_INET6, address.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(_port);
        length = sizeof *v6;
    } else {
        return engine::Error{"\"" + address + "\" is not an IP address"};
    }

    Socket socket(::socket(target.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (socket.Fd() < 0) return engine::Error{std::strerror(errno)};
    // The clock starts before connect, so the round trip covers the whole handshake.
    Clock::time_point start = Clock::now();
    // EINPROGRESS is the usual result on a non-blocking socket. An immediate refusal is let
    // through as well, because a host that refuses has answered.
    if (::connect(socket.Fd(), reinterpret_cast<sockaddr*>(&target), length) != 0 &&
        errno != EINPROGRESS && errno != ECONNREFUSED)
        return engine::Error{std::strerror(errno)};

    engine::Scheduler* scheduler = engine::Scheduler::Current();
    // Socket cannot be copied; holding it by shared pointer keeps the closure copyable, and the
    // descriptor closes with the last copy.
    auto wait = [socket = std::make_shared<Socket>(std::move(socket)), start, timeout,
                 done = std::move(done)] {
        PingReply reply = Wait(*socket, start, timeout);
        if (done) done(reply);
    };
    if (scheduler)
        scheduler->RunOnWorkerThread(std::move(wait));
    else
        wait();
    return engine::Success();
}

}  // namespace hm::platform
