/*
 * Loads catalogue assets, counts the copies made from them and releases their handles when they
 * are no longer needed. All functions are static and share one state object held by the runtime:
 * the system, the load handles, the spawned copies by location and the keys barred from unloading.
 * Keys and references are resolved to locations first, and the overloads for locations do the
 * work. InitializeAsync must succeed before keys can be resolved through its locator or a download
 * manager exists.
 */
#include "content/catalogue/asset_management_center.h"

#include <algorithm>

#include "content/catalogue/catalogue_system.h"
#include "engine/runtime/runtime.h"

namespace hm::AssetManagement {

AssetManagementCenter::State& AssetManagementCenter::Get() {
    return engine::Runtime::Get().State<State>();
}

platform::ICatalogueSystem& AssetManagementCenter::System() {
    State& state = Get();
    // Made on first use, so a system set through UseSystem beforehand is kept.
    if (!state.system) {
        state.system = std::make_shared<CatalogueSystem>(engine::Runtime::Get().DataFolder());
    }
    return *state.system;
}

void AssetManagementCenter::UseSystem(std::shared_ptr<platform::ICatalogueSystem> system) {
    // Affects later calls only: an existing download manager keeps its share of the system it was
    // made with until InitializeAsync runs again.
    Get().system = std::move(system);
}

AssetDownloadManager* AssetManagementCenter::DownloadManager() {
    // Null until InitializeAsync has succeeded once.
    return Get().downloadManager.get();
}

engine::Task<engine::Status> AssetManagementCenter::InitializeAsync() {
    // Called for its side effect: it makes sure that the shared pointer copied next is not empty.
    System();
    std::shared_ptr<platform::ICatalogueSystem> system = Get().system;
    auto locator = co_await system->Initialize();
    if (!locator) {
        engine::Log::Error("[Catalogue] {}", locator.ErrorText());
        // Leaves before the locator and the download manager are set, so a failed attempt changes
        // neither.
        co_return engine::Error{locator.ErrorText()};
    }
    // The locator comes first because the download manager resolves its keys and labels through
    // it.
    ResourceLocationManager::SetResourceLocator(*locator);
    Get().downloadManager = std::make_unique<AssetDownloadManager>(system);
    co_return engine::Success();
}

engine::Task<> AssetManagementCenter::UpdateCatalogsAsync() {
    System();
    std::shared_ptr<platform::ICatalogueSystem> system = Get().system;
    std::vector<std::string> catalogs = co_await system->CheckForCatalogUpdates();
    std::string lines;
    for (const std::string& name : catalogs) lines += "\t" + name + "\n";
    engine::Log::Info("There are {} catalogs to update:\n{}", catalogs.size(), lines);
    // The log line above is written even for zero catalogs; only the update itself is skipped.
    if (catalogs.empty()) co_return;
    // A failed update is logged and not passed on, so start-up can go on with the catalogs at
    // hand.
    if (auto updated = co_await system->UpdateCatalogs(catalogs); !updated) {
        engine::Log::Warning("[Catalogue] Update failed: {}", updated.ErrorText());
    }
}

engine::Task<> AssetManagementCenter::LoadAssetAsync(AssetReference reference) {
    co_await LoadAssetAsync(co_await ResourceLocationManager::GetResourceLocationAsync(reference));
}

engine::Task<> AssetManagementCenter::LoadAssetAsync(std::string key) {
    co_await LoadAssetAsync(ResourceLocationManager::GetResourceLocation(key));
}

engine::Task<> AssetManagementCenter::LoadAssetAsync(Location location) {
    State& state = Get();
    // Also while an earlier load of it is still running: one load per location.
    if (state.loadedHandles.contains(KeyOf(location))) co_return;
    auto handle = System().LoadAsset(location);
    // Stored before the await, so a second call made during the load finds it. That second call
    // returns at once, so its end does not mean that the asset is ready; only the call that began
    // the load waits for it.
    state.loadedHandles[KeyOf(location)] = handle;
    if (auto loaded = co_await handle->Wait(); !loaded) {
        // Failure reaches the caller as an exception that names the location, since a batch of
        // loads could not otherwise tell which one failed.
        throw std::runtime_error(location->ToString() + ": " + loaded.ErrorText());
    }
}

engine::Task<> AssetManagementCenter::LoadAssetsAsync(std::vector<AssetReference> references) {
    co_await LoadAssetsAsync(
        co_await ResourceLocationManager::GetResourceLocationsAsync(std::move(references)));
}

engine::Task<> AssetManagementCenter::LoadAssetsAsync(std::vector<std::string> keys) {
    co_await LoadAssetsAsync(ResourceLocationManager::GetResourceLocations(keys));
}

engine::Task<> AssetManagementCenter::LoadAssetsAsync(std::vector<Location> locations) {
    // Every load starts before any is awaited, so they run side by side.
    std::vector<engine::Task<>> loads;
    loads.reserve(locations.size());
    for (Location& location : locations) loads.push_back(LoadAssetAsync(std::move(location)));
    engine::TaskScope running;
    // One completion for each load, settled by either a result or an exception, so the loop below
    // can wait for them in turn while all of them run.
    std::vector<engine::Completion<>> ends(loads.size());
    for (std::size_t i = 0; i < loads.size(); ++i) {
        // Task and completion are passed as parameters, not captured: parameters are kept in the
        // coroutine's frame, while captures would live in the lambda object, a temporary that is
        // gone after this statement.
        running.Start([](engine::Task<> load, engine::Completion<> end) -> engine::Task<> {
            try {
                co_await std::move(load);
                end.TrySetResult();
            } catch (...) {
                end.TrySetException(std::current_exception());
            }
        }(std::move(loads[i]), ends[i]));
    }
    // Waits in list order and rethrows the first failure it meets. If the second of three loads
    // fails, the exception comes out once the first has ended, and the third is no longer awaited
    // here.
    for (engine::Completion<>& end : ends) co_await end;
}

// Data assets have a handle map of their own, which the UnloadAsset functions do not touch.
// Callers that ask for the same location share one handle, and each of them waits for it. The
// outcome of the wait is dropped, so a handle comes back even after a failed load and the caller
// has to check it.
engine::Task<std::shared_ptr<platform::IAssetHandle>> AssetManagementCenter::DataHandle(
    Location location) {
    State& state = Get();
    std::shared_ptr<platform::IAssetHandle> handle;
    if (auto found = state.loadedDataAssetHandles.find(KeyOf(location));
        found != state.loadedDataAssetHandles.end()) {
        handle = found->second;
    } else {
        handle = System().LoadAsset(location);
        state.loadedDataAssetHandles[KeyOf(location)] = handle;
    }
    (void)co_await handle->Wait();
    co_return handle;
}

engine::Task<> AssetManagementCenter::LoadAssetDependenciesAsync(
    const IContentOwner* obj, const IRuntimeDataProvider* provider) {
    // An object may own static content, runtime content, both or neither, so the two casts are
    // tried separately. A null object fails both casts and loads nothing.
    if (auto* owner = dynamic_cast<const IStaticContentDependenciesOwner*>(obj)) {
        co_await LoadAssetsAsync(owner->StaticContentReferences());
    }
    if (auto* owner = dynamic_cast<const IRuntimeContentDependenciesOwner*>(obj)) {
        if (auto keys = owner->GetProvider(provider)) co_await LoadAssetsAsync(keys->AssetKeys());
    }
}

engine::Node* AssetManagementCenter::HandleAssetCreation(const Location& location,
                                                         engine::Node* copy) {
    // The list is created with the first copy. Its references become empty when a node is
    // destroyed elsewhere, which is why the readers of the list drop empty entries before they
    // count.
    Get().spawnedAssets[KeyOf(location)].emplace_back(copy);
    return copy;
}

void AssetManagementCenter::UnloadAsset(engine::Node* asset, const Location& location,
                                        bool unloadHandle) {
    State& state = Get();
    // The copy is released in every case; the conditions further down concern only the shared
    // handle.
    System().ReleaseInstance(asset);
    auto& spawned = state.spawnedAssets[KeyOf(location)];
    // Removes this copy and also those destroyed without a call to UnloadAsset, which would
    // otherwise keep the handle loaded for good.
    std::erase_if(spawned, [asset](const engine::Ref<engine::Node>& copy) {
        return !copy || copy.Get() == asset;
    });
    // The handle goes only if the caller wants it and no copy is left. With two copies, the first
    // call leaves one in the list and stops here; the second finds the list empty and goes on.
    if (!unloadHandle || !spawned.empty()) return;
    // Restrictions go by primary key, while handles and copies are filed under KeyOf, so one
    // restriction covers every location with that primary key.
    if (state.restrictedUnloadLocationPrimaryKeys.contains(location->PrimaryKey)) return;
    if (auto found = state.loadedHandles.find(KeyOf(location));
        found != state.loadedHandles.end()) {
        if (found->second->IsValid()) found->second->Release();
        state.loadedHandles.erase(found);
    }
}

void AssetManagementCenter::UnloadAsset(engine::Node* asset, const std::string& key,
                                        bool unloadHandle) {
    UnloadAsset(asset, ResourceLocationManager::GetResourceLocation(key), unloadHandle);
}

void AssetManagementCenter::UnloadAsset(engine::Node* asset, AssetReference reference,
                                        bool unloadHandle) {
    // The reference may never have been resolved: resolve it first, not awaited.
    engine::Ref<engine::Node> copy = asset;
    // Runs in the shared state's pending tasks, so the copy may still exist when this function
    // returns. The copy travels as a Ref because the node can be destroyed while the reference is
    // being resolved; a bare pointer would then dangle.
    Get().pending.Start([](engine::Ref<engine::Node> copy, AssetReference reference,
                           bool unloadHandle) -> engine::Task<> {
        Location location =
            co_await ResourceLocationManager::GetResourceLocationAsync(std::move(reference));
        UnloadAsset(copy.Get(), location, unloadHandle);
    }(copy, std::move(reference), unloadHandle));
}

void AssetManagementCenter::UnloadAsset(const Location& location) {
    State& state = Get();
    auto found = state.loadedHandles.find(KeyOf(location));
    // A location that was never loaded, or whose handle is no longer valid, is passed over
    // silently, so unloading twice does no harm.
    if (found == state.loadedHandles.end() || !found->second->IsValid()) return;
    auto& spawned = state.spawnedAssets[KeyOf(location)];
    std::erase_if(spawned, [](const engine::Ref<engine::Node>& copy) { return !copy; });
    if (!spawned.empty()) {
        // Only a warning: the remaining copies do not stop the release below, unlike in the
        // overload that takes a copy.
        engine::Log::Warning(
            "Unloading handle for {} won't work because it still has spawned "
            "assets.",
            location->PrimaryKey);
    }
    // Tested after the warning, so a restricted location with living copies is still reported
    // although its handle stays.
    if (state.restrictedUnloadLocationPrimaryKeys.contains(location->PrimaryKey)) return;
    found->second->Release();
    state.loadedHandles.erase(found);
}

void AssetManagementCenter::UnloadAsset(const std::string& key) {
    UnloadAsset(ResourceLocationManager::GetResourceLocation(key));
}

void AssetManagementCenter::UnloadAsset(const AssetReference& reference) {
    // Looks the location up directly, without the awaited resolving that the overload with a copy
    // uses.
    UnloadAsset(ResourceLocationManager::GetResourceLocation(reference));
}

void AssetManagementCenter::UnloadAssets(const std::vector<AssetReference>& references) {
    for (const AssetReference& reference : references) UnloadAsset(reference);
}

void AssetManagementCenter::UnloadAssets(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) UnloadAsset(key);
}

