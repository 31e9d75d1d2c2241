/*
 * Registers a builder for a flow whose start loads the placeholder scene; the start awaits that
 * load, so it ends only when the scene manager reports the load done.
 */
#include "app/temporary_main_flow.h"

#include "app/placeholder_scene.h"

namespace hm {
namespace {
class TemporaryMainFlowBuilder : public FlowBuilder<TemporaryMainFlow> {
public:
    std::shared_ptr<TemporaryMainFlow> Build(FlowManager& manager) override {
        return std::make_shared<TemporaryMainFlow>(manager);
    }
};
}  // namespace

engine::Task<> TemporaryMainFlow::Start() {
    co_await engine::Runtime::Get().Scenes().LoadScene(std::string(PlaceholderSceneName));
}

void RegisterTemporaryMainFlow(FlowManager& manager) {
    manager.RegisterBuilder<TemporaryMainFlow>(std::make_shared<TemporaryMainFlowBuilder>());
}

}  // namespace hm
