#include "engine/net/http_fetch.h"

#include <gtest/gtest.h>

#include "engine/host/headless/headless_host.h"
#include "engine/net/web_request_awaiter.h"
#include "engine/runtime/runtime.h"
#include "support/engine/net/test_server.h"
#include "support/engine/real_time.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

class HttpFetchTest : public ::testing::Test {
protected:
    // Real sockets answer in real time: step frames until the task is done or time is up.
    void FramesUntil(const std::function<bool()>& done) {
        StepUntilInRealTime(done, [this] { runtime.Frame(); });
    }

    TestServer server;  // outlives the client, whose kept-alive connection it would wait for
    HeadlessHost host;
    Runtime runtime{host, {}};
};

TEST_F(HttpFetchTest, ResponseAndProgressArriveOnTheMainThread) {
    server.Answer("/level", {.body = std::string(100'000, 'x')});
    std::optional<HttpResponse> response;
    bool progressOnMain = true;
    int progressCalls = 0;
    TaskScope scope;
    scope.Start([](std::string url, std::optional<HttpResponse>& response, bool& onMain,
                   int& calls) -> Task<> {
        response = co_await Fetch({.url = url}, [&](const HttpProgress&) {
            onMain = onMain && Scheduler::Current()->IsMainThread();
            ++calls;
        });
    }(server.Url("/level"), response, progressOnMain, progressCalls));
    FramesUntil([&] { return response.has_value(); });
    ASSERT_TRUE(response);
    EXPECT_TRUE(response->Succeeded());
    EXPECT_EQ(response->body.size(), 100'000u);
    EXPECT_GT(progressCalls, 0);
    EXPECT_TRUE(progressOnMain);
}

TEST_F(HttpFetchTest, OwnerGoneOrTokenCancelledStopsTheTransfer) {
    server.Answer("/slow", {.delay = 3s});
    bool resumed = false;
    {
        TaskScope doomed;
        doomed.Start([](std::string url, bool& resumed) -> Task<> {
            co_await Fetch({.url = url});
            resumed = true;
        }(server.Url("/slow"), resumed));
    }
    CancellationSource cancel;
    bool canceled = false;
    TaskScope scope;
    scope.Start([](std::string url, CancellationToken token, bool& canceled) -> Task<> {
        try {
            co_await Fetch({.url = url}, {}, token);
        } catch (const Canceled&) {
            canceled = true;
        }
    }(server.Url("/slow"), cancel.Token(), canceled));
    cancel.Cancel();
    EXPECT_TRUE(canceled);
    for (int i = 0; i < 5; ++i) runtime.Frame();
    EXPECT_FALSE(resumed);
}

// A request started ahead is awaited later, by two tasks, which both get its one response; a
// request dropped before its end stops, and its waiter hears it was cancelled.
TEST_F(HttpFetchTest, ARequestStartedAheadIsAwaitedLaterAndStopsWhenDropped) {
    server.Answer("/order", {.body = "levels"});
    server.Answer("/slow", {.delay = 3s});
    auto request = std::make_unique<WebRequestAwaiter>(HttpRequest{.url = server.Url("/order")});
    FramesUntil([&] { return request->IsDone(); });
    ASSERT_TRUE(request->IsDone());
    std::vector<std::string> bodies;
    TaskScope scope;
    for (int i = 0; i < 2; ++i) {
        scope.Start(
            [](const WebRequestAwaiter& request, std::vector<std::string>& bodies) -> Task<> {
                HttpResponse response = co_await request;
                bodies.emplace_back(response.body.begin(), response.body.end());
            }(*request, bodies));
    }
    for (int i = 0; i < 3; ++i) runtime.Frame();
    EXPECT_EQ(bodies, (std::vector<std::string>{"levels", "levels"}));

    auto slow = std::make_unique<WebRequestAwaiter>(HttpRequest{.url = server.Url("/slow")});
    bool canceled = false;
    scope.Start([](const WebRequestAwaiter& request, bool& canceled) -> Task<> {
        try {
            co_await request;
        } catch (const Canceled&) {
            canceled = true;
        }
    }(*slow, canceled));
    runtime.Frame();
    slow.reset();
    for (int i = 0; i < 3; ++i) runtime.Frame();
    EXPECT_TRUE(canceled);
}

}  // namespace
}  // namespace engine