void AssetManagementCenter::RestrictAssetUnload(const Location& location) {
    // A set, not a counter: after two restrictions of the same key, one removal lifts both.
    Get().restrictedUnloadLocationPrimaryKeys.insert(location->PrimaryKey);
}
void AssetManagementCenter::RestrictAssetUnload(const std::string& key) {
    RestrictAssetUnload(ResourceLocationManager::GetResourceLocation(key));
}
void AssetManagementCenter::RestrictAssetUnload(const AssetReference& reference) {
    RestrictAssetUnload(ResourceLocationManager::GetResourceLocation(reference));
}
void AssetManagementCenter::RemoveUnloadAssetRestriction(const Location& location) {
    // Lifts the bar but unloads nothing: a handle kept by an earlier refused unload stays until
    // the next unload call. Removing a restriction that does not exist has no effect.
    Get().restrictedUnloadLocationPrimaryKeys.erase(location->PrimaryKey);
}
void AssetManagementCenter::RemoveUnloadAssetRestriction(const std::string& key) {
    RemoveUnloadAssetRestriction(ResourceLocationManager::GetResourceLocation(key));
}
void AssetManagementCenter::RemoveUnloadAssetRestriction(const AssetReference& reference) {
    RemoveUnloadAssetRestriction(ResourceLocationManager::GetResourceLocation(reference));
}

