#pragma once

// The main flow running in a test app: the real lobby scene, the popup layer with the loading
// overlay and the main flow's popups, levels on a real data folder (the level order and the
// bundles already in their caches), a recording analytics provider, and stand-ins for the parts
// other pieces of the game bring: a level screen whose events the test raises, and popups whose
// answers the test gives.

#include <deque>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads_analytics/analytics/analytics.h"
#include "content/content_fixture.h"
#include "content/levels/built_in_resources.h"
#include "content/levels/level_data.h"
#include "daily/calendar/daily_bonus_promo_popup.h"
#include "engine/assets/bundle.h"
#include "engine/io/file_system.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/events/event_system.h"
#include "foundation/flow/flow_manager.h"
#include "foundation/lifecycle/app_root.h"
#include "foundation/lifecycle/loading_screen.h"
#include "foundation/lifecycle/main_thread_helper.h"
#include "foundation/records/app_data_repository.h"
#include "foundation/records/game_data_repository.h"
#include "foundation/records/storage.h"
#include "game/flow/game_progress.h"
#include "game/flow/main_flow.h"
#include "game/flow/main_flow_popups_layout.h"
#include "game/lobby/lobby_layout.h"
#include "game/lobby/lobby_module.h"
#include "game/lobby/lobby_view.h"
#include "game/results/win_popups.h"
#include "look/kit.h"
#include "look/popup_layer.h"
#include "meta/meta_popups.h"
#include "meta/settings/cross_promo_popup.h"
#include "platform/platform_services.h"
#include "support/engine/test_app.h"
#include "support/game/screen_services.h"
#include "support/platform/fake_device.h"
#include "ui/views/back_key.h"

namespace hm {

struct SentEvent {
    std::string name;
    EventParams params;
    std::optional<std::string> commonName;

    std::optional<EventValue> Param(const std::string& key) const {
        for (const auto& [name, value] : params)
            if (name == key) return value;
        return std::nullopt;
    }
};

class RecordingAnalytics : public IAnalytics {
public:
    engine::Task<bool> Init() override { co_return true; }
    void SendCustomEvent(const std::string& eventName, const EventParams* param,
                         const std::optional<std::string>& commonName) override {
        sent.push_back({eventName, param ? *param : EventParams{}, commonName});
    }
    std::vector<SentEvent> sent;
};

// The level screen: the scene "Game" and a context whose controller's events the test raises.
class FakeGameModule : public BaseModule {
public:
    engine::Task<ViewRoot*> GetView() override {
        co_return co_await GetSceneRoot(engine::Runtime::Get().Scenes().ActiveScene());
    }
    engine::Task<bool> Load() override {
        co_await engine::Runtime::Get().Scenes().LoadSceneAsync("Game");
        co_return true;
    }
    void Unload() override {}
};

class FakeGameContext : public BaseContext<> {
public:
    FakeGameContext(std::shared_ptr<BaseModule> module, std::shared_ptr<LevelData> level)
        : module(std::move(module)), level(std::move(level)) {}
    engine::Task<bool> Init() override {
        ViewRoot* root = co_await module->GrabResources();
        co_return root != nullptr;
    }
    void Dispose() override { disposed = true; }

    std::shared_ptr<BaseModule> module;
    std::shared_ptr<LevelData> level;
    LevelEvents events;
    bool disposed = false;
};

// What a test bundle holds: by default the first level's assets under the level's names.
struct BundleParts {
    std::optional<std::string> points;  // the first level's when none
    bool withPoints = true;
    bool withLowerPicture = true;
};

class MainFlowTest : public ::testing::Test {
protected:
    static constexpr int kLastLevel = 10;

    MainFlowTest() : MainFlowTest(engine::TestApp::Options{}) {}
    explicit MainFlowTest(engine::TestApp::Options options) : app(options) {
        engine::Runtime& runtime = app.App();
        InstallScreenServices(runtime);
        device = std::make_shared<platform::FakeDevice>();
        platform::Current().device = device;
        Analytics::Init();
        Analytics::RegisterProvider(analytics);
        GameProgress::UseAsProgressSource();
        InstallPopups();
        InstallParts();
        RegisterLobbyScene(runtime.Scenes());
        runtime.Scenes().Register("Game", [](engine::Scene& scene) {
            engine::SceneManager::BuildBatch batch(scene.Manager());
            engine::Node& root = look::CanvasRoot(scene, "Game");
            look::Backdrop(root, look::Surface::PaperShade);
            root.AddComponent<ViewRoot>();
        });
        runtime.Scenes().Register("Empty", [](engine::Scene&) {});
        engine::Completion<> loaded = runtime.Scenes().LoadScene("Empty");
        (void)loaded;
        app.Frames(2);
    }
    ~MainFlowTest() override { manager.reset(); }

