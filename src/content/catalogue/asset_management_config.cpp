#include "content/catalogue/asset_management_config.h"

#include <memory>

#include "engine/assets/resources.h"
#include "engine/io/record.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"

namespace hm::AssetManagement {
namespace {

struct Loaded {
    std::unique_ptr<AssetManagementConfig> config;
};

AssetManagementConfig Read() {
    auto resources = engine::Resources::BesideProgram();
    if (resources) {
        if (auto bytes = resources->Read(AssetManagementConfig::ResourcePath)) {
            if (auto config = engine::FromJson<AssetManagementConfig>(engine::AsText(*bytes))) {
                return std::move(*config);
            }
        }
    }
    engine::Log::Error("Created new AssetManagementConfig");
    return {};
}

}  // namespace

std::vector<AssetLabelReference> AssetManagementConfig::LoadInBackgroundLabels() const {
    std::vector<AssetLabelReference> labels;
    labels.reserve(_loadInBackgroundLabels.size());
    for (const std::string& label : _loadInBackgroundLabels) labels.push_back({label});
    return labels;
}

const AssetManagementConfig& AssetManagementConfig::Instance() {
    auto& loaded = engine::Runtime::Get().State<Loaded>();
    if (!loaded.config) loaded.config = std::make_unique<AssetManagementConfig>(Read());
    return *loaded.config;
}

}  // namespace hm::AssetManagement
