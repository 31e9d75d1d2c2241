#include "app/application.h"

#include "app/placeholder_scene.h"
#include "engine/audio/audio_listener.h"
#include "engine/physics/camera.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/event_system.h"
#include "foundation/lifecycle/app_activity.h"
#include "foundation/lifecycle/app_root.h"
#include "foundation/lifecycle/main_thread_helper.h"
#include "look/popup_layer.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/desktop_remote_config.h"
#include "platform/platform_services.h"
#include "ui/layout/screen_utility.h"
#include "ui/native/native_ui_manager.h"
#include "ui/views/back_key.h"

namespace hm {

Application::Application(engine::Host& host, ApplicationOptions options)
    : _options(std::move(options)),
      _runtime(std::make_unique<engine::Runtime>(
          host, engine::RuntimeOptions{.dataFolder = _options.dataFolder,
                                       .workerThreads = _options.workerThreads})) {
    InstallSystems();
    InstallServices();
    BeforeFirstScene();
    RegisterScenes();
}

Application::~Application() = default;

void Application::InstallSystems() {
    // The camera system before the UI, the pointer events after it, as the frame needs them.
    _runtime->AddSystem<engine::CameraSystem>();
    _runtime->AddSystem<engine::UISystem>(*_runtime);
    _runtime->AddSystem<engine::EventSystem>(*_runtime);
    engine::TweenSystem::Install(*_runtime);
    engine::AudioListener::Install(*_runtime);
}

void Application::InstallServices() {
    platform::Services& services = platform::Current();
    services.settings = _options.settings;
    auto device =
        std::make_shared<platform::DesktopDevice>(_options.settings, _options.dataFolder / "Cache");
    device->Start();
    services.device = device;
    services.remoteConfig =
        std::make_shared<platform::DesktopRemoteConfig>(_options.settings, _options.dataFolder);
    desktop::InstallDesktopPlatform();
    look::RegisterLookAssets();
}

void Application::BeforeFirstScene() {
    MainThreadHelper::Init();
    BackManager::Init();
    ApplicationActivity::Init();
    AppObserver::Start();
}

void Application::RegisterScenes() {
    RegisterPlaceholderScene(_runtime->Scenes());
}

void Application::Start() {
    // The root object comes right after the first scene has loaded.
    auto rooted = std::make_shared<engine::Subscription>();
    *rooted = _runtime->Scenes().SceneLoaded.Subscribe([rooted](engine::Scene&) {
        AppRoot::Init();
        ScreenUtility::Init();
        NativeUIManager::Init();
        rooted->Unsubscribe();
    });
    engine::Completion<> loaded = _runtime->Scenes().LoadScene(std::string(PlaceholderSceneName));
    (void)loaded;
}

int Application::Run() {
    return _runtime->Run();
}

}  // namespace hm
