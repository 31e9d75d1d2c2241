/*
 * Finds the built-in resources at first use and keeps them in the runtime's state, where an
 * installed set replaces them.
 */
#include "content/levels/built_in_resources.h"

#include <optional>

#include "engine/log/log.h"
#include "engine/runtime/runtime.h"

namespace hm {
namespace {
struct ResourcesState {
    std::optional<engine::Resources> resources;
};
}  // namespace

const engine::Resources& BuiltInResources() {
    auto& state = engine::Runtime::Get().State<ResourcesState>();
    if (!state.resources) {
        auto beside = engine::Resources::BesideProgram();
        if (!beside) engine::Log::Error("{}", beside.ErrorText());
        // The fallback is stored too, so a failed look-up is logged once and not tried again.
        state.resources = beside ? std::move(*beside) : engine::Resources("share/harrowmere");
    }
    return *state.resources;
}

void SetBuiltInResources(engine::Resources resources) {
    engine::Runtime::Get().State<ResourcesState>().resources = std::move(resources);
}

}  // namespace hm
