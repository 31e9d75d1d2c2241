/*
 * Checks that a ping counts as replied whether the port accepts or refuses the connection, and
 * that text which is no numeric address is turned down by Send itself.
 */
#include "platform/desktop/desktop_ping.h"

#include <gtest/gtest.h>

#include "support/engine/net/test_server.h"

namespace hm::platform {
namespace {

using namespace std::chrono_literals;

// Without a running application the reply comes before Send returns.
std::optional<PingReply> Echo(DesktopPing& ping, const std::string& address) {
    std::optional<PingReply> reply;
    // The callback writes to a local by reference, which works because it runs before Send
    // returns.
    engine::Status sent = ping.Send(address, 2s, [&](PingReply got) { reply = got; });
    EXPECT_TRUE(sent) << (sent ? "" : sent.ErrorText());
    return reply;
}

TEST(DesktopPingTest, AHostThatAcceptsOrRefusesHasReplied) {
    engine::TestServer listening;
    DesktopPing toListening(static_cast<std::uint16_t>(listening.Port()));
    auto accepted = Echo(toListening, "127.0.0.1");
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->status, PingStatus::Replied);
    EXPECT_GE(accepted->roundTrip.count(), 0);

    // A refusal is also an answer from the host, so it proves the host is there just as an
    // accepted connection does.
    engine::RefusingPort closed;
    DesktopPing toClosed(static_cast<std::uint16_t>(closed.Port()));
    auto refused = Echo(toClosed, "127.0.0.1");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, PingStatus::Replied);
}

TEST(DesktopPingTest, ANameIsNoAddressAndIsNotSent) {
    DesktopPing ping;
    bool called = false;
    // The last one looks numeric, but 300 is above the 255 that a part of an IPv4 address can
    // hold.
    for (const char* address : {"example.org", "", "300.1.1.1"}) {
        engine::Status sent = ping.Send(address, 1s, [&](PingReply) { called = true; });
        EXPECT_FALSE(sent) << address;
    }
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace hm::platform
