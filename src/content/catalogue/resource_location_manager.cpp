#include "content/catalogue/resource_location_manager.h"

#include <stdexcept>

#include "engine/log/log.h"
#include "engine/runtime/runtime.h"

namespace hm::AssetManagement {

ResourceLocationManager::State& ResourceLocationManager::Get() {
    return engine::Runtime::Get().State<State>();
}

void ResourceLocationManager::SetResourceLocator(
    std::shared_ptr<platform::IResourceLocator> locator) {
    Get().locator = std::move(locator);
}

Location ResourceLocationManager::First(const std::vector<Location>& found,
                                        const std::string& key) {
    if (found.size() > 1) {
        std::string lines;
        for (const Location& location : found) {
            lines += location->PrimaryKey + ": " + location->InternalId + "\n";
        }
        engine::Log::Warning("There are more than one ({}) resource location for {}:\n{}",
                             found.size(), key, lines);
    }
    return found.front();
}

engine::Task<Location> ResourceLocationManager::GetResourceLocationAsync(AssetReference reference) {
    State& state = Get();
    if (auto cached = state.byReference.find(reference); cached != state.byReference.end()) {
        co_return cached->second;
    }
    std::vector<Location> found;
    if (state.locator) found = state.locator->Locate(reference.RuntimeKey());
    if (found.empty()) {
        throw std::runtime_error("No resource location for " + reference.RuntimeKey());
    }
    Location location = First(found, reference.RuntimeKey());
    state.byReference[reference] = location;
    co_return location;
}

engine::Task<std::vector<Location>> ResourceLocationManager::GetResourceLocationsAsync(
    std::vector<AssetReference> references) {
    std::vector<Location> locations;
    locations.reserve(references.size());
    for (AssetReference& reference : references) {
        locations.push_back(co_await GetResourceLocationAsync(std::move(reference)));
    }
    co_return locations;
}

engine::Task<std::vector<Location>> ResourceLocationManager::GetResourceLocationsByLabelAsync(
    std::string label) {
    State& state = Get();
    co_return state.locator ? state.locator->LocationsOfLabel(label) : std::vector<Location>{};
}

Location ResourceLocationManager::GetResourceLocation(const AssetReference& reference) {
    State& state = Get();
    if (auto cached = state.byReference.find(reference); cached != state.byReference.end()) {
        return cached->second;
    }
    engine::Log::Error(
        "Existing resource location for {} not found. You have to preload it first to use "
        "GetResourceLocationAsync.",
        reference.RuntimeKey());
    throw std::logic_error("Not preloaded: " + reference.RuntimeKey());
}

Location ResourceLocationManager::GetResourceLocation(const std::string& key) {
    State& state = Get();
    if (auto cached = state.byKey.find(key); cached != state.byKey.end()) return cached->second;
    std::vector<Location> found;
    if (state.locator) found = state.locator->Locate(key);
    if (found.empty()) {
        engine::Log::Error("No resource location for the key {}; check the content catalogue", key);
        throw std::logic_error("No resource location for " + key);
    }
    Location location = First(found, key);
    state.byKey[key] = location;
    return location;
}

std::vector<Location> ResourceLocationManager::GetResourceLocations(
    const std::vector<AssetReference>& references) {
    std::vector<Location> locations;
    locations.reserve(references.size());
    for (const AssetReference& reference : references) {
        locations.push_back(GetResourceLocation(reference));
    }
    return locations;
}

std::vector<Location> ResourceLocationManager::GetResourceLocations(
    const std::vector<std::string>& keys) {
    std::vector<Location> locations;
    locations.reserve(keys.size());
    for (const std::string& key : keys) locations.push_back(GetResourceLocation(key));
    return locations;
}

}  // namespace hm::AssetManagement
