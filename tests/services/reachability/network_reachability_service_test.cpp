/*
 * Checks the service that probes the network in cycles: a probe sets readiness and reachability,
 * reports the host and any change of state, and is followed by a pause. Web probes go to a local
 * server over real sockets, so those tests step frames until the answer is in. The ping tests skip
 * the cycle and await single probes against a scripted echo. Probe addresses, the ping back end
 * and the device's own reachability are set through static functions, so they belong to no single
 * service and can change while one is running.
 */
#include "services/reachability/network_reachability_service.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "support/engine/net/test_server.h"
#include "support/engine/real_time.h"
#include "support/engine/test_app.h"

namespace hm {
namespace {

using namespace std::chrono_literals;

class NetworkReachabilityServiceTest : public ::testing::Test {
protected:
    NetworkReachabilityServiceTest() {
        // An error status on purpose: a reachable result from this server also shows that the
        // status code plays no part.
        server.Answer("/probe", {.status = 404, .body = "nothing here"});
        NetworkReachabilityService::UseProbeAddresses({.defaultSite = server.Url("/probe")});
        changes = NetworkReachabilityService::OnNetworkChangeState().Subscribe(
            [this](bool reachable) { states.push_back(reachable); });
        hosts = NetworkReachabilityService::OnNetworkChangeHost().Subscribe(
            [this](const std::string& host) { probed.push_back(host); });
    }

    // Counts the requests that reached the server, whereas probed lists the hosts the service
    // reported.
    std::size_t Probes() const { return server.Received().size(); }

    // Real sockets answer in real time: frames are stepped until the answer is in.
    [[nodiscard]] bool Until(const std::function<bool()>& done) {
        return engine::StepUntilInRealTime(done, [this] { app.Frames(1); });
    }

