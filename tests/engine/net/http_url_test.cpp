#include "engine/net/http_url.h"

#include <gtest/gtest.h>

#include "engine/net/url_query.h"

namespace engine {
namespace {

TEST(HttpUrlTest, LoopbackHostsAreOnlyThoseOfThisMachine) {
    for (const char* host :
         {"localhost", "LocalHost", "127.0.0.1", "127.255.3.4", "[::1]", "[0:0:0:0:0:0:0:1]"}) {
        EXPECT_TRUE(IsLoopbackHost(host)) << host;
    }
    for (const char* host :
         {"128.0.0.1", "10.0.0.1", "192.168.1.1", "example.invalid", "localhost.example",
          "127.0.0.1.example", "[::2]", "[::ffff:1.2.3.4]", "", "127.0.0"}) {
        EXPECT_FALSE(IsLoopbackHost(host)) << host;
    }
}

TEST(HttpUrlTest, LogFormDropsUserAndQuery) {
    Result<HttpUrl> url =
        HttpUrl::Parse("https://player:pass@content.example/Glimmora/a.json?key=s");
    ASSERT_TRUE(url) << url.ErrorText();
    EXPECT_EQ(url->ForLog(), "https://content.example/Glimmora/a.json");
    EXPECT_FALSE(url->IsLoopback());
}

TEST(UrlQueryTest, EscapesEverythingButUnreservedCharacters) {
    EXPECT_EQ(UrlEscape("AZaz09-._~"), "AZaz09-._~");
    EXPECT_EQ(UrlEscape("a b&c=d/é?#"), "a%20b%26c%3Dd%2F%C3%A9%3F%23");
    EXPECT_EQ(QueryString({{"level", "12"}, {"name", "x&admin=1"}, {"", ""}}),
              "level=12&name=x%26admin%3D1&=");
    EXPECT_EQ(QueryString({}), "");
}

}  // namespace
}  // namespace engine
