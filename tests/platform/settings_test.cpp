/*
 * Checks how settings are read from JSON text and how remote config text becomes numbers and
 * switches. Parse gives either settings or an error text, while a RemoteValue gives an empty
 * optional when its text does not have the form asked for.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>

#include "platform/remote_config_service.h"

namespace hm::platform {
namespace {

TEST(SettingsFileTest, ReadsTheAddressesAndIgnoresUnknownKeys) {
    auto settings = Settings::Parse(R"({"content_host": "https://cdn.example.org/game",
        "remote_config_url": "http://127.0.0.1:8080/config/remote_config.json",
        "analytics_token": "t0ken", "ca_file": "/etc/ca.pem", "newer_key": 5})");
    ASSERT_TRUE(settings) << settings.ErrorText();
    // The content host gains a closing slash, so that paths can be appended to it.
    EXPECT_EQ(settings->contentHost, "https://cdn.example.org/game/");
    EXPECT_EQ(settings->remoteConfigUrl, "http://127.0.0.1:8080/config/remote_config.json");
    EXPECT_EQ(settings->analyticsToken, "t0ken");
    EXPECT_EQ(settings->caFile, std::filesystem::path("/etc/ca.pem"));
    // Keys that the text does not name leave their fields empty and are no error.
    EXPECT_TRUE(settings->probeUrl.empty());
    EXPECT_TRUE(settings->protectionSalt.empty());

    auto secrets = Settings::Parse(R"({"protection_salt": "07070707070707070707070707",
        "protection_pass_phrase": "sixteen chars or more", "protection_vector": "0123456789abcdef"})");
    ASSERT_TRUE(secrets) << secrets.ErrorText();
    EXPECT_EQ(secrets->protectionSalt, "07070707070707070707070707");
    EXPECT_EQ(secrets->protectionVector, "0123456789abcdef");
}

TEST(SettingsFileTest, RefusesWhatWouldSendTheGameElsewhereInTheClear) {
    // Plain http is refused for a remote host, though the loopback address above may use it. The
    // other cases are wrong schemes, types, lengths or characters, an empty path, and text that is
    // no JSON object.
    for (const char* text :
         {R"({"content_host": "http://cdn.example.org/"})", R"({"probe_url": "ftp://x/"})",
          R"({"remote_config_url": "file:///etc/passwd"})", R"({"content_host": 5})",
          R"({"ca_file": ""})", R"({"protection_salt": "0707passwd"})",
          R"({"protection_pass_phrase": "passwd"})",
          R"({"protection_vector": "passwd0123456789ab"})", "[1]", "not json"}) {
        SCOPED_TRACE(text);
        auto settings = Settings::Parse(text);
        ASSERT_FALSE(settings);
        // The refused value is not repeated: it might hold a secret.
        EXPECT_EQ(settings.ErrorText().find("passwd"), std::string::npos);
    }
}

TEST(RemoteValueTest, ReadsNumbersAndSwitchesOnlyFromTextOfTheirForm) {
    EXPECT_EQ(*RemoteValue("45").AsInt64(), 45);
    // Spaces around the number are allowed, but a fraction is not cut down to a whole number.
    EXPECT_EQ(*RemoteValue(" -7 ").AsInt64(), -7);
    EXPECT_FALSE(RemoteValue("4.5").AsInt64());
    // Above the largest 64-bit value, about 9.2e18, so it is refused and not clamped.
    EXPECT_FALSE(RemoteValue("99999999999999999999").AsInt64());
    EXPECT_DOUBLE_EQ(*RemoteValue("1.08").AsDouble(), 1.08);
    EXPECT_FALSE(RemoteValue("1.08x").AsDouble());
    EXPECT_TRUE(*RemoteValue("TRUE").AsBool());
    // The star reads a value that is there and is false; "maybe" below gives no value at all.
    EXPECT_FALSE(*RemoteValue("0").AsBool());
    EXPECT_FALSE(RemoteValue("maybe").AsBool());
    EXPECT_FALSE(RemoteValue().AsInt64());
}

}  // namespace
}  // namespace hm::platform
