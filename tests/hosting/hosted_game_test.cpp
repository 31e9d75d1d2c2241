// The whole game on content that a real web server hosts over TLS, as a deployment serves it:
// scripts/host-check exports the content, adds a level made by hand with zip, serves the folder
// with nginx under a certificate of its own authority, and runs these with
//   HARROWMERE_HOSTED_SETTINGS  the settings file (content_host, remote_config_url, ca_file, ...)
//   HARROWMERE_HOSTED_LEVEL     the number of the hand-made level
//   HARROWMERE_HOSTED_POINTS    how many differences it has
// Not part of ctest: it needs the server.

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "app/app_driver.h"
#include "engine/io/file_system.h"
#include "engine/io/record.h"
#include "engine/io/temporary_folder.h"
#include "engine/ui/text.h"
#include "foundation/records/game_data.h"

namespace hm {
namespace {

using testing::AppDriver;

std::string Setting(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

class HostedGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (Setting("HARROWMERE_HOSTED_SETTINGS").empty())
            GTEST_FAIL() << "run by scripts/host-check, which serves the content";
        auto loaded = platform::Settings::Load(Setting("HARROWMERE_HOSTED_SETTINGS"));
        ASSERT_TRUE(loaded) << loaded.ErrorText();
        settings = *loaded;
        level = std::stoi(Setting("HARROWMERE_HOSTED_LEVEL"));
        points = std::stoi(Setting("HARROWMERE_HOSTED_POINTS"));
    }

    // A first start through the welcome and the consent form into the lobby, then the progress
    // record moved on to the hand-made level, as a player who has played up to it.
    void BecomeAPlayerAtTheLevel() {
        {
            AppDriver game(data.Path(), settings);
            ASSERT_TRUE(game.Until([&] { return game.Button("Accept") != nullptr; }, kLimit));
            game.Tap("Accept");
            ASSERT_TRUE(game.Until([&] { return game.Shown("ConsentForm") != nullptr; }, kLimit));
            game.Tap("Button1");
            ASSERT_TRUE(game.Until([&] { return game.ActiveScene() == "Lobby"; }, kLimit));
        }
        // The first start may not have written its fresh record yet.
        auto file = data.Path() / "game.dat";
        GameData progress;
        if (engine::Exists(file)) {
            auto bytes = engine::ReadFile(file);
            ASSERT_TRUE(bytes) << bytes.ErrorText();
            auto stored = engine::DecodeRecord<GameData>(*bytes);
            ASSERT_TRUE(stored) << stored.ErrorText();
            progress = *stored;
        }
        progress.levelNumber = level;
        auto written = engine::EncodeRecord(progress);
        ASSERT_TRUE(written);
        ASSERT_TRUE(engine::WriteFileAtomically(file, *written));
    }

    static int ShownChildren(engine::Node* node) {
        int count = 0;
        for (std::size_t i = 0; node && i < node->ChildCount(); ++i)
            count += node->Child(i)->ActiveInHierarchy() ? 1 : 0;
        return count;
    }

    static constexpr std::chrono::seconds kLimit{90};
    engine::TemporaryFolder data;
    platform::Settings settings;
    int level = 0;
    int points = 0;
};

TEST_F(HostedGameTest, TheHandMadeLevelIsFetchedOverTlsAndPlayed) {
    BecomeAPlayerAtTheLevel();
    AppDriver game(data.Path(), settings);
    ASSERT_TRUE(game.Until([&] { return game.ActiveScene() == "Lobby"; }, kLimit));
    game.Tap("Play");
    ASSERT_TRUE(game.Until([&] { return game.ActiveScene() == "Game"; }, kLimit))
        << "the level did not open; the scene is " << game.ActiveScene();
    // One slot a difference: the level's own points file was read, not a built-in one.
    ASSERT_TRUE(game.Until([&] { return ShownChildren(game.Shown("Strip")) == points; }, kLimit))
        << ShownChildren(game.Shown("Strip")) << " slots are shown";
    engine::Node* name = game.Shown("LevelName");
    ASSERT_NE(name, nullptr);
    EXPECT_NE(name->GetComponent<engine::Text>()->GetText().find(std::to_string(level)),
              std::string::npos)
        << name->GetComponent<engine::Text>()->GetText();
}

TEST_F(HostedGameTest, AHostOutsideTheTrustedAuthoritiesServesNothing) {
    BecomeAPlayerAtTheLevel();
    settings.caFile.reset();  // The system's authorities do not know the test host's.
    AppDriver game(data.Path(), settings);
    ASSERT_TRUE(game.Until([&] { return game.ActiveScene() == "Lobby"; }, kLimit));
    game.Tap("Play");
    EXPECT_FALSE(
        game.Until([&] { return game.ActiveScene() == "Game"; }, std::chrono::seconds(20)));
}

}  // namespace
}  // namespace hm