    void InstallPopups() {
        engine::Scene& scene = app.App().Scenes().PersistentScene();
        engine::Node& originals = scene.CreateRoot("Originals");
        originals.SetActive(false);
        std::vector<ViewSource> popups = MainFlowPopups(originals);
        RegisterMetaTemplates();
        for (auto build : {&BuildConnectionProblemPopup, &BuildCrossPromoPopup,
                           &BuildOldSettingsPopup, &BuildDailyQuestPopup, &BuildShopPopup,
                           &BuildLevelCompletePopup, &daily::BuildDailyBonusPromoPopup})
            popups.push_back({&build(originals), {}, {}});
        look::InstallPopupLayer(scene, std::move(popups));
        Pool::Init();
    }

    void InstallParts() {
        MainFlowParts& parts = MainFlowParts::Get();
        gameParts = parts;
        parts.MakeGameModule = [] { return std::make_shared<FakeGameModule>(); };
        parts.MakeGameContext = [this](std::shared_ptr<BaseModule> module,
                                       std::shared_ptr<LevelData> level) {
            auto context = std::make_shared<FakeGameContext>(std::move(module), std::move(level));
            levels.push_back(context);
            FakeGameContext* raw = context.get();
            return LevelScreen{context, [raw] { return &raw->events; }};
        };
        parts.OpenLevelComplete = [this](LevelCompleteData) {
            winPopup.emplace();
            return LevelCompleteHandle{
                [this] { return Answer(&*winPopup); },
                [this](LevelCompleteChoice choice) { winPopup->TrySetResult(choice); }};
        };
        parts.OpenDailyPromo = [this] {
            ++promoOpened;
            promo.emplace();
            return Answer(&*promo);
        };
        parts.RunDailyFlow = [this](FlowManager&) { ++dailyRuns; };
    }

    template <typename T>
    static engine::Task<T> Answer(engine::Completion<T>* answer) {
        co_return co_await *answer;
    }

    // ---- content ----

    // The level order of levels 1 to `last`, paths the level numbers; `dates` by level.
    void WriteLevelOrder(int last, const std::map<int, std::string>& dates = {}) {
        std::string json = R"({"Levels":[)";
        for (int level = last; level >= 1; --level) {
            auto date = dates.find(level);
            json += fmt::format(R"({{"date":"{}","position":{},"path":"{}"}}{})",
                                date == dates.end() ? "" : date->second, level, level,
                                level > 1 ? "," : "");
        }
        json += "]}";
        app.WriteData("Configs/order.json", json);
    }
    // A level bundle in the cache, made of the first level's assets; any asset may be left out
    // or replaced.
    void WriteBundle(int level, BundleParts parts = {}) {
        auto builtIn = BuiltInResources().Read("levels/1.corvane3d");
        ASSERT_TRUE(builtIn) << builtIn.ErrorText();
        auto bundle = engine::Bundle::Open(*builtIn);
        ASSERT_TRUE(bundle) << bundle.ErrorText();
        std::string base = "assets/sprites/game/level";
        std::string name = base + std::to_string(level);
        std::vector<std::pair<std::string, std::string>> assets;
        auto read = [&](const std::string& asset) { return AsString(*bundle->Read(asset)); };
        if (parts.withPoints)
            assets.emplace_back(name + ".json",
                                parts.points ? *parts.points : read(base + "1.json"));
        assets.emplace_back(name + "up.jpg", read(base + "1up.jpg"));
        if (parts.withLowerPicture)
            assets.emplace_back(name + "down.jpg", read(base + "1down.jpg"));
        engine::Bytes zip = engine::MakeZip(assets);
        app.WriteData("Levels/" + std::to_string(level) + ".corvane3d", AsString(zip));
    }

    // ---- records ----

    template <typename T>
    T& Repository() {
        T* found = Storage::Find<T>();
        if (!found) {
            engine::TaskScope scope;
            scope.Start(Storage::GetRepository<T>());
            // The record is read on a worker: each frame lets it finish first, so a busy
            // machine cannot run the wait out of frames.
            EXPECT_TRUE(app.WaitUntil([this] {
                app.App().GetScheduler().DrainWorkers();
                return Storage::Find<T>() != nullptr;
            }));
            found = Storage::Find<T>();
        }
        return *found;
    }
    // A player who has been here before: past the first lobby, on `level`, with the order fixed.
    void ReturningPlayer(int level) {
        {
            auto scope = Repository<AppDataRepository>().GetUpdateBridge();
            scope->isFirstStart = false;
        }
        auto scope = Repository<GameDataRepository>().GetUpdateBridge();
        scope->levelNumber = level;
        scope->levelOrder = "order.json";
    }

