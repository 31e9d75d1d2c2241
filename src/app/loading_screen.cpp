/*
 * Keeps the flow callbacks and the current flow manager in the runtime's state, outside the
 * component that uses them, so that they carry over from one opening of the scene to the next. The
 * scene's builder adds a LoadingScreen, whose Awake starts Run as a task. UseFlows has to come
 * first, because steps left unset are skipped silently and no main flow would start.
 */
#include "app/loading_screen.h"

#include "app/scenes_list.h"
#include "app/startup_layout.h"
#include "content/remote_config/remote_game_config.h"
#include "engine/async/scheduler.h"
#include "engine/log/log.h"
#include "foundation/records/game_data_repository.h"
#include "foundation/records/storage.h"
#include "foundation/util/tasks_utils.h"
#include "platform/platform_services.h"

namespace hm {
namespace {

struct LoadingState {
    LoadingFlows flows;
    std::shared_ptr<FlowManager> flowManager;
    // The manager before, kept while its flows complete in the background.
    std::shared_ptr<FlowManager> stopping;
};

LoadingState& State() {
    return engine::Runtime::Get().State<LoadingState>();
}

void Call(const std::function<void(FlowManager&)>& step, FlowManager& manager) {
    // Calling an empty std::function would throw, so an unset step is passed over.
    if (step) step(manager);
}

}  // namespace

void LoadingScreen::UseFlows(LoadingFlows flows) {
    State().flows = std::move(flows);
}

std::shared_ptr<FlowManager> LoadingScreen::CurrentFlowManager() {
    return State().flowManager;
}

void LoadingScreen::Awake() {
    TasksUtils::Forget(Run(), Tasks());
}

engine::Task<> LoadingScreen::Run() {
    LoadingState& state = State();
    if (state.flowManager) {
        state.flowManager->StopAll();
        // The move leaves flowManager empty and lets go of the manager stopped one opening
        // earlier: at the third opening the second's manager is kept here and the first's is
        // released.
        state.stopping = std::move(state.flowManager);
    }
    auto manager = FlowManager::Create();
    // The local pointer keeps this opening's manager alive across the waits below, even if another
    // opening replaces the one in the state.
    state.flowManager = manager;
    Call(state.flows.registerMainFlow, *manager);
    Call(state.flows.registerDailyFlow, *manager);
    Call(state.flows.setDefaultMainFlow, *manager);

    if (platform::InternetReachable() && state.flows.preloadMainFlow) {
        // Progress may arrive after the scene has closed, so the callback tests a Ref instead of
        // using a bare this.
        engine::Ref<LoadingScreen> self(this);
        state.flows.preloadMainFlow(*manager, [self](float value) {
            if (self) self->Report(value);
        });
    }

    co_await engine::Delay(engine::Seconds(1));

    // Asked afresh, since the connection may have changed during the wait; a run can both preload
    // and come through here.
    if (!platform::InternetReachable()) {
        if (GameDataRepository* progress = co_await Storage::GetRepository<GameDataRepository>()) {
            auto bridge = progress->GetUpdateBridge();
            // isRestart marks the order as fixed: later offline openings keep the stored order,
            // even if the remote configuration now names another.
            if (!bridge->isRestart) {
                bridge->levelOrder = RemoteGameConfig::Data().LevelsOrder;
                bridge->isRestart = true;
            }
            engine::Log::Info("Current LevelOrder json name (from user data): {}",
                              bridge->levelOrder.value_or(""));
        }
    }

    // Last, so that the main flow starts with the level order already settled.
    Call(state.flows.runMainFlow, *manager);
}

void RegisterLoadingScene(engine::SceneManager& scenes) {
    scenes.Register(std::string(ScenesList::Loading), [](engine::Scene& scene) {
        engine::SceneManager::BuildBatch batch(scene.Manager());
        engine::Node& root = BuildLoadingScreenLayout(scene);
        root.AddComponent<LoadingScreen>();
    });
}

}  // namespace hm
