#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/base/result.h"
#include "engine/io/bytes.h"
#include "engine/scene/node.h"

namespace hm::platform {

// Where one asset of a content catalogue lives: its primary key (what callers ask for), its
// internal id (what the asset is inside its bundle), its kind, the bundle that carries it and
// its labels.
struct ResourceLocation {
    enum class Kind { Template, Data };

    std::string PrimaryKey;
    std::string InternalId;
    Kind Type = Kind::Data;
    std::string Bundle;
    std::vector<std::string> Labels;

    std::string ToString() const { return PrimaryKey + " (" + InternalId + ")"; }
};
using Location = std::shared_ptr<const ResourceLocation>;

// One load of an asset: a template (a hidden prototype, copied by instantiation) or a data
// asset (its bytes). A released handle is no longer valid.
class IAssetHandle {
public:
    virtual ~IAssetHandle() = default;
    virtual bool IsValid() const = 0;
    virtual bool IsDone() const = 0;
    // Resumes once the load has ended; the error when it failed.
    virtual engine::Task<engine::Status> Wait() = 0;
    virtual const engine::Node* Template() const = 0;
    virtual const engine::Bytes* Data() const = 0;
    virtual void Release() = 0;
};

class IDownloadHandle {
public:
    virtual ~IDownloadHandle() = default;
    virtual bool IsDone() const = 0;
    // From 0 to 1 across the bytes to fetch.
    virtual float PercentComplete() const = 0;
    virtual engine::Status Outcome() const = 0;
};

// Finds the locations of keys and labels in the catalogues read at initialisation.
class IResourceLocator {
public:
    virtual ~IResourceLocator() = default;
    virtual std::vector<Location> Locate(const std::string& key) const = 0;
    virtual std::vector<Location> LocationsOfLabel(const std::string& label) const = 0;
};

// A catalogue-based content system: catalogues of locations, bundles fetched on demand into a
// cache, loads by handle, copies of templates tracked until released, download sizes and
// dependency downloads.
class ICatalogueSystem {
public:
    virtual ~ICatalogueSystem() = default;
    virtual engine::Task<engine::Result<std::shared_ptr<IResourceLocator>>> Initialize() = 0;
    // The names of the catalogues with a newer copy on the server.
    virtual engine::Task<std::vector<std::string>> CheckForCatalogUpdates() = 0;
    virtual engine::Task<engine::Status> UpdateCatalogs(std::vector<std::string> names) = 0;

    virtual std::shared_ptr<IAssetHandle> LoadAsset(Location location) = 0;
    // A tracked copy of the template: at once when its template is loaded, else null.
    virtual engine::Node* InstantiateNow(const Location& location, engine::Node& parent) = 0;
    // Loads the template as needed, then copies it.
    virtual engine::Task<engine::Node*> Instantiate(Location location, engine::Node* parent) = 0;
    // False for an object that is no tracked copy (it is left alone then).
    virtual bool ReleaseInstance(engine::Node* instance) = 0;

    // The bytes still to fetch for the bundles of these locations.
    virtual engine::Task<std::int64_t> GetDownloadSize(std::vector<Location> locations) = 0;
    virtual std::shared_ptr<IDownloadHandle> DownloadDependencies(
        std::vector<Location> locations) = 0;
};

}  // namespace hm::platform
