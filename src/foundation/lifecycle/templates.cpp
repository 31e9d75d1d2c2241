/*
 * Keeps builders by name in the running application's state and runs the matching one under a
 * given parent.
 */
#include "foundation/lifecycle/templates.h"

#include "engine/log/log.h"

namespace hm {

void Templates::Register(const std::string& name, Builder builder) {
    // Registering a name again replaces its builder.
    State().builders[name] = std::move(builder);
}

bool Templates::Has(const std::string& name) {
    return State().builders.contains(name);
}

engine::Node* Templates::Create(const std::string& name, engine::Node& parent) {
    auto found = State().builders.find(name);
    if (found == State().builders.end()) {
        engine::Log::Error("No built-in template named {}", name);
        return nullptr;
    }
    // The batch has to be open before the builder adds components, and it lasts until this
    // function returns.
    engine::SceneManager::BuildBatch batch(engine::Runtime::Get().Scenes());
    return &found->second(parent);
}

}  // namespace hm
