#pragma once

#include <memory>
#include <string>

#include "engine/assets/resources.h"
#include "engine/io/record.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"

namespace hm {

// The one settings asset of type T for the running application: the built-in JSON resource
// named T::TypeName when there is one that reads as a T, else a T with its field defaults.
// Loaded on first use and kept for the run.
template <engine::NamedRecord T>
class SingletonAsset {
public:
    static T& Instance() {
        auto& state = engine::Runtime::Get().State<Loaded>();
        if (!state.instance) state.instance = std::make_unique<T>(Load());
        return *state.instance;
    }

private:
    struct Loaded {
        std::unique_ptr<T> instance;
    };

    static T Load() {
        auto resources = engine::Resources::BesideProgram();
        if (!resources) return T{};
        auto bytes = resources->Read(T::TypeName);
        if (!bytes) return T{};
        auto asset = engine::FromJson<T>(engine::AsText(*bytes));
        if (!asset) {
            engine::Log::Warning("The settings asset {} cannot be read: {}", T::TypeName,
                                 asset.ErrorText());
            return T{};
        }
        return std::move(*asset);
    }
};

}  // namespace hm