    // ---- running ----

    void StartFlow() {
        manager = FlowManager::Create();
        RegisterMainFlow(*manager);
        manager->SetDefaultFlow<MainFlow>();
        manager->Run<MainFlow>();
        ASSERT_TRUE(app.WaitUntil([this] { return Flow() && Flow()->Lobby(); }));
    }
    void WaitForLobby() {
        ASSERT_TRUE(app.WaitUntil([this] {
            return ActiveScene() == "Lobby" && Lobby() && Lobby()->IsInitialized() &&
                   OverlayDown() && !PopupManager::TopPopup();
        }));
    }
    // A returning player on `level` of the usual order, in the lobby of a running flow.
    void ReturningPlayerInLobby(int level) {
        WriteLevelOrder(kLastLevel);
        ReturningPlayer(level);
        StartFlow();
        WaitForLobby();
    }
    void TapPlay() { Tap(Lobby()->_levelButton->GetNode()); }
    // Where a play request ends: a running level, or the connection popup that takes taps.
    bool LevelShown() const { return Level() && OverlayDown(); }
    bool ConnectionPopupShown() const {
        return OpenPopup<ConnectionProblemPopup>() && OverlayDown();
    }
    // Taps Play and answers whether the request ended where the name says.
    [[nodiscard]] bool PlayReachesLevel() {
        TapPlay();
        return app.WaitUntil([this] { return LevelShown(); });
    }
    [[nodiscard]] bool PlayReachesConnectionPopup() {
        TapPlay();
        return app.WaitUntil([this] { return ConnectionPopupShown(); });
    }
    // Taps Try again on the connection popup once it has come in, and answers whether a level
    // then runs.
    [[nodiscard]] bool TryAgainReachesLevel() {
        Settle();
        auto* popup = OpenPopup<ConnectionProblemPopup>();
        if (!popup) return false;
        Tap(popup->_tryButton->GetNode());
        return app.WaitUntil([this] { return LevelShown(); });
    }
    // Waits for a popup of type T on top and for its opening to end, so that it takes taps.
    template <typename T>
    [[nodiscard]] bool PopupSettled() {
        bool shown = app.WaitUntil([this] { return OpenPopup<T>() != nullptr; });
        Settle();
        return shown;
    }
    MainFlow* Flow() const { return manager ? manager->Cached<MainFlow>().get() : nullptr; }
    LobbyView* Lobby() const {
        LobbyController* controller = Flow() ? Flow()->Lobby() : nullptr;
        return controller ? controller->View() : nullptr;
    }
    FakeGameContext* Level() const { return levels.empty() ? nullptr : levels.back().get(); }
    LoadingScreenClock& Overlay() const { return *TransitionManager::ClockScreen(); }
    bool OverlayDown() const { return !Overlay().GetNode().ActiveSelf(); }
    std::string ActiveScene() const {
        engine::Scene* scene = engine::Runtime::Get().Scenes().ActiveScene();
        return scene ? scene->Name() : "";
    }
    template <typename T>
    T* OpenPopup() const {
        auto top = PopupManager::TopPopup();
        auto* context = dynamic_cast<ViewManager::BaseContext*>(top.get());
        return context ? dynamic_cast<T*>(context->View) : nullptr;
    }
    // Taps a node through real hit testing, as a finger would.
    void Tap(const engine::Node& node) { app.TapAt(node.Transform().WorldRect().Center()); }
    void Settle() { app.Wait(std::chrono::milliseconds(700)); }

    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const SentEvent& event : analytics->sent) names.push_back(event.name);
        return names;
    }
    const SentEvent* Event(const std::string& name) const {
        for (const SentEvent& event : analytics->sent)
            if (event.name == name) return &event;
        return nullptr;
    }
    int Count(const std::string& name) const {
        int count = 0;
        for (const SentEvent& event : analytics->sent) count += event.name == name;
        return count;
    }

    engine::TestApp app;
    std::shared_ptr<platform::FakeDevice> device;
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<FlowManager> manager;
    std::vector<std::shared_ptr<FakeGameContext>> levels;
    std::optional<engine::Completion<LevelCompleteChoice>> winPopup;
    std::optional<engine::Completion<DailyPromoChoice>> promo;
    int promoOpened = 0;
    int dailyRuns = 0;
    MainFlowParts gameParts;  // the game's own, before the stand-ins took their place
};

}  // namespace hm
