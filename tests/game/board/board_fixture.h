#pragma once

// A level screen with the board alone, on the headless test app at the design size (so a
// canvas unit is a screen pixel): the systems that start-up installs, the shared clips, and a
// small level of two plain pictures whose differences sit where each test wants them.

#include <chrono>
#include <cstring>
#include <optional>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "content/content_fixture.h"
#include "engine/audio/audio_listener.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/events/event_system.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/lifecycle/settings_assets.h"
#include "game/board/board_layout.h"
#include "game/board/game_play_controller.h"
#include "support/engine/silent_wave.h"
#include "support/engine/test_app.h"

namespace hm::testing {

using namespace std::chrono_literals;
using engine::Vec2;

// Three differences: bottom-left, middle and top-right of the reference picture.
inline std::vector<PointData> ThreePoints() {
    return {{1, 3, 3}, {2, 8.95f, 5.8f}, {3, 15, 9}};
}

inline std::string PointsFile(const std::vector<PointData>& points) {
    std::string text = R"({"points": [)";
    for (std::size_t i = 0; i < points.size(); ++i)
        text += fmt::format(R"({}{{"id": {}, "x": {}, "y": {}}})", i ? ", " : "", points[i].id,
                            points[i].x, points[i].y);
    return text + "]}";
}

inline std::string PlainPicture(const char* colour) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="179" height="116">)"
                       R"(<rect width="179" height="116" fill="{}"/></svg>)",
                       colour);
}

// Level 7 in its bundle, as the flow hands it over. Without points, the bundle lacks the
// points file.
inline LevelData MakeLevel(std::optional<std::vector<PointData>> points = ThreePoints(),
                           bool withLowerPicture = true) {
    LevelAssetNames names = LevelAssetNames::ForMainLevel(7, "7");
    std::vector<std::pair<std::string, std::string>> assets = {
        {names.upImage, PlainPicture("#9ED8F0")}};
    if (withLowerPicture) assets.emplace_back(names.downImage, PlainPicture("#F5E6CC"));
    if (points) assets.emplace_back(names.points, PointsFile(*points));
    auto bundle = engine::Bundle::Open(engine::MakeZip(assets));
    EXPECT_TRUE(bundle.Ok());
    return LevelData(std::make_shared<const engine::Bundle>(std::move(*bundle)), "Level 7",
                     std::make_shared<LevelTimeData>(120s, 30s), nullptr, names.upImage,
                     names.downImage, names.points, false);
}

class BoardTest : public ::testing::Test {
protected:
    BoardTest() {
        engine::Runtime& runtime = app.App();
        runtime.AddSystem<engine::EventSystem>(runtime);
        engine::TweenSystem::Install(runtime);
        engine::AudioListener::Install(runtime);
        SoundManager::Init(1, 1);
        SoundManager::SetSoundVolume(1);
        auto clips = std::make_shared<SoundStorage>();
        clips->ButtonClick = *engine::AudioClip::Load(engine::SilentWave(0.1), "button");
        clips->SuccessClick = *engine::AudioClip::Load(engine::SilentWave(0.1), "success");
        clips->ErrorClick = *engine::AudioClip::Load(engine::SilentWave(0.1), "error");
        clips->WinSound = *engine::AudioClip::Load(engine::SilentWave(0.1), "win");
        storage = clips.get();
        SettingsAssets::Register<SoundStorage>("SoundStorage", [clips] { return clips; });

        engine::Node& root = runtime.Scenes().PersistentScene().CreateRoot("Canvas");
        {
            engine::SceneManager::BuildBatch batch(runtime.Scenes());
            root.AddComponent<engine::Canvas>();
            root.AddComponent<engine::CanvasScaler>().SetReferenceResolution({1080, 1920});
        }
        view = &BuildBoard(root);
        board = view->Board();
        // Drawn on the workers, in real time: the simulated timeout only bounds the frames.
        EXPECT_TRUE(app.WaitUntil([&] { return view->ArtReady().IsDone(); }, 3600s));
        controller.emplace(*view);
    }

    // Loads the level through the controller and waits for it; answers what Init answered.
    engine::Status Load(LevelData level = MakeLevel()) {
        std::optional<engine::Status> result;
        engine::TaskScope scope;
        scope.Start([](GamePlayController& controller, LevelData level,
                       std::optional<engine::Status>& out) -> engine::Task<> {
            out = co_await controller.LoadLevel(std::move(level), "Level 7");
        }(*controller, std::move(level), result));
        // Read and drawn on the workers, in real time: the timeout only bounds the frames.
        EXPECT_TRUE(app.WaitUntil([&] { return result.has_value(); }, 3600s));
        app.Frames(2);  // laid out and drawn once
        return result.value_or(engine::Error{"the level never loaded"});
    }

    Point& Up(int i) { return *board->UpPoints.at(i).Get(); }
    Point& Down(int i) { return *board->DownPoints.at(i).Get(); }
    static Vec2 On(const Point& point) { return point.Transform().Position(); }
    // The screen point at a fraction of a picture's view.
    Vec2 OnPicture(ZoomRect& rect, Vec2 fraction) const {
        engine::Rect view = rect.Viewport->Transform().WorldRect();
        return view.Min() + view.Size().Scale(fraction);
    }
    int Heard(const engine::AudioClip& clip) {
        int count = 0;
        for (engine::ClipId id : app.Host().Sound().History())
            if (id == clip.Id()) ++count;
        return count;
    }
    std::string Timer() const { return view->_timerText->GetText(); }
    int Shown() const {
        int shown = 0;
        for (const auto& point : board->UpPoints) shown += point && !point->IsHidden();
        return shown;
    }
    int Lit() const {
        int lit = 0;
        for (const auto& slot : view->Strip()->Elements()) lit += slot && slot->IsChecked();
        return lit;
    }

    engine::TestApp app;
    SoundStorage* storage = nullptr;
    GamePlayView* view = nullptr;
    ImageContainer* board = nullptr;
    std::optional<GamePlayController> controller;
};

}  // namespace hm::testing
