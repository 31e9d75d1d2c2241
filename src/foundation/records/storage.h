#pragma once

#include <concepts>
#include <exception>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/async/semaphore.h"
#include "engine/async/task.h"
#include "engine/log/log.h"
#include "foundation/records/base_repository.h"
#include "foundation/util/semaphore_extensions.h"

namespace hm {

template <typename T>
concept Repository = std::derived_from<T, BaseRepository<>> && std::default_initializable<T>;

// The registry of the running application's repositories: one instance of each repository type,
// created and loaded on first request, one request at a time.
class Storage {
public:
    // The repository of type T, loaded; null when it cannot be made. A failure of its loading
    // reaches the caller and leaves the type unregistered, so a later request tries again.
    template <Repository T>
    static engine::Task<T*> GetRepository() {
        DisposableSource slot = co_await SemaphoreExtensions::WaitAsyncModal(State().semaphore);
        co_return co_await Obtain<T>();
    }

    // For a repository's own loading, which runs while GetRepository holds the slot: reaches
    // another repository without waiting for the slot again.
    template <Repository T>
    static engine::Task<T*> GetRepositoryDuringLoad() {
        return Obtain<T>();
    }

    // The repository of type T when it has been loaded already, without waiting.
    template <Repository T>
    static T* Find() {
        auto& items = State().items;
        auto found = items.find(typeid(T));
        return found == items.end() ? nullptr : static_cast<T*>(found->second.get());
    }

private:
    struct StorageState {
        engine::AsyncSemaphore semaphore{1};
        std::unordered_map<std::type_index, std::unique_ptr<BaseRepository<>>> items;
    };

    static StorageState& State();
    static std::string TypeName(const std::type_info& type);

    template <Repository T>
    static engine::Task<T*> Obtain() {
        if (T* found = Find<T>()) co_return found;
        std::unique_ptr<T> instance;
        try {
            instance = std::make_unique<T>();
        } catch (const std::exception& error) {
            engine::Log::Error("Unable to create repository instance {0}: {1}", TypeName(typeid(T)),
                               error.what());
            co_return nullptr;
        }
        co_await instance->Init();
        T* loaded = instance.get();
        State().items.emplace(typeid(T), std::move(instance));
        co_return loaded;
    }
};

}  // namespace hm
