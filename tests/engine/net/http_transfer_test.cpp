#include <atomic>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/net/http_client.h"
#include "engine/net/http_test_support.h"
#include "support/engine/net/test_server.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Delivery = ScriptedAnswer::Delivery;

// A body that keeps arriving for about a second, so a cancelled transfer would still have
// pieces to report while the test looks.
ScriptedAnswer SlowBody() {
    return {.body = std::string(80, 's'),
            .delivery = Delivery::Chunked,
            .chunkBytes = 4,
            .chunkInterval = 50ms};
}

// Runs a transfer that takes longer than a few chunk intervals to the end. Since the worker
// serves transfers together, a cancelled one that still ran would have reported meanwhile.
void LetTheWorkerRunAWhile(HttpClient& client, TestServer& server) {
    server.Answer("/late", {.body = "late", .delay = 400ms});
    EXPECT_TRUE(Fetch(client, {.url = server.Url("/late")}).Succeeded());
}

TEST(HttpTransferTest, CancelInsideTheProgressCallbackIsItsLastCallback) {
    TestServer server;
    server.Answer("/slow", SlowBody());
    HttpClient client;
    std::atomic<int> progressCalls = 0;
    std::atomic<bool> answered = false;
    std::mutex handleLock;  // The worker may report before Start() has handed the handle over.
    HttpTransfer transfer;
    {
        std::lock_guard hold(handleLock);
        transfer = client.Start(
            {.url = server.Url("/slow")},
            [&](const HttpProgress&) {
                ++progressCalls;
                std::lock_guard held(handleLock);
                transfer.Cancel();
            },
            [&](HttpResponse) { answered = true; });
    }
    ASSERT_TRUE(server.WaitForRequests(1));

    LetTheWorkerRunAWhile(client, server);
    EXPECT_EQ(progressCalls, 1);
    EXPECT_FALSE(answered);
}

TEST(HttpTransferTest, NoCallbackRunsOnceCancelFromAnotherThreadHasReturned) {
    TestServer server;
    server.Answer("/slow", SlowBody());
    HttpClient client;
    std::atomic<int> progressCalls = 0;
    std::atomic<bool> answered = false;
    std::promise<void> firstPiece;
    HttpTransfer transfer = client.Start(
        {.url = server.Url("/slow")},
        [&](const HttpProgress&) {
            if (progressCalls++ == 0) firstPiece.set_value();
        },
        [&](HttpResponse) { answered = true; });
    ASSERT_EQ(firstPiece.get_future().wait_for(20s), std::future_status::ready);

    transfer.Cancel();
    int seen = progressCalls;
    LetTheWorkerRunAWhile(client, server);
    EXPECT_EQ(progressCalls, seen);
    EXPECT_FALSE(answered);
    transfer.Cancel();  // Again, harmlessly.
}

TEST(HttpTransferTest, DestroyingTheClientEndsTransfersInFlight) {
    TestServer server;
    server.Answer("/stall", {.body = "never", .delay = 1h});
    constexpr int Count = 20;
    std::optional<HttpClient> client(std::in_place);
    std::mutex lock;
    std::vector<std::vector<HttpFailure>> heard(Count);
    std::vector<HttpTransfer> transfers;
    transfers.reserve(Count);
    for (int i = 0; i < Count; ++i) {
        transfers.push_back(
            client->Start({.url = server.Url("/stall")}, {}, [&, i](HttpResponse response) {
                std::lock_guard hold(lock);
                heard[i].push_back(response.failure);
            }));
    }
    ASSERT_TRUE(server.WaitForRequests(Count));
    // Owners that let go of their transfer hear nothing; the others hear of the end once.
    for (int i = 0; i < Count; i += 2) transfers[i] = HttpTransfer();

    client.reset();
    for (int i = 0; i < Count; ++i) {
        SCOPED_TRACE(i);
        if (i % 2 == 0) {
            EXPECT_TRUE(heard[i].empty());
        } else {
            EXPECT_EQ(heard[i], std::vector<HttpFailure>{HttpFailure::Canceled});
        }
    }
    // Handles that outlive their client cancel harmlessly.
    transfers.clear();
}

TEST(HttpTransferTest, CallbacksAreLetGoOfByCancelAndAtTheEnd) {
    TestServer server;
    server.Answer("/stall", {.body = "never", .delay = 1h});
    server.Answer("/quick", {.body = "done"});
    HttpClient client;
    std::weak_ptr<int> heldByStalled;
    std::weak_ptr<int> heldByQuick;
    Answers answers;
    HttpTransfer stalled;
    HttpTransfer quick;
    {
        auto forStalled = std::make_shared<int>(0);
        auto forQuick = std::make_shared<int>(0);
        heldByStalled = forStalled;
        heldByQuick = forQuick;
        auto holdStalled = [forStalled](auto&&...) {};
        stalled = client.Start({.url = server.Url("/stall")}, holdStalled, holdStalled);
        quick = client.Start(
            {.url = server.Url("/quick")}, [forQuick](auto&&) {},
            [forQuick, done = answers.Callback()](HttpResponse response) {
                done(std::move(response));
            });
    }
    EXPECT_EQ(answers.Wait().BodyText(), "done");
    ASSERT_TRUE(server.WaitForRequests(2));
    EXPECT_FALSE(heldByStalled.expired());

    stalled.Cancel();
    EXPECT_TRUE(heldByStalled.expired());
    // One more round of the worker, so it is past the end of the quick transfer.
    LetTheWorkerRunAWhile(client, server);
    // Its handle is still held, yet nothing its callbacks captured is.
    EXPECT_TRUE(heldByQuick.expired());
}

TEST(HttpTransferTest, CallbacksMayStartMoreTransfers) {
    TestServer server;
    server.Answer("/first", {.body = "1"});
    server.Answer("/second", {.body = "2"});
    HttpClient client;
    Answers second;
    HttpTransfer next;
    std::mutex nextLock;
    HttpTransfer first = client.Start({.url = server.Url("/first")}, {}, [&](HttpResponse) {
        std::lock_guard hold(nextLock);
        next = client.Start({.url = server.Url("/second")}, {}, second.Callback());
    });

    EXPECT_EQ(second.Wait().BodyText(), "2");
    std::lock_guard hold(nextLock);
}

}  // namespace
}  // namespace engine
