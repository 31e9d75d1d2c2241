/*
 * Loads and unloads the event's scene and popups, and joins its views to the progress record. Load
 * reads the resources bundle, takes the scene's name from its manifest, loads that scene and then
 * makes and registers the popups; Unload takes the popups and the bundle away again. The
 * controller passes the views' clicks and step changes on as its own events, and the context ties
 * module and controller together.
 */
#include "meta/event/event_screen.h"

#include "engine/async/scheduler.h"
#include "engine/io/file_system.h"
#include "engine/io/record.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "foundation/lifecycle/settings_assets.h"
#include "foundation/lifecycle/templates.h"
#include "ui/views/popup_manager.h"

namespace hm {

EventMainModule::EventMainModule(std::filesystem::path dataRoot)
    : _resourcesPath(dataRoot / "Resources") {}

template <typename TPopup>
TPopup* EventMainModule::MakePopup(const std::string& templateName) {
    engine::Node* layer = PopupManager::Transform();
    if (!layer) throw std::runtime_error("there is no popup service");
    engine::Node* made = Templates::Create(templateName, *layer);
    TPopup* popup = made ? made->GetComponent<TPopup>() : nullptr;
    if (!popup) {
        // A node made from a template without the wanted component is destroyed, or it would stay
        // on the popup layer.
        if (made) made->Destroy();
        throw std::runtime_error("no popup template " + templateName);
    }
    return popup;
}

// Fails in two ways a caller has to handle: false when the settings asset is missing, an exception
// when the bundle, its manifest, the scene or a popup template is.
engine::Task<bool> EventMainModule::Load() {
    _config = SettingsAssets::Load<ModuleConfig>(ModuleConfig::AssetName);
    if (!_config) {
        engine::Log::Error("GameModuleConfig was not loaded");
        co_return false;
    }
    _resourceBundle.reset();
    // The file is read on a worker, with the path copied into the lambda so that the worker does
    // not touch this object.
    auto bytes =
        co_await engine::RunOnWorker([path = _resourcesPath] { return engine::ReadFile(path); });
    if (!bytes) throw std::runtime_error("event resources: " + bytes.ErrorText());
    auto bundle = engine::Bundle::Open(std::move(*bytes));
    if (!bundle) throw std::runtime_error("event resources: " + bundle.ErrorText());
    _resourceBundle.emplace(std::move(*bundle));

    auto manifestBytes = _resourceBundle->Read("scene.json");
    if (!manifestBytes) throw std::runtime_error("the event resources name no scene");
    auto manifest = engine::FromJson<EventSceneManifest>(engine::AsText(*manifestBytes));
    engine::SceneManager& scenes = engine::Runtime::Get().Scenes();
    // The name comes from a file, so it is checked against the registered scenes before any scene
    // change begins.
    if (!manifest || !scenes.HasScene(manifest->scene)) {
        throw std::runtime_error("the event resources name no scene of the game");
    }
    co_await scenes.LoadSceneAsync(manifest->scene);
    _scene = scenes.ActiveScene();

    _levelFinishedPopup = MakePopup<EventLevelFinishedPopup>(_config->LevelFinishedPrefab);
    _eventFinishedPopup = MakePopup<EventRewardPopup>(_config->EventFinishedPrefab);
    _eventStartedPopup = MakePopup<EventStartedPopup>(_config->EventStartedPrefab);
    PopupManager::RegisterPopup(*_levelFinishedPopup);
    PopupManager::RegisterPopup(*_eventFinishedPopup);
    PopupManager::RegisterPopup(*_eventStartedPopup);
    co_return true;
}

engine::Task<ViewRoot*> EventMainModule::GetView() {
    co_return co_await GetSceneRoot(_scene);
}

void EventMainModule::Unload() {
    // The popups were made for this showing: they go with it, so showings do not pile them up.
    for (Popup<>* popup : {static_cast<Popup<>*>(_levelFinishedPopup.Get()),
                           static_cast<Popup<>*>(_eventFinishedPopup.Get()),
                           static_cast<Popup<>*>(_eventStartedPopup.Get())}) {
        if (!popup) continue;
        PopupManager::UnregisterPopup(*popup);
        popup->GetNode().Destroy();
    }
    // Cleared so that a second Unload finds no popups to unregister or destroy.
    _levelFinishedPopup = nullptr;
    _eventFinishedPopup = nullptr;
    _eventStartedPopup = nullptr;
    _resourceBundle.reset();
}

// Keeps a pointer to the record, which must therefore outlive the controller. With a null root
// both views stay unset and nothing is subscribed.
EventMainModuleController::EventMainModuleController(ViewRoot* root, IStepSaveData& record,
                                                     int stepCount)
    : BaseModuleController(root), _record(&record) {
    if (root) {
        _uiView = root->GetObject<EventUIView>();
        _pageView = root->GetObject<EventPageView>();
    }
    if (EventUIView* view = _uiView.Get()) {
        _subscriptions += view->OnPlayButtonClicked.Subscribe([this] {
            // The page is looked up at each click, so the event carries the step and star current
            // at that moment, and nothing is raised without a page.
            if (EventPageView* page = _pageView.Get()) {
                OnPlayButtonClicked.Raise(page->GetCurrentLevel(), page->GetCurrentStar());
            }
        });
    }
    if (EventPageView* page = _pageView.Get()) {
        // The record is loaded before the subscription below, so a change the page raised while
        // loading would not be passed on.
        page->LoadSave(record, stepCount);
        _subscriptions += page->OnStepDataChanged.Subscribe(
            [this](IStepSaveData& data) { OnStepDataChanged.Raise(data); });
        _subscriptions += page->OnActiveLevelClicked.Subscribe([this] {
            if (EventPageView* page = _pageView.Get()) {
                OnActiveLevelClicked.Raise(page->GetCurrentLevel(), page->GetCurrentStar());
            }
        });
    }
}

engine::Task<bool> EventMainContext::Init() {
    ViewRoot* root = co_await _module->GrabResources();
    // Checked after the await, so a controller set while the resources were loading counts.
    co_return root != nullptr&& _controller != nullptr;
}

void EventMainContext::Dispose() {
    // The module goes first and has to be set; the controller may be absent, as when Init returned
    // false.
    _module->Dispose();
    if (_controller) _controller->Dispose();
}

}  // namespace hm
