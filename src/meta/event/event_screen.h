#pragma once

// The step-ladder event's screen: the module that loads the event's scene from the event's own
// resources bundle and registers its popups while the screen is shown, the context that pairs
// it with the module controller, and the controller that joins the views to the event.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/bundle.h"
#include "engine/async/event.h"
#include "engine/io/record_fields.h"
#include "foundation/flow/module.h"
#include "meta/event/event_data.h"
#include "meta/event/event_popups.h"
#include "meta/event/event_views.h"

namespace hm {

// Built-in settings asset "ModuleConfigs/GameModule": the templates of the screens and popups
// the event module uses, by name. The game scene's is not read here.
struct ModuleConfig {
    std::string GameSceneReference = "Game";
    std::string LevelFinishedPrefab = "Event/LevelFinishedPopup";
    std::string EventFinishedPrefab = "Event/RewardPopup";
    std::string EventStartedPrefab = "Event/StartedPopup";

    static constexpr const char* AssetName = "ModuleConfigs/GameModule";
};

// What the event's resources bundle says of itself ("scene.json"): the scene to show, one of
// the game's own. A bundle carries data only.
struct EventSceneManifest {
    std::string scene;

    static constexpr auto Fields =
        engine::Fields(engine::Field("scene", &EventSceneManifest::scene));
};

class EventMainModule : public BaseModule {
public:
    explicit EventMainModule(std::filesystem::path dataRoot);

    // False without its settings asset; a missing or faulty bundle, an unknown scene or a
    // missing template fails it.
    engine::Task<bool> Load() override;
    engine::Task<ViewRoot*> GetView() override;
    void Unload() override;
    void Dispose() override { Unload(); }

    EventLevelFinishedPopup* LevelFinishedPopup() const { return _levelFinishedPopup.Get(); }
    EventRewardPopup* EventFinishedPopup() const { return _eventFinishedPopup.Get(); }
    EventStartedPopup* EventStartedPopupView() const { return _eventStartedPopup.Get(); }

private:
    template <typename TPopup>
    TPopup* MakePopup(const std::string& templateName);

    std::shared_ptr<ModuleConfig> _config;
    engine::Scene* _scene = nullptr;
    std::filesystem::path _resourcesPath;
    std::optional<engine::Bundle> _resourceBundle;
    engine::Ref<EventLevelFinishedPopup> _levelFinishedPopup;
    engine::Ref<EventRewardPopup> _eventFinishedPopup;
    engine::Ref<EventStartedPopup> _eventStartedPopup;
};

class EventMainModuleController : public BaseModuleController {
public:
    EventMainModuleController(ViewRoot* root, IStepSaveData& record, int stepCount);

    engine::Event<int, int> OnPlayButtonClicked;
    engine::Event<int, int> OnActiveLevelClicked;
    engine::Event<IStepSaveData&> OnStepDataChanged;

    bool IsCurrentStepFirst() const { return _pageView && _pageView->IsCurrentStepFirst(); }
    bool IsCurrentStepLast() const { return _pageView && _pageView->IsCurrentStepLast(); }
    bool IsNewLevelStarted() const { return _pageView && _pageView->IsNewLevelStarted(); }
    void FocusCurrentLevel() {
        if (_pageView) _pageView->FocusCurrentLevel();
    }
    bool CompleteLevel() { return _pageView && _pageView->CompleteLevel(); }
    IStepSaveData& ExportStepData() { return _pageView ? _pageView->ExportSave() : *_record; }
    EventPageView* PageView() const { return _pageView.Get(); }
    EventUIView* UIView() const { return _uiView.Get(); }

protected:
    void OnDispose() override { _subscriptions.Clear(); }

private:
    engine::Ref<EventUIView> _uiView;
    engine::Ref<EventPageView> _pageView;
    IStepSaveData* _record;
    engine::Subscriptions _subscriptions;
};

class EventMainContext : public BaseContext<> {
public:
    EventMainContext(std::shared_ptr<EventMainModule> module,
                     std::shared_ptr<EventMainModuleController> controller)
        : _module(std::move(module)), _controller(std::move(controller)) {}

    engine::Task<bool> Init() override;
    void Dispose() override;

private:
    std::shared_ptr<EventMainModule> _module;
    std::shared_ptr<EventMainModuleController> _controller;
};

}  // namespace hm