void AssetManagementCenter::UnloadAssetDependencies(const IContentOwner* obj,
                                                    const IRuntimeDataProvider* provider) {
    if (auto* owner = dynamic_cast<const IStaticContentDependenciesOwner*>(obj)) {
        UnloadAssets(owner->StaticContentReferences());
    }
    auto* runtime = dynamic_cast<const IRuntimeContentDependenciesOwner*>(obj);
    // Runtime keys are looked up only when a provider is given; without one, just the static
    // references are unloaded.
    if (provider && runtime) {
        if (auto keys = runtime->GetProvider(provider)) UnloadAssets(keys->AssetKeys());
    }
}

void AssetManagementCenter::UnloadViewDependencies(const IContentOwner* closingView,
                                                   const IContentOwner* openingView,
                                                   const IRuntimeDataProvider* provider) {
    if (auto* closing = dynamic_cast<const IStaticContentDependenciesOwner*>(closingView)) {
        // What the opening view also needs stays loaded, to spare an unload followed by a new
        // load. If the closing view lists A and B and the opening one B and C, only A is unloaded.
        // Without an opening view this list stays empty and everything static goes.
        std::vector<AssetReference> kept;
        if (auto* opening = dynamic_cast<const IStaticContentDependenciesOwner*>(openingView)) {
            kept = opening->StaticContentReferences();
        }
        for (const AssetReference& reference : closing->StaticContentReferences()) {
            if (std::find(kept.begin(), kept.end(), reference) == kept.end()) {
                UnloadAsset(reference);
            }
        }
    }
    // Only static references are compared with the opening view; the closing view's runtime keys
    // are all unloaded.
    auto* runtime = dynamic_cast<const IRuntimeContentDependenciesOwner*>(closingView);
    if (provider && runtime) {
        if (auto keys = runtime->GetProvider(provider)) UnloadAssets(keys->AssetKeys());
    }
}

std::size_t AssetManagementCenter::SpawnedCount(const Location& location) {
    auto& spawned = Get().spawnedAssets[KeyOf(location)];
    // Destroyed copies are dropped first, so the count covers living ones only. Asking about an
    // unknown location leaves an empty list behind and answers 0.
    std::erase_if(spawned, [](const engine::Ref<engine::Node>& copy) { return !copy; });
    return spawned.size();
}

bool AssetManagementCenter::IsLoaded(const Location& location) {
    auto& handles = Get().loadedHandles;
    auto found = handles.find(KeyOf(location));
    return found != handles.end() && found->second->IsValid();
}

const engine::Node* AssetManagementCenter::LoadedTemplate(const Location& location) {
    auto& handles = Get().loadedHandles;
    auto found = handles.find(KeyOf(location));
    // Null when the location has no valid handle. The template is reached through the handle, so
    // callers should not keep the pointer beyond an unload.
    return found != handles.end() && found->second->IsValid() ? found->second->Template() : nullptr;
}

bool AssetManagementCenter::IsRestricted(const Location& location) {
    return Get().restrictedUnloadLocationPrimaryKeys.contains(location->PrimaryKey);
}

}  // namespace hm::AssetManagement
