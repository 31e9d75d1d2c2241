#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/catalogue/catalogue_file.h"
#include "engine/async/task.h"
#include "engine/scene/object.h"
#include "platform/catalogue.h"

namespace hm {

// The game's own catalogue-based content system. The catalogue file lives in the data folder
// ("Catalogue/catalog.json") and is fetched from the content server under the same key when
// missing; bundles are fetched into "Catalogue/Bundles/" on first need and read in memory.
// Names from the catalogue that would leave their folder or host are refused. Main thread.
class CatalogueSystem : public platform::ICatalogueSystem {
public:
    static constexpr const char* CatalogueKey = "Catalogue/catalog.json";

    explicit CatalogueSystem(std::filesystem::path dataFolder);
    ~CatalogueSystem() override;

    engine::Task<engine::Result<std::shared_ptr<platform::IResourceLocator>>> Initialize() override;
    engine::Task<std::vector<std::string>> CheckForCatalogUpdates() override;
    engine::Task<engine::Status> UpdateCatalogs(std::vector<std::string> names) override;

    std::shared_ptr<platform::IAssetHandle> LoadAsset(platform::Location location) override;
    engine::Node* InstantiateNow(const platform::Location& location, engine::Node& parent) override;
    engine::Task<engine::Node*> Instantiate(platform::Location location,
                                            engine::Node* parent) override;
    bool ReleaseInstance(engine::Node* instance) override;

    engine::Task<std::int64_t> GetDownloadSize(std::vector<platform::Location> locations) override;
    std::shared_ptr<platform::IDownloadHandle> DownloadDependencies(
        std::vector<platform::Location> locations) override;

    std::filesystem::path BundlePath(const std::string& bundle) const;

    struct State;

private:
    std::shared_ptr<State> _state;
};

}  // namespace hm
