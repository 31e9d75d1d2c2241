/*
 * Runs the real server on a local port and talks to it over HTTP, so routing, status codes,
 * authorization and the event file are checked together. Each test gets its own folder, token,
 * server thread and client from SetUp. Requests go through the client, and what the server stored
 * is read back from the event file. TearDown has to stop the server before it joins the thread and
 * removes the folder.
 */
#include "backend_server.h"

#include <filesystem>
#include <fstream>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

namespace backend {
namespace {

class BackendServerTest : public testing::Test {
protected:
    void SetUp() override {
        // The seed and part of the fixture's address go into the name, to keep runs from sharing
        // an event file. Left-over lines would upset the line counts below.
        _folder = std::filesystem::temp_directory_path() /
                  fmt::format("backend_server_{}", testing::UnitTest::GetInstance()->random_seed() +
                                                       reinterpret_cast<uintptr_t>(this) % 100000);
        std::filesystem::create_directories(_folder);
        _server = std::make_unique<BackendServer>(_catalogue, _token, _folder / "events.jsonl");
        // Port 0 lets the system pick a free port. Binding comes before the thread starts because
        // the client needs the number that was picked.
        auto port = _server->Bind(0);
        ASSERT_TRUE(port);
        _thread = std::thread([this] { _server->Run(); });
        _client = std::make_unique<httplib::Client>("127.0.0.1", *port);
        // Allows up to 60 seconds for an answer, as a bundle can take longer to arrive than a
        // plain file.
        _client->set_read_timeout(60);
    }

    void TearDown() override {
        // Run occupies the thread until the server is stopped, so joining first would hang. The
        // joinable check covers a SetUp that ended early because binding failed.
        _server->Stop();
        if (_thread.joinable()) _thread.join();
        std::filesystem::remove_all(_folder);
    }

    httplib::Result PostEvents(const std::string& body, const std::string& authorization) {
        httplib::Headers headers;
        // An empty string sends no header at all, which is a different case from a header with an
        // empty token.
        if (!authorization.empty()) headers.emplace("Authorization", authorization);
        return _client->Post("/sdk/product-events", headers, body, "application/json");
    }

    // A file that does not exist yet gives an empty list, since reading from an unopened stream
    // ends at once. Tests use this to show that nothing was stored.
    std::vector<std::string> EventLines() {
        std::ifstream file(_folder / "events.jsonl");
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

    // The catalogue and the token are declared before the server, so they are destroyed after it.
    ContentCatalogue _catalogue{DefaultRemoteConfig()};
    std::string _token = MakeToken();
    std::filesystem::path _folder;
    std::unique_ptr<BackendServer> _server;
    std::thread _thread;
    std::unique_ptr<httplib::Client> _client;
};

// Spread over several lines on purpose: the server has to store it as one line, so the test
// compares parsed JSON and not text.
const char* kBatch = R"({
  "events": [
    {"event_key": "LevelStarted", "params": [{"param_key": "Level", "param_int_value": 3}],
     "event_date": "2024-05-01T13:45:10+03:00"}
  ],
  "idfa": "", "device_language": "en"
})";

TEST_F(BackendServerTest, AnswersTheKeysOfTheGameAndNothingElse) {
    struct Case {
        const char* path;
        int status;
        const char* type;
    };
    // A null type means the content type is not checked. The 404 rows include level 1001, one past
    // the last of 1000, and a path whose %2e%2e parts decode to parent-folder steps.
    const Case cases[] = {
        {"/config/remote_config.json", 200, "application/json"},
        {"/Glimmora/BundlesAndroid/order_harrowmere2.json", 200, "application/json"},
        {"/Glimmora/BundlesAndroid/2.corvane3d", 200, "application/zip"},
        {"/Glimmora/DailyChallengesAndroid/2025-11.json", 200, "application/json"},
        {"/Glimmora/DailyQuestAndroid/daily_quest_config1.json", 200, "application/json"},
        {"/probe", 200, "text/plain"},
        {"/site/privacy_ko/", 200, "text/html; charset=utf-8"},
        {"/Glimmora/BundlesAndroid/1001.corvane3d", 404, nullptr},
        {"/Glimmora/%2e%2e/%2e%2e/etc/passwd", 404, nullptr},
        {"/nothing", 404, nullptr},
    };
    for (const auto& c : cases) {
        auto result = _client->Get(c.path);
        ASSERT_TRUE(result) << c.path;
        EXPECT_EQ(result->status, c.status) << c.path;
        if (c.type) EXPECT_EQ(result->get_header_value("Content-Type"), c.type) << c.path;
    }
    auto again = _client->Get("/Glimmora/BundlesAndroid/2.corvane3d");
    auto first = _client->Get("/Glimmora/BundlesAndroid/2.corvane3d");
    ASSERT_TRUE(again && first);
    EXPECT_EQ(again->body, first->body) << "a bundle is the same at every request";
}

TEST_F(BackendServerTest, TakesEventBatchesOnlyWithTheTokenOfThisRun) {
    struct Case {
        std::string authorization;
        int status;
    };
    // Covers a missing header, an empty token, a well-formed token from another MakeToken call,
    // the right token with one character added, the token without its scheme, and the wrong
    // scheme. The fourth row would pass if only the beginning were compared.
    const Case refused[] = {{"", 401},
                            {"Bearer ", 401},
                            {"Bearer " + MakeToken(), 401},
                            {"Bearer " + _token + "0", 401},
                            {_token, 401},
                            {"Basic " + _token, 401}};
    for (const auto& c : refused) {
        auto result = PostEvents(kBatch, c.authorization);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.status) << c.authorization;
    }
    // Checked before the accepted batch, so the single line found later can only come from that
    // one.
    EXPECT_TRUE(EventLines().empty());

    auto accepted = PostEvents(kBatch, "Bearer " + _token);
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->status, 200);
    // The game counts a batch as delivered only when the answer is not its own body.
    EXPECT_NE(accepted->body, kBatch);
    auto lines = EventLines();
    ASSERT_EQ(lines.size(), 1u);
    auto stored = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(stored, nlohmann::json::parse(kBatch));
    EXPECT_EQ(lines[0].find('\n'), std::string::npos);
}

TEST_F(BackendServerTest, RefusesBatchesThatAreNotBatches) {
    // The bodies fail at different depths: no JSON, no object, no events, events that are not an
    // array, an event without its key, and an event that is not an object.
    for (const char* body : {"not json", "[]", "{}", R"({"events": {}})",
                             R"({"events": [{"params": []}]})", R"({"events": [3]})"}) {
        auto result = PostEvents(body, "Bearer " + _token);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 400) << body;
    }
    EXPECT_TRUE(EventLines().empty());
    ASSERT_EQ(PostEvents(kBatch, "Bearer " + _token)->status, 200);
    // An empty event list is still a valid batch and adds its own line, which is why two lines are
    // expected.
    ASSERT_EQ(PostEvents(R"({"events": []})", "Bearer " + _token)->status, 200);
    EXPECT_EQ(EventLines().size(), 2u) << "batches are appended, not replaced";
}

}  // namespace
}  // namespace backend
