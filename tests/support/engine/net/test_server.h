#pragma once

// TestServer is an HTTP or HTTPS server on a free loopback port inside the test process, whose
// answers a test scripts by path: status, headers, body, delays, stalls, slow chunked bodies and
// connections cut halfway. It records what it received. Destroying it releases every answer that
// is still waiting and stops it.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace engine {

struct ScriptedAnswer {
    enum class Delivery {
        Whole,    // the body at once, with its length
        Chunked,  // chunked, `chunkBytes` at a time, `chunkInterval` apart, length unknown
        Stall,    // the length, the first `chunkBytes` bytes, then silence until the server ends
        Cut,      // the length, the first `chunkBytes` bytes, then the connection is closed
    };

    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    std::vector<std::pair<std::string, std::string>> headers;
    // Before anything is sent; cut short when the server ends.
    std::chrono::milliseconds delay{0};
    Delivery delivery = Delivery::Whole;
    std::size_t chunkBytes = 0;
    std::chrono::milliseconds chunkInterval{0};
};

struct ReceivedRequest {
    std::string method;
    std::string path;
    std::multimap<std::string, std::string> headers;
    std::string body;
    // Tells connections apart.
    int remotePort = 0;

    // The first value of a header (names without case), or "" when there is none.
    std::string Header(const std::string& name) const;
};

// A self-signed certificate and its key in PEM files of a temporary folder, removed with it.
class TlsIdentity {
public:
    // The certificate names these hosts: DNS names, or IP addresses written as such.
    explicit TlsIdentity(const std::vector<std::string>& hosts);
    ~TlsIdentity();
    TlsIdentity(const TlsIdentity&) = delete;
    TlsIdentity& operator=(const TlsIdentity&) = delete;

    const std::filesystem::path& CertificateFile() const { return _certificate; }
    const std::filesystem::path& KeyFile() const { return _key; }

private:
    std::filesystem::path _folder;
    std::filesystem::path _certificate;
    std::filesystem::path _key;
};

class TestServer {
public:
    // Plain HTTP on 127.0.0.1.
    TestServer();
    // HTTPS on 127.0.0.1 with that certificate.
    explicit TestServer(const TlsIdentity& identity);
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    int Port() const { return _port; }
    // "http://127.0.0.1:PORT" (or https) followed by the path.
    std::string Url(const std::string& path) const;

    // The answer to every request for this path, whatever the method. Unscripted paths get 404.
    void Answer(const std::string& path, ScriptedAnswer answer);

    std::vector<ReceivedRequest> Received() const;
    // Waits until this many requests have arrived; false after `limit`.
    bool WaitForRequests(std::size_t count,
                         std::chrono::milliseconds limit = std::chrono::seconds(10)) const;

private:
    void Begin();
    void Serve(const httplib::Request& request, httplib::Response& response);
    // Waits for the span, or less when the server ends; answers false when it ended.
    bool Wait(std::chrono::milliseconds span) const;

    std::unique_ptr<httplib::Server> _server;
    std::string _scheme;
    int _port = 0;
    std::thread _listener;

    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    bool _ending = false;
    std::map<std::string, ScriptedAnswer> _answers;
    std::vector<ReceivedRequest> _received;
};

// A loopback server that is no HTTP server: to each connection it reads the request head, writes
// its reply bytes as they are and closes.
class RawReplyServer {
public:
    explicit RawReplyServer(std::string reply);
    ~RawReplyServer();
    RawReplyServer(const RawReplyServer&) = delete;
    RawReplyServer& operator=(const RawReplyServer&) = delete;

    int Port() const { return _port; }

private:
    void Serve();

    std::string _reply;
    int _socket = -1;
    int _port = 0;
    std::thread _acceptor;
};

// A loopback port that is bound but not listening, so a connection to it is refused, and no other
// program can take it while this object lives.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    int Port() const { return _port; }

private:
    int _socket = -1;
    int _port = 0;
};

}  // namespace engine
