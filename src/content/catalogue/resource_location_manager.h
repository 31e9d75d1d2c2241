#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/catalogue/asset_reference.h"
#include "engine/async/task.h"
#include "platform/catalogue.h"

namespace hm::AssetManagement {

using platform::Location;

// Resolves asset references and keys to locations of the catalogue, and keeps every location
// once resolved. A look-up that finds several logs them all and takes the first; one that
// finds none fails.
class ResourceLocationManager {
public:
    static void SetResourceLocator(std::shared_ptr<platform::IResourceLocator> locator);

    static engine::Task<Location> GetResourceLocationAsync(AssetReference reference);
    static engine::Task<std::vector<Location>> GetResourceLocationsAsync(
        std::vector<AssetReference> references);
    static engine::Task<std::vector<Location>> GetResourceLocationsByLabelAsync(std::string label);

    // Only a reference resolved before: the asynchronous form must have run first.
    static Location GetResourceLocation(const AssetReference& reference);
    static Location GetResourceLocation(const std::string& key);
    static std::vector<Location> GetResourceLocations(
        const std::vector<AssetReference>& references);
    static std::vector<Location> GetResourceLocations(const std::vector<std::string>& keys);

private:
    struct State {
        std::map<AssetReference, Location> byReference;
        std::map<std::string, Location> byKey;
        std::shared_ptr<platform::IResourceLocator> locator;
    };
    static State& Get();
    static Location First(const std::vector<Location>& found, const std::string& key);
};

}  // namespace hm::AssetManagement
