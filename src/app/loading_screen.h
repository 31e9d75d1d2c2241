#pragma once

// The start-up scene "Loading", opened by "Splash" and again after a long absence: it completes
// the flows of the opening before, builds a new flow manager with the main and daily flows,
// preloads the main flow when online, waits a second, fixes the player's level order when
// offline and never fixed, and runs the main flow.

#include <functional>
#include <memory>

#include "engine/async/task.h"
#include "engine/scene/scene.h"
#include "foundation/flow/flow_manager.h"

namespace hm {

// How the loading scene reaches the game modes, which the feature folders build.
struct LoadingFlows {
    std::function<void(FlowManager&)> registerMainFlow;
    std::function<void(FlowManager&)> registerDailyFlow;
    std::function<void(FlowManager&)> setDefaultMainFlow;
    std::function<void(FlowManager&, ProgressReceiver)> preloadMainFlow;
    std::function<void(FlowManager&)> runMainFlow;

    template <typename TMainFlow>
    static LoadingFlows For(std::function<void(FlowManager&)> registerMain,
                            std::function<void(FlowManager&)> registerDaily) {
        return {std::move(registerMain), std::move(registerDaily),
                [](FlowManager& manager) { manager.SetDefaultFlow<TMainFlow>(); },
                [](FlowManager& manager, ProgressReceiver progress) {
                    manager.Preload<TMainFlow>(std::move(progress));
                },
                [](FlowManager& manager) { manager.Run<TMainFlow>(); }};
    }
};

class LoadingScreen : public engine::ComponentBase<LoadingScreen> {
public:
    // Set by the application before the scene first opens.
    static void UseFlows(LoadingFlows flows);
    // The manager of the latest opening; none before the first.
    static std::shared_ptr<FlowManager> CurrentFlowManager();

    // A preload's progress; nothing is shown of it.
    void Report(float /*value*/) {}

protected:
    void Awake() override;

private:
    engine::Task<> Run();
};

void RegisterLoadingScene(engine::SceneManager& scenes);

}  // namespace hm
