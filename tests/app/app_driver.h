#pragma once

// The whole game on a headless host: the real Application with its desktop services, on a data
// folder that a second driver may share to play the next start. Frames are stepped by the test;
// network answers come in real time, so waits step frames until a condition holds. Taps go to a
// button's centre through the real hit testing, so a covered button is not pressed.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/application.h"
#include "engine/host/headless/headless_host.h"
#include "engine/host/sdl/sdl_font_rasterizer.h"
#include "engine/host/sdl/sdl_image_decoder.h"
#include "engine/scene/find_shown.h"
#include "engine/ui/text.h"
#include "game/board/base_image_container.h"
#include "game/board/game_play_view.h"
#include "ui/controls/ui_button.h"

namespace hm::testing {

class AppDriver {
public:
    // The screen in pixels and the device's date; the host's own date when none is given.
    struct Screen {
        int width = 540;
        int height = 960;
        std::optional<std::chrono::system_clock::time_point> date;
    };

    AppDriver(std::filesystem::path dataFolder, platform::Settings settings)
        : AppDriver(std::move(dataFolder), std::move(settings), Screen{}) {}
    AppDriver(std::filesystem::path dataFolder, platform::Settings settings, Screen screen) {
        engine::HeadlessHost::Options options{
            .width = screen.width, .height = screen.height, .images = &_images, .fonts = &_fonts};
        if (screen.date) options.date = *screen.date;
        _host = std::make_unique<engine::HeadlessHost>(options);
        _app = std::make_unique<Application>(*_host,
                                             ApplicationOptions{.dataFolder = std::move(dataFolder),
                                                                .settings = std::move(settings)});
        _sceneNames = _app->Runtime().Scenes().SceneLoaded.Subscribe(
            [this](engine::Scene& scene) { scenesLoaded.push_back(scene.Name()); });
        _app->Start();
    }
    ~AppDriver() {
        _sceneNames.Unsubscribe();
        _app.reset();
        _host.reset();
    }

    Application& App() { return *_app; }
    engine::HeadlessHost& Host() { return *_host; }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            _host->Advance(std::chrono::duration<double>(1.0 / 60));
            _app->Runtime().Frame();
        }
    }

    [[nodiscard]] bool Until(const std::function<bool()>& done,
                             std::chrono::seconds limit = std::chrono::seconds(15)) {
        auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    std::string ActiveScene() {
        auto* scene = _app->Runtime().Scenes().ActiveScene();
        return scene ? scene->Name() : std::string();
    }

    // The shown button of that node name, or null.
    UIButton* Button(const std::string& name) {
        for (UIButton* button : _app->Runtime().Scenes().FindObjectsOfType<UIButton>())
            if (button->GetNode().Name() == name && button->IsActiveAndEnabled()) return button;
        return nullptr;
    }
    // The board of a running level whose differences are loaded, or null. Until then the
    // level's own start may still close the popup on top.
    ImageContainer* PlayingBoard() {
        for (GamePlayView* view : _app->Runtime().Scenes().FindObjectsOfType<GamePlayView>()) {
            ImageContainer* board = view->Board();
            if (board && view->IsActiveAndEnabled() && board->PointsCount() > 0) return board;
        }
        return nullptr;
    }
    // The names of the buttons shown now, for a test's message when it is stuck.
    std::string ShownButtons() {
        std::string names;
        for (UIButton* button : _app->Runtime().Scenes().FindObjectsOfType<UIButton>())
            if (button->IsActiveAndEnabled()) names += button->GetNode().Name() + " ";
        return names;
    }
    // A shown node of that name, or null.
    engine::Node* Shown(const std::string& name) {
        return engine::FindShown(_app->Runtime().Scenes(), name);
    }
    bool HasText(const std::string& text) {
        for (engine::Text* each : _app->Runtime().Scenes().FindObjectsOfType<engine::Text>())
            if (each->GetText() == text) return true;
        return false;
    }

    // Presses the button of that name where it is drawn, once whatever brings it in (a fade, a
    // scale) has had a second to finish.
    void Tap(const std::string& name) {
        Frames(60);
        TapNow(name);
    }
    void TapNow(const std::string& name) {
        UIButton* button = Button(name);
        ASSERT_NE(button, nullptr)
            << "no button " << name << " is shown; shown: " << ShownButtons();
        TapOn(*button);
    }
    // Presses this button where it is drawn.
    void TapOn(UIButton& button) { TapAt(button.Transform().WorldRect().Center()); }
    // A press and release of one finger at that point of the screen.
    void TapAt(engine::Vec2 at) {
        using Phase = engine::PointerEvent::Phase;
        _host->Inject(engine::PointerEvent{Phase::Down, 0, at});
        Frames(1);
        _host->Inject(engine::PointerEvent{Phase::Up, 0, at});
        Frames(1);
    }

    // The back key, pressed and let go.
    void Back() {
        _host->Inject(engine::KeyEvent{engine::Key::Back, true});
        Frames(1);
        _host->Inject(engine::KeyEvent{engine::Key::Back, false});
        Frames(1);
    }

    std::vector<std::string> scenesLoaded;

private:
    engine::SdlImageDecoder _images;
    engine::SdlFontRasterizer _fonts;
    std::unique_ptr<engine::HeadlessHost> _host;
    std::unique_ptr<Application> _app;
    engine::Subscription _sceneNames;
};

}  // namespace hm::testing
