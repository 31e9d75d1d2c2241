// The two game modes of the whole game in turn, as a player moves between them: the lobby's
// daily tile opens the calendar, and the calendar's Home button or the back key returns to the
// lobby, many times over. Each press is answered once, by the mode that is shown.

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "app_driver.h"
#include "engine/io/temporary_folder.h"
#include "engine/ui/canvas_group.h"
#include "foundation/records/game_data_repository.h"
#include "foundation/records/storage.h"
#include "platform/desktop/desktop_analytics.h"
#include "support/engine/net/test_server.h"

namespace hm {
namespace {

using testing::AppDriver;

int Occurrences(const std::string& text, const std::string& word) {
    int count = 0;
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++count;
    return count;
}

class GameModesTest : public ::testing::Test {
protected:
    GameModesTest() { backend.Answer("/probe", {.body = "ok"}); }

    platform::Settings Online() {
        platform::Settings settings;
        settings.probeUrl = backend.Url("/probe");
        return settings;
    }
    std::string Events(AppDriver& game) {
        game.App().AnalyticsFile().Flush();
        std::ifstream in(data.Path() / "Analytics.jsonl");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The play button of the lobby's daily tile, once the tile has been placed and shown.
    UIButton* DailyTilePlay(AppDriver& game) {
        engine::Node* tile = game.Shown("DailyPreview");
        auto* group = tile ? tile->GetComponent<engine::CanvasGroup>() : nullptr;
        if (!group || group->Alpha() < 1 || !group->Interactable()) return nullptr;
        engine::Node* play = tile->Find("Play");
        return play ? play->GetComponent<UIButton>() : nullptr;
    }
    int Count(const std::vector<std::string>& scenes, std::string_view name) {
        return static_cast<int>(std::count(scenes.begin(), scenes.end(), name));
    }

    engine::TestServer backend;
    engine::TemporaryFolder data;
};

TEST_F(GameModesTest, TheLobbyAndTheCalendarTakeTurnsAndEveryPressIsAnsweredOnce) {
    {
        AppDriver first(data.Path(), Online());
        ASSERT_TRUE(first.Until([&] { return first.Button("Accept") != nullptr; }));
        first.Tap("Accept");
        ASSERT_TRUE(first.Until([&] { return first.Shown("ConsentForm") != nullptr; }));
        first.Tap("Button1");
        ASSERT_TRUE(first.Until([&] { return first.ActiveScene() == "Lobby"; }));
        EXPECT_EQ(DailyTilePlay(first), nullptr) << "a first-level player has no daily tile yet";
        // The player goes on past the first level.
        auto bridge = Storage::Find<GameDataRepository>()->GetUpdateBridge();
        bridge->levelNumber = 2;
    }
    // The next start: the lobby shows the daily tile.
    AppDriver game(data.Path(), Online());
    ASSERT_TRUE(game.Until([&] { return game.ActiveScene() == "Lobby" && DailyTilePlay(game); }));

    constexpr int Rounds = 6;
    int homeTaps = 0;
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE(round);
        game.Frames(60);
        ASSERT_TRUE(game.Until([&] { return DailyTilePlay(game) != nullptr; }));
        game.TapOn(*DailyTilePlay(game));
        ASSERT_TRUE(game.Until([&] { return game.ActiveScene() == "Daily"; }));
        if (round == 0) {
            // The first calendar explains the mode once.
            ASSERT_TRUE(game.Until([&] { return game.Button("GotIt") != nullptr; }));
            game.Tap("GotIt");
            ASSERT_TRUE(game.Until([&] { return !game.Shown("DailyBonusPromoPopup"); }));
        }
        ASSERT_TRUE(game.Until([&] { return game.Button("Home") != nullptr; }));
        if (round % 2 == 0) {
            game.Tap("Home");
            ++homeTaps;
        } else {
            game.Frames(60);
            game.Back();
        }
        ASSERT_TRUE(game.Until([&] { return game.ActiveScene() == "Lobby"; }));
        game.Frames(90);
        // The main flow did not also take the press that left the calendar.
        EXPECT_EQ(game.Shown("ExitPopup"), nullptr);
        EXPECT_EQ(game.ActiveScene(), "Lobby");
    }

    EXPECT_EQ(Count(game.scenesLoaded, "Daily"), Rounds);
    EXPECT_EQ(Count(game.scenesLoaded, "Lobby"), Rounds + 1);
    // The file holds each event once for every analytics service that takes it.
    std::string events = Events(game);
    int services = Occurrences(events, "\"daily_tutor_shown\"");
    EXPECT_GT(services, 0) << "the explainer was shown once, on the first calendar";
    EXPECT_EQ(Occurrences(events, "\"DailyChallenge_Calendar_MainScreen\""), homeTaps * services);

    // Back after a day away: "Loading" builds the modes anew, and the tile leads in again.
    (void)game.App().Runtime().Scenes().LoadScene("Loading");
    ASSERT_TRUE(game.Until([&] { return game.ActiveScene() == "Lobby" && DailyTilePlay(game); }));
    game.Frames(90);
    game.TapOn(*DailyTilePlay(game));
    ASSERT_TRUE(game.Until([&] { return game.ActiveScene() == "Daily"; }));
    ASSERT_TRUE(game.Until([&] { return game.Button("Home") != nullptr; }));
    game.Tap("Home");
    ASSERT_TRUE(game.Until([&] { return game.ActiveScene() == "Lobby"; }));
    game.Frames(90);

    // In the lobby the back key is the main flow's alone: it asks once whether to leave.
    game.Back();
    ASSERT_TRUE(game.Until([&] { return game.Shown("ExitPopup") != nullptr; }));
    game.Back();
    ASSERT_TRUE(game.Until([&] { return game.Shown("ExitPopup") == nullptr; }));
    game.Frames(60);
    EXPECT_EQ(game.Shown("ExitPopup"), nullptr) << "the press that closed it did nothing more";
    EXPECT_EQ(game.ActiveScene(), "Lobby");
}

}  // namespace
}  // namespace hm
