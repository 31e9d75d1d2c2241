/*
 * Answers GET requests with objects looked up in the catalogue and POSTed event batches with a
 * small JSON receipt. The constructor registers both routes, Bind() takes the port, and Run() then
 * serves until Stop(). The HTTP library calls the handlers from several worker threads, so the
 * append to the events file is under a mutex, while catalogue lookups take no lock and must stay
 * callable in parallel. The catalogue is held by reference and has to outlive the server.
 */
#include "backend_server.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace backend {
namespace {

constexpr size_t kMaxBatchBytes = 4 << 20;

// Takes the same time whatever the first differing byte, so the token cannot be guessed by
// timing the answers.
bool SameSecret(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    unsigned char differ = 0;
    // Differing bits are gathered with OR and there is no early exit: 'a' against 'b' gives 0x61 ^
    // 0x62 = 0x03, and no later equal byte can clear it.
    for (size_t i = 0; i < a.size(); ++i) differ |= static_cast<unsigned char>(a[i] ^ b[i]);
    return differ == 0;
}

void AnswerJson(httplib::Response& response, int status, const nlohmann::json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

// A batch as the game posts it: an object with an array of events, each naming its event.
std::optional<std::string> BatchProblem(const nlohmann::json& batch) {
    if (!batch.is_object()) return "the batch is not a JSON object";
    auto events = batch.find("events");
    if (events == batch.end() || !events->is_array()) return "the batch has no \"events\" array";
    for (const auto& event : *events) {
        // On a value that is not an object, find() gives end() instead of throwing, so a number or
        // a string in the array ends in the same message. An empty array passes.
        auto key = event.find("event_key");
        if (!event.is_object() || key == event.end() || !key->is_string()) {
            return "an event has no \"event_key\"";
        }
    }
    return std::nullopt;
}

}  // namespace

std::string MakeToken() {
    std::random_device device;
    std::string token;
    // The zero padding keeps each word at eight digits, 0x1f becoming 0000001f, so the token is 64
    // characters long whatever the values drawn.
    for (int i = 0; i < 8; ++i) token += fmt::format("{:08x}", device());
    return token;
}

BackendServer::BackendServer(const ContentCatalogue& catalogue, std::string token,
                             std::optional<std::filesystem::path> eventsFile)
    : _catalogue(catalogue), _token(std::move(token)), _eventsFile(std::move(eventsFile)) {
    _server.set_payload_max_length(kMaxBatchBytes);
    _server.Post("/sdk/product-events",
                 [this](const httplib::Request& request, httplib::Response& response) {
                     AnswerEvents(request, response);
                 });
    // The pattern matches every GET path, so the catalogue alone decides what exists.
    _server.Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
        AnswerGet(request, response);
    });
    _server.set_logger([](const httplib::Request& request, const httplib::Response& response) {
        // The path and the status only: the headers hold the token.
        std::fprintf(stderr, "%s %s %d\n", request.method.c_str(), request.path.c_str(),
                     response.status);
    });
}

std::optional<int> BackendServer::Bind(int port) {
    if (port == 0) {
        int bound = _server.bind_to_any_port("127.0.0.1");
        if (bound <= 0) return std::nullopt;
        // The port is stored only once binding has worked, so a failed call leaves Port() and
        // BaseUrl() as they were.
        _port = bound;
    } else {
        if (!_server.bind_to_port("127.0.0.1", port)) return std::nullopt;
        _port = port;
    }
    return _port;
}

void BackendServer::Run() {
    // Blocks the calling thread, so Stop() has to come from another one.
    _server.listen_after_bind();
}

void BackendServer::Stop() {
    _server.stop();
}

std::string BackendServer::BaseUrl() const {
    return fmt::format("http://127.0.0.1:{}/", _port);
}

void BackendServer::AnswerGet(const httplib::Request& request, httplib::Response& response) const {
    std::string_view key = request.path;
    // Catalogue keys have no leading slash: "/probe" is looked up as "probe". The view points into
    // the request's own path, which lives through the call.
    if (!key.empty() && key.front() == '/') key.remove_prefix(1);
    // The clock starts before Find() because a level is drawn and packed inside that call.
    auto started = std::chrono::steady_clock::now();
    auto object = _catalogue.Find(key);
    if (!object) {
        response.status = 404;
        response.set_content("No such object\n", "text/plain");
        return;
    }
    if (!object->complete) {
        response.status = 500;
        response.set_content("The level could not be drawn\n", "text/plain");
        return;
    }
    response.status = 200;
    response.set_content(reinterpret_cast<const char*>(object->body.data()), object->body.size(),
                         object->contentType.c_str());
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - started);
    if (ms.count() > 20)
        std::fprintf(stderr, "made %s in %lld ms\n", request.path.c_str(),
                     static_cast<long long>(ms.count()));
}

bool BackendServer::Authorised(const httplib::Request& request) const {
    std::string header = request.get_header_value("Authorization");
    constexpr std::string_view scheme = "Bearer ";
    // A missing header reads as an empty string and fails the size test. That test also demands at
    // least one character after the scheme, so the comparison never sees an empty token.
    return header.size() > scheme.size() && header.compare(0, scheme.size(), scheme) == 0 &&
           SameSecret(std::string_view(header).substr(scheme.size()), _token);
}

void BackendServer::AnswerEvents(const httplib::Request& request, httplib::Response& response) {
    if (!Authorised(request)) {
        response.set_header("WWW-Authenticate", "Bearer");
        AnswerJson(response, 401, {{"error", "a valid bearer token is needed"}});
        return;
    }
    // With exceptions turned off here, bad JSON comes back as a discarded value and is answered
    // with 400.
    auto batch = nlohmann::json::parse(request.body, nullptr, false);
    if (batch.is_discarded()) {
        AnswerJson(response, 400, {{"error", "the body is not JSON"}});
        return;
    }
    if (auto problem = BatchProblem(batch)) {
        AnswerJson(response, 400, {{"error", *problem}});
        return;
    }
    if (_eventsFile) {
        // Held from opening to the final check, so two batches arriving together cannot mix their
        // lines.
        std::lock_guard lock(_eventsMutex);
        std::ofstream file(*_eventsFile, std::ios::app | std::ios::binary);
        file << batch.dump() << '\n';
        // Buffered output may fail only when it reaches the file, so the flush has to come before
        // the stream is tested.
        file.flush();
        if (!file) {
            AnswerJson(response, 500, {{"error", "the events file cannot be written"}});
            return;
        }
    }
    // An answer that is not the posted body is what tells the game the batch arrived.
    AnswerJson(response, 200, {{"accepted", batch["events"].size()}});
}

}  // namespace backend