    engine::TestServer server;  // outlives the client
    engine::TestApp app;
    std::vector<bool> states;
    std::vector<std::string> probed;
    // Declared last and so destroyed first: the handlers write into states and probed, which have
    // to exist as long as they can be called.
    engine::Subscription changes, hosts;
};

TEST_F(NetworkReachabilityServiceTest, IsReadyAfterTheFirstProbeAndAnyAnswerCountsAsReachable) {
    // The second argument is the wait limit in seconds. The ping tests see 5 handed on as a
    // timeout of 5s, and 3 giving up after three seconds.
    NetworkReachabilityService service(true, 5);
    EXPECT_FALSE(service.IsReady());
    service.Initialization();
    EXPECT_FALSE(service.IsReady());
    EXPECT_FALSE(service.IsInternetReachable());

    ASSERT_TRUE(Until([&] { return service.IsReady(); }));
    EXPECT_TRUE(service.IsInternetReachable()) << "a 404 is an answer";
    // The state starts as not reachable, so the first success is a change and is raised.
    EXPECT_EQ(states, std::vector<bool>{true});
    EXPECT_EQ(probed, std::vector<std::string>{server.Url("/probe")});
    service.Dispose();
}

TEST_F(NetworkReachabilityServiceTest, PausesTwoSecondsBetweenProbesOnNewConnections) {
    NetworkReachabilityService service(true, 5);
    service.Initialization();
    ASSERT_TRUE(Until([&] { return service.IsReady(); }));
    ASSERT_EQ(Probes(), 1u);

    // 1.9 s lies within the two-second pause and the 0.2 s added below leads just past it, to 2.1
    // s. The probe that then starts still needs real time to be answered.
    app.Wait(1.9s);
    EXPECT_EQ(Probes(), 1u);
    app.Wait(0.2s);
    ASSERT_TRUE(Until([&] { return probed.size() == 2; }));
    auto received = server.Received();
    ASSERT_EQ(received.size(), 2u);
    // Requests sent over one kept connection would show the same remote port.
    EXPECT_NE(received[0].remotePort, received[1].remotePort) << "no connection is kept";
    EXPECT_EQ(states, std::vector<bool>{true}) << "an unchanged result raises nothing";
    service.Dispose();
}

TEST_F(NetworkReachabilityServiceTest, StopsProbingAfterDispose) {
    NetworkReachabilityService service(true, 5);
    service.Initialization();
    ASSERT_TRUE(Until([&] { return service.IsReady(); }));
    service.Dispose();
    // Six seconds would hold three pauses of two seconds, so a loop still running would have
    // reached the server again.
    app.Wait(6s);
    EXPECT_EQ(Probes(), 1u);
    EXPECT_TRUE(service.IsReady()) << "readiness is never taken back";
}

TEST_F(NetworkReachabilityServiceTest, AnUnreachableSiteIsReadyButNotReachableAndRaisesNothing) {
    std::string closed;
    {
        // Gone at the end of the block, which leaves an address where the probe finds no server.
        engine::TestServer gone;
        closed = gone.Url("/probe");
    }
    NetworkReachabilityService::UseProbeAddresses({.defaultSite = closed});
    NetworkReachabilityService service(true, 5);
    service.Initialization();
    ASSERT_TRUE(Until([&] { return service.IsReady(); }));
    EXPECT_FALSE(service.IsInternetReachable());
    // Not reachable is also the starting state, so a failed first probe changes nothing and no
    // event is raised.
    EXPECT_TRUE(states.empty());

    // The network comes back: the next cycle finds it and says so.
    NetworkReachabilityService::UseProbeAddresses({.defaultSite = server.Url("/probe")});
    // The same service goes on without a restart, so it has to take up the new address in a later
    // cycle.
    ASSERT_TRUE(Until([&] { return service.IsInternetReachable(); }));
    EXPECT_EQ(states, std::vector<bool>{true});
    service.Dispose();
}

TEST_F(NetworkReachabilityServiceTest, WithoutPingOnlyANetworklessDeviceIsNotProbed) {
    NetworkReachabilityService::UseDeviceReachability(
        [] { return NetworkReachability::NotReachable; });
    NetworkReachabilityService service(false, 5);
    service.Initialization();
    EXPECT_TRUE(service.IsReady()) << "a cycle without a probe ends at once";
    // Longer than two pauses of two seconds, so later cycles had their chance to probe as well.
    app.Wait(4.1s);
    EXPECT_EQ(Probes(), 0u);
    EXPECT_TRUE(probed.empty());
    EXPECT_FALSE(service.IsInternetReachable());
    service.Dispose();
}

// An echo that answers as the test says, or never.
class ScriptedPing : public IPing {
public:
    std::vector<std::string> asked;
    std::vector<std::chrono::milliseconds> timeouts;
    std::optional<PingReply> reply;  // none: no answer ever comes
    bool refuse = false;

