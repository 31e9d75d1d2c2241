#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "content/catalogue/asset_download_manager.h"
#include "content/catalogue/asset_reference.h"
#include "content/catalogue/resource_location_manager.h"
#include "engine/async/task.h"
#include "engine/io/record.h"
#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "platform/catalogue.h"

namespace hm::AssetManagement {

// The manager over the catalogue-based content system: templates and data assets loaded once
// per location, copies counted per location, locations pinned against unloading, the assets a
// view depends on loaded and unloaded, and catalogue updates. Its state belongs to the running
// application. Main thread.
class AssetManagementCenter {
public:
    // The content system to use, before InitializeAsync; by default the game's own catalogue.
    static void UseSystem(std::shared_ptr<platform::ICatalogueSystem> system);
    static engine::Task<engine::Status> InitializeAsync();
    static engine::Task<> UpdateCatalogsAsync();
    static AssetDownloadManager* DownloadManager();

    static engine::Task<> LoadAssetAsync(AssetReference reference);
    static engine::Task<> LoadAssetAsync(std::string key);
    static engine::Task<> LoadAssetAsync(Location location);
    static engine::Task<> LoadAssetsAsync(std::vector<AssetReference> references);
    static engine::Task<> LoadAssetsAsync(std::vector<std::string> keys);
    static engine::Task<> LoadAssetsAsync(std::vector<Location> locations);

    // The data asset once per location: a record read from its JSON, or its bytes as they are;
    // none when it is no T.
    template <typename T>
    static engine::Task<std::optional<T>> LoadDataAssetAsync(std::string address) {
        return LoadDataAssetAsync<T>(ResourceLocationManager::GetResourceLocation(address));
    }
    template <typename T>
    static engine::Task<std::optional<T>> LoadDataAssetAsync(Location location);

    static engine::Task<> LoadAssetDependenciesAsync(const IContentOwner* obj,
                                                     const IRuntimeDataProvider* provider);

    // A copy of a loaded template, at once; fails for a template not loaded before.
    template <typename T>
    static T* CreateAsset(const Location& location, engine::Node& parent);
    template <typename T>
    static T* CreateAsset(const AssetReference& reference, engine::Node& parent) {
        return CreateAsset<T>(ResourceLocationManager::GetResourceLocation(reference), parent);
    }
    template <typename T>
    static T* CreateAsset(const std::string& key, engine::Node& parent) {
        return CreateAsset<T>(ResourceLocationManager::GetResourceLocation(key), parent);
    }
    // A copy, loading the template as needed; under the active scene without a parent.
    template <typename T>
    static engine::Task<T*> CreateAssetAsync(Location location, engine::Node* parent = nullptr);
    template <typename T>
    static engine::Task<T*> CreateAssetAsync(AssetReference reference,
                                             engine::Node* parent = nullptr) {
        co_return co_await CreateAssetAsync<T>(
            co_await ResourceLocationManager::GetResourceLocationAsync(std::move(reference)),
            parent);
    }
    template <typename T>
    static engine::Task<T*> CreateAssetAsync(std::string key, engine::Node* parent = nullptr) {
        return CreateAssetAsync<T>(ResourceLocationManager::GetResourceLocation(key), parent);
    }

    // Releases one copy; with unloadHandle, the template too once its last copy has gone,
    // unless the location is pinned.
    static void UnloadAsset(engine::Node* asset, const Location& location, bool unloadHandle);
    static void UnloadAsset(engine::Node* asset, const std::string& key, bool unloadHandle);
    static void UnloadAsset(engine::Node* asset, AssetReference reference, bool unloadHandle);
    // Releases the template, unless pinned; copies still out are warned of.
    static void UnloadAsset(const Location& location);
    static void UnloadAsset(const std::string& key);
    static void UnloadAsset(const AssetReference& reference);
    static void UnloadAssets(const std::vector<AssetReference>& references);
    static void UnloadAssets(const std::vector<std::string>& keys);

    static void RestrictAssetUnload(const Location& location);
    static void RestrictAssetUnload(const std::string& key);
    static void RestrictAssetUnload(const AssetReference& reference);
    static void RemoveUnloadAssetRestriction(const Location& location);
    static void RemoveUnloadAssetRestriction(const std::string& key);
    static void RemoveUnloadAssetRestriction(const AssetReference& reference);

    static void UnloadAssetDependencies(const IContentOwner* obj,
                                        const IRuntimeDataProvider* provider);
    static void UnloadViewDependencies(const IContentOwner* closingView,
                                       const IContentOwner* openingView,
                                       const IRuntimeDataProvider* provider);

    // ---- what is held, for the curious ----
    static std::size_t SpawnedCount(const Location& location);
    static bool IsLoaded(const Location& location);
    static bool IsRestricted(const Location& location);
    // The loaded template's prototype, or null.
    static const engine::Node* LoadedTemplate(const Location& location);

private:
    struct State {
        std::shared_ptr<platform::ICatalogueSystem> system;
        std::unique_ptr<AssetDownloadManager> downloadManager;
        std::map<std::string, std::vector<engine::Ref<engine::Node>>> spawnedAssets;
        std::map<std::string, std::shared_ptr<platform::IAssetHandle>> loadedHandles;
        std::map<std::string, std::shared_ptr<platform::IAssetHandle>> loadedDataAssetHandles;
        std::set<std::string> restrictedUnloadLocationPrimaryKeys;
        // Releases that wait for a reference to be resolved first.
        engine::TaskScope pending;
    };
    static State& Get();
    static platform::ICatalogueSystem& System();
    static std::string KeyOf(const Location& location) { return location->ToString(); }
    static engine::Task<std::shared_ptr<platform::IAssetHandle>> DataHandle(Location location);
    static engine::Node* HandleAssetCreation(const Location& location, engine::Node* copy);
    template <typename T>
    static T* As(engine::Node* node) {
        if (!node) return nullptr;
        if constexpr (std::is_same_v<T, engine::Node>) {
            return node;
        } else {
            return node->GetComponent<T>();
        }
    }
};

template <typename T>
engine::Task<std::optional<T>> AssetManagementCenter::LoadDataAssetAsync(Location location) {
    std::shared_ptr<platform::IAssetHandle> handle = co_await DataHandle(std::move(location));
    const engine::Bytes* bytes = handle && handle->IsValid() ? handle->Data() : nullptr;
    if (!bytes) co_return std::nullopt;
    if constexpr (std::is_same_v<T, engine::Bytes>) {
        co_return *bytes;
    } else {
        auto record = engine::FromJson<T>(engine::AsText(*bytes));
        if (!record) co_return std::nullopt;
        co_return std::move(*record);
    }
}

template <typename T>
T* AssetManagementCenter::CreateAsset(const Location& location, engine::Node& parent) {
    engine::Node* copy = System().InstantiateNow(location, parent);
    if (!copy) {
        engine::Log::Error("Unable to create {} synchronously. You have to preload it first.",
                           location->ToString());
        throw std::logic_error("Not preloaded: " + location->ToString());
    }
    return As<T>(HandleAssetCreation(location, copy));
}

template <typename T>
engine::Task<T*> AssetManagementCenter::CreateAssetAsync(Location location, engine::Node* parent) {
    engine::Node* copy = co_await System().Instantiate(location, parent);
    if (!copy) co_return nullptr;
    co_return As<T>(HandleAssetCreation(location, copy));
}

}  // namespace hm::AssetManagement
