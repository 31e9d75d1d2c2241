#pragma once

// BackendServer serves the catalogue over HTTP on the loopback interface only, and takes the
// game's batches of product events, which must carry the bearer token made for this run.

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <httplib.h>

#include "content_catalogue.h"

namespace backend {

class BackendServer {
public:
    // Batches are appended, one JSON line each, to `eventsFile` when one is given.
    BackendServer(const ContentCatalogue& catalogue, std::string token,
                  std::optional<std::filesystem::path> eventsFile);

    // Binds 127.0.0.1 at `port`, or at a free port for 0; answers the port, or none.
    std::optional<int> Bind(int port);
    // Serves until Stop(); call after Bind().
    void Run();
    void Stop();

    int Port() const { return _port; }
    std::string BaseUrl() const;

private:
    void AnswerGet(const httplib::Request& request, httplib::Response& response) const;
    void AnswerEvents(const httplib::Request& request, httplib::Response& response);
    bool Authorised(const httplib::Request& request) const;

    const ContentCatalogue& _catalogue;
    std::string _token;
    std::optional<std::filesystem::path> _eventsFile;
    std::mutex _eventsMutex;
    httplib::Server _server;
    int _port = 0;
};

// A fresh bearer token: 32 random bytes from the system, in hex.
std::string MakeToken();

}  // namespace backend
