#include "services/reachability/network_reachability_service.h"

#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/engine/net/test_server.h"
#include "support/engine/test_app.h"

namespace hm {
namespace {

using namespace std::chrono_literals;

class NetworkReachabilityServiceTest : public ::testing::Test {
protected:
    NetworkReachabilityServiceTest() {
        server.Answer("/probe", {.status = 404, .body = "nothing here"});
        NetworkReachabilityService::UseProbeAddresses({.defaultSite = server.Url("/probe")});
        changes = NetworkReachabilityService::OnNetworkChangeState().Subscribe(
            [this](bool reachable) { states.push_back(reachable); });
        hosts = NetworkReachabilityService::OnNetworkChangeHost().Subscribe(
            [this](const std::string& host) { probed.push_back(host); });
    }

    std::size_t Probes() const { return server.Received().size(); }

    // Real sockets answer in real time: frames are stepped until the answer is in.
    [[nodiscard]] bool Until(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            app.Frames(1);
            std::this_thread::sleep_for(1ms);
        }
        return done();
    }

    engine::TestServer server;  // outlives the client
    engine::TestApp app;
    std::vector<bool> states;
    std::vector<std::string> probed;
    engine::Subscription changes, hosts;
};

TEST_F(NetworkReachabilityServiceTest, IsReadyAfterTheFirstProbeAndAnyAnswerCountsAsReachable) {
    NetworkReachabilityService service(true, 5);
    EXPECT_FALSE(service.IsReady());
    service.Initialization();
    EXPECT_FALSE(service.IsReady());
    EXPECT_FALSE(service.IsInternetReachable());

    ASSERT_TRUE(Until([&] { return service.IsReady(); }));
    EXPECT_TRUE(service.IsInternetReachable()) << "a 404 is an answer";
    EXPECT_EQ(states, std::vector<bool>{true});
    EXPECT_EQ(probed, std::vector<std::string>{server.Url("/probe")});
    service.Dispose();
}

TEST_F(NetworkReachabilityServiceTest, PausesTwoSecondsBetweenProbesOnNewConnections) {
    NetworkReachabilityService service(true, 5);
    service.Initialization();
    ASSERT_TRUE(Until([&] { return service.IsReady(); }));
    ASSERT_EQ(Probes(), 1u);

    app.Wait(1.9s);
    EXPECT_EQ(Probes(), 1u);
    app.Wait(0.2s);
    ASSERT_TRUE(Until([&] { return probed.size() == 2; }));
    auto received = server.Received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_NE(received[0].remotePort, received[1].remotePort) << "no connection is kept";
    EXPECT_EQ(states, std::vector<bool>{true}) << "an unchanged result raises nothing";
    service.Dispose();
}

TEST_F(NetworkReachabilityServiceTest, StopsProbingAfterDispose) {
    NetworkReachabilityService service(true, 5);
    service.Initialization();
    ASSERT_TRUE(Until([&] { return service.IsReady(); }));
    service.Dispose();
    app.Wait(6s);
    EXPECT_EQ(Probes(), 1u);
    EXPECT_TRUE(service.IsReady()) << "readiness is never taken back";
}

TEST_F(NetworkReachabilityServiceTest, AnUnreachableSiteIsReadyButNotReachableAndRaisesNothing) {
    std::string closed;
    {
        engine::TestServer gone;
        closed = gone.Url("/probe");
    }
    NetworkReachabilityService::UseProbeAddresses({.defaultSite = closed});
    NetworkReachabilityService service(true, 5);
    service.Initialization();
    ASSERT_TRUE(Until([&] { return service.IsReady(); }));
    EXPECT_FALSE(service.IsInternetReachable());
    EXPECT_TRUE(states.empty());

    // The network comes back: the next cycle finds it and says so.
    NetworkReachabilityService::UseProbeAddresses({.defaultSite = server.Url("/probe")});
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
    app.Wait(4.1s);
    EXPECT_EQ(Probes(), 0u);
    EXPECT_TRUE(probed.empty());
    EXPECT_FALSE(service.IsInternetReachable());
    service.Dispose();
}

TEST(ProbeAddressTest, TheInterfaceLanguageChoosesTheSite) {
    engine::TestApp app;
    NetworkReachabilityService::UseProbeAddresses({.defaultSite = "https://default.example",
                                                   .persianSite = "https://fa.example",
                                                   .chineseSite = "https://zh.example"});
    EXPECT_EQ(NetworkReachabilityService::ProbeAddressFor("fa-IR"), "https://fa.example");
    EXPECT_EQ(NetworkReachabilityService::ProbeAddressFor("zh-Hans"), "https://zh.example");
    EXPECT_EQ(NetworkReachabilityService::ProbeAddressFor("en-US"), "https://default.example");
    EXPECT_EQ(NetworkReachabilityService::ProbeAddressFor(""), "https://default.example");
    NetworkReachabilityService::UseProbeAddresses({.defaultSite = "https://default.example"});
    EXPECT_EQ(NetworkReachabilityService::ProbeAddressFor("fa-IR"), "https://default.example");
}

}  // namespace
}  // namespace hm
