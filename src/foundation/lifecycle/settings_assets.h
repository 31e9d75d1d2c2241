#pragma once

// Settings assets are built-in objects of configuration that code loads by name ("UI/Pool",
// the analytics milestones, the sound clips). The application registers how each is made;
// loading one makes it once per run.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/runtime/runtime.h"

namespace hm {

class SettingsAssets {
public:
    using Factory = std::function<std::shared_ptr<void>()>;

    template <typename T>
    static void Register(const std::string& name, std::function<std::shared_ptr<T>()> make) {
        State().factories[name] = [make = std::move(make)] {
            return std::static_pointer_cast<void>(make());
        };
        State().loaded.erase(name);
    }

    // The asset of that name, or null when none is registered.
    template <typename T>
    static std::shared_ptr<T> Load(const std::string& name) {
        auto& state = State();
        if (auto found = state.loaded.find(name); found != state.loaded.end())
            return std::static_pointer_cast<T>(found->second);
        auto factory = state.factories.find(name);
        if (factory == state.factories.end()) return nullptr;
        auto made = factory->second();
        state.loaded[name] = made;
        return std::static_pointer_cast<T>(made);
    }

private:
    struct Registry {
        std::map<std::string, Factory> factories;
        std::map<std::string, std::shared_ptr<void>> loaded;
    };
    static Registry& State() { return engine::Runtime::Get().State<Registry>(); }
};

}  // namespace hm