    engine::Status Send(const std::string& address, std::chrono::milliseconds timeout,
                        std::function<void(PingReply)> done) override {
        // Noted before the refusal, so a test can also see what a refused call asked for.
        asked.push_back(address);
        timeouts.push_back(timeout);
        // Refusing wins over a set reply and never calls done; the caller learns of it from the
        // returned status alone.
        if (refuse) return engine::Error{"no route"};
        // The reply comes while Send is still running, so the caller must be ready for it before
        // Send returns. Without a reply, done is dropped and the probe has to end by its own
        // limit.
        if (reply) done(*reply);
        return engine::Success();
    }
};

// Takes the probe by value, so it lives in this coroutine until it is done. The answer is a plain
// pointer and must outlive the run.
engine::Task<> Keep(engine::Task<bool> probe, std::optional<bool>* answer) {
    *answer = co_await std::move(probe);
}

TEST_F(NetworkReachabilityServiceTest, PingProbesAnswerByTheReplyAndShortenThePause) {
    auto ping = std::make_shared<ScriptedPing>();
    NetworkReachabilityService::UsePing(ping);
    NetworkReachabilityService service(true, 5);
    // Gives a probe one frame to finish. If it does not, the optional comes back empty and matches
    // neither true nor false.
    auto run = [&](engine::Task<bool> probe) {
        std::optional<bool> answer;
        app.App().Tasks().Start(Keep(std::move(probe), &answer));
        app.Frames(1);
        return answer;
    };

    ping->reply = PingReply{.status = PingStatus::Replied, .roundTrip = 300ms};
    EXPECT_EQ(run(service.CheckPingToHost("1.1.1.1")), true);
    EXPECT_EQ(service.HostVariant(), "1.1.1.1");
    // The time the echo took is taken off the pause: a round trip of 300 ms leaves WaitTime less
    // 300.
    EXPECT_EQ(service.DelayTime(), NetworkReachabilityService::WaitTime - 300);
    EXPECT_EQ(ping->timeouts.back(), 5s);

    ping->reply = PingReply{};  // timed out
    EXPECT_EQ(run(service.CheckPingToHost("9.9.9.9")), false);
    ping->refuse = true;
    EXPECT_EQ(run(service.CheckPingToHost("not an address")), false);
    // The host is noted even when the ping was refused.
    EXPECT_EQ(service.HostVariant(), "not an address");

    // The system's echo asks its own name server and counts a time-out as an answer.
    ping->refuse = false;
    // The reply is still the time-out set above, for which CheckPingToHost answered false.
    EXPECT_EQ(run(service.PingHost("example.org")), true);
    EXPECT_EQ(ping->asked.back(), NetworkReachabilityService::PingHostAddress);
    EXPECT_EQ(ping->timeouts.back(), NetworkReachabilityService::PingHostTimeout);
    EXPECT_EQ(service.HostVariant(), NetworkReachabilityService::PingHostAddress);
    ping->refuse = true;
    // A refused send is no answer at all, so here PingHost fails too.
    EXPECT_EQ(run(service.PingHost("example.org")), false);
    // The back end is static and would otherwise stay in place for the tests that follow.
    NetworkReachabilityService::UsePing(nullptr);
}

TEST_F(NetworkReachabilityServiceTest, AHostThatNeverRepliesIsGivenUpAfterTheWaitLimit) {
    auto ping = std::make_shared<ScriptedPing>();
    NetworkReachabilityService::UsePing(ping);
    // The ping has no reply set, so the limit of three seconds alone can end the probe: still open
    // after 2.9 s, given up by 3.1 s.
    NetworkReachabilityService service(true, 3);
    std::optional<bool> answer;
    app.App().Tasks().Start(Keep(service.CheckPingToHost("1.1.1.1"), &answer));
    app.Wait(2.9s);
    EXPECT_FALSE(answer.has_value());
    app.Wait(0.2s);
    EXPECT_EQ(answer, false);
    // There is no round trip to take off, so the full pause remains.
    EXPECT_EQ(service.DelayTime(), NetworkReachabilityService::WaitTime);
    NetworkReachabilityService::UsePing(nullptr);
}

TEST(ProbeAddressTest, TheInterfaceLanguageChoosesTheSite) {
    engine::TestApp app;
    NetworkReachabilityService::UseProbeAddresses({.defaultSite = "https://default.example",
                                                   .persianSite = "https://fa.example",
                                                   .chineseSite = "https://zh.example"});
    // The language part decides: "fa-IR" and "zh-Hans" find their sites whatever region or script
    // follows.
    EXPECT_EQ(NetworkReachabilityService::ProbeAddressFor("fa-IR"), "https://fa.example");
    EXPECT_EQ(NetworkReachabilityService::ProbeAddressFor("zh-Hans"), "https://zh.example");
    EXPECT_EQ(NetworkReachabilityService::ProbeAddressFor("en-US"), "https://default.example");
    EXPECT_EQ(NetworkReachabilityService::ProbeAddressFor(""), "https://default.example");
    NetworkReachabilityService::UseProbeAddresses({.defaultSite = "https://default.example"});
    // A language whose own site was not given falls back to the default one.
    EXPECT_EQ(NetworkReachabilityService::ProbeAddressFor("fa-IR"), "https://default.example");
}

}  // namespace
}  // namespace hm
