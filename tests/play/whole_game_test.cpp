// The whole game against the real local backend, played through real taps as a new player
// would: the first start's screens, the lobby, levels won by tapping their differences, the
// win popups, the chest, and the progress there again after a restart.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/app_driver.h"
#include "backend_server.h"
#include "engine/io/temporary_folder.h"
#include "game/board/base_image_container.h"
#include "game/board/game_play_view.h"
#include "game/board/point.h"
#include "game/results/win_popups.h"
#include "game_settings.h"
#include "look/strings.h"
#include "meta/chest/chest_popup.h"

namespace hm {
namespace {

using testing::AppDriver;
using namespace std::chrono_literals;

// The backend on a thread of its own, on a loopback port that it keeps across a restart.
class RunningBackend {
public:
    RunningBackend() { Start(0); }
    ~RunningBackend() { Stop(); }
    void Start(int port) {
        _server = std::make_unique<backend::BackendServer>(_catalogue, _token, std::nullopt);
        _port = _server->Bind(port).value_or(0);
        _thread = std::thread([this] { _server->Run(); });
    }
    void Stop() {
        if (!_server) return;
        _server->Stop();
        if (_thread.joinable()) _thread.join();
        _server.reset();
    }
    void Restart() { Start(_port); }

    platform::Settings Settings() const {
        auto parsed = platform::Settings::Parse(
            backend::GameSettings(fmt::format("http://127.0.0.1:{}/", _port), _token).dump());
        return parsed ? *parsed : platform::Settings{};
    }
    int Port() const { return _port; }

private:
    backend::ContentCatalogue _catalogue{backend::DefaultRemoteConfig()};
    std::string _token = backend::MakeToken();
    std::unique_ptr<backend::BackendServer> _server;
    std::thread _thread;
    int _port = 0;
};

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class WholeGameTest : public ::testing::Test {
protected:
    // Welcome, accept, consent given: the lobby.
    void FirstStart(AppDriver& game) {
        ASSERT_TRUE(game.Until([&] { return game.Button("Accept") != nullptr; }));
        game.Tap("Accept");
        ASSERT_TRUE(game.Until([&] { return game.Shown("ConsentForm") != nullptr; }));
        game.Tap("Button1");
        ASSERT_TRUE(game.Until([&] { return game.ActiveScene() == "Lobby"; }, 60s));
    }

    static bool QuestTutorialIsOn(AppDriver& game) {
        for (auto* popup : game.App().Runtime().Scenes().FindObjectsOfType<LevelCompletePopup>())
            if (popup->IsActiveAndEnabled() && popup->dailyQuestTutorIsOn) return true;
        return false;
    }

    // Plays from the lobby's Play button through one won level and whatever follows the win
    // (the chest, a test ad, the win popup's Continue) until the next level's board is there or
    // the game is back in the lobby. Answers whether a chest was opened on the way.
    bool WinOneLevel(AppDriver& game) {
        // The board stays the same from level to level, and the won level's differences stay
        // on it until the next level's pictures are decoded: wait for one still hidden.
        ImageContainer* board = nullptr;
        EXPECT_TRUE(game.Until(
            [&] {
                board = game.PlayingBoard();
                if (!board) return false;
                for (const auto& point : board->UpPoints)
                    if (point && point->IsHidden()) return true;
                return false;
            },
            60s))
            << "no level started";
        if (!board) return false;
        game.Frames(4 * 60);  // the opening fade and the first instruction
        // An interstitial between levels covers the board until it goes by itself.
        EXPECT_TRUE(game.Until([&] { return game.Shown("TestAd") == nullptr; }, 60s));
        game.Frames(60);
        std::vector<engine::Vec2> differences;
        for (const auto& point : board->UpPoints)
            if (point) differences.push_back(point->Transform().WorldRect().Center());
        for (engine::Vec2 at : differences) {
            game.TapAt(at);
            game.Frames(20);
        }
        bool chest = false;
        EXPECT_TRUE(game.Until(
            [&] {
                if (game.Shown("LevelCompletePopup") && game.Button("Continue")) return true;
                return false;
            },
            60s))
            << "no win popup";
        // The strip fills, a chest may open over the popup, the review prompt may ask; then
        // Continue, once it takes taps, and on to the next level or the lobby.
        for (int step = 0; step < 90; ++step) {
            game.Frames(60);
            bool won = game.Shown("LevelCompletePopup") != nullptr;
            if (game.Button("Button0")) {
                game.TapNow("Button0");  // "not now" to the review prompt
            } else if (game.Button("TapToOpen")) {
                chest = true;
                game.TapNow("TapToOpen");
            } else if (game.Button("GetSmall")) {
                game.TapNow("GetSmall");
            } else if (game.Shown("ChestPopup")) {
                continue;
            } else if (game.Shown("DailyQuestPopup")) {
                quests = true;
                game.TapNow("Close");
            } else if (QuestTutorialIsOn(game)) {
                game.TapNow("Quests");
            } else if (won && game.Button("Continue")) {
                game.TapNow("Continue");
            } else if (!won && (game.PlayingBoard() || game.Button("Play") ||
                                game.Shown("ConnectionProblemPopup"))) {
                return chest;
            }
        }
        ADD_FAILURE() << "stuck after the win; buttons shown: " << game.ShownButtons();
        return chest;
    }

    RunningBackend backend;
    engine::TemporaryFolder data;
    bool quests = false;  // the quest popup was opened from a win popup
};

TEST_F(WholeGameTest, ANewPlayerWinsSevenLevelsOpensAChestAndFindsThemAllAfterARestart) {
    bool chestOpened = false;
    {
        AppDriver game(data.Path(), backend.Settings());
        FirstStart(game);
        // A new player is taken straight into the first level.
        game.Frames(3 * 60);
        if (!game.PlayingBoard() && game.Button("Play")) game.TapNow("Play");
        for (int level = 1; level <= 7; ++level) {
            SCOPED_TRACE(::testing::Message() << "level " << level);
            chestOpened = WinOneLevel(game) || chestOpened;
            if (::testing::Test::HasFatalFailure()) return;
            if (game.ActiveScene() == "Lobby" && level < 7 && game.Button("Play")) game.Tap("Play");
        }
    }
    EXPECT_TRUE(chestOpened) << "the first chest sprint ends within seven levels";
    EXPECT_TRUE(quests) << "the first win shows the way to the daily quests";

    std::string events = ReadAll(data.Path() / "Analytics.jsonl");
    std::size_t previous = 0;
    for (int level = 1; level <= 7; ++level) {
        SCOPED_TRACE(::testing::Message() << "level " << level);
        std::size_t started = events.find("\"LevelStarted\"", previous);
        ASSERT_NE(started, std::string::npos);
        previous = started + 1;
    }

    // A second start goes straight to the lobby, and Play opens the eighth level.
    AppDriver again(data.Path(), backend.Settings());
    ASSERT_TRUE(again.Until([&] { return again.ActiveScene() == "Lobby"; }, 60s));
    EXPECT_EQ(again.Shown("WelcomeScreen"), nullptr);
    again.Tap("Play");
    ASSERT_TRUE(again.Until([&] { return again.PlayingBoard() != nullptr; }, 60s));
    std::string after = ReadAll(data.Path() / "Analytics.jsonl");
    ASSERT_TRUE(again.Until([&] {
        after = ReadAll(data.Path() / "Analytics.jsonl");
        return after.rfind("\"LevelStarted\"") != std::string::npos &&
               after.find("\"Level\":8", after.rfind("\"LevelStarted\"")) != std::string::npos;
    })) << after.substr(after.size() > 2000 ? after.size() - 2000 : 0);
}

TEST_F(WholeGameTest, WithTheServerGoneThePlayerMeetsTheConnectionPopupAndPlaysOnceItIsBack) {
    AppDriver game(data.Path(), backend.Settings());
    FirstStart(game);
    backend.Stop();
    WinOneLevel(game);  // the first level is built in and needs no server
    if (::testing::Test::HasFailure()) return;

    if (game.ActiveScene() == "Lobby" && game.Button("Play")) game.Tap("Play");
    ASSERT_TRUE(game.Until([&] { return game.Shown("ConnectionProblemPopup") != nullptr; }, 90s));
    const std::string level2 = look::Strings::Get("texts_level") + " 2";

    // Try again while the server is still away: the popup again, never a stuck overlay.
    game.Tap("Try");
    ASSERT_TRUE(game.Until([&] { return game.Shown("ConnectionProblemPopup") == nullptr; }));
    ASSERT_TRUE(game.Until([&] { return game.Shown("ConnectionProblemPopup") != nullptr; }, 90s));

    // Back again: the reachability probe hears it within a few seconds, and Try, pressed as a
    // player would until it works, plays the second level.
    backend.Restart();
    bool playing = false;
    for (int attempt = 0; attempt < 10 && !playing; ++attempt) {
        if (game.Button("Try")) game.Tap("Try");
        playing = game.Until(
            [&] {
                return game.PlayingBoard() && game.HasText(level2) &&
                       !game.Shown("ConnectionProblemPopup");
            },
            10s);
    }
    EXPECT_TRUE(playing) << "shown: " << game.ShownButtons();
}

}  // namespace
}  // namespace hm
