#pragma once

#include <string>
#include <vector>

#include "content/catalogue/asset_reference.h"
#include "engine/io/record_fields.h"

namespace hm::AssetManagement {

// The catalogue's built-in settings: a label to load at start and labels to load in the
// background. They are read with the catalogue's resources for a caller that loads by label;
// the game's screens load what they show by key.
struct AssetManagementConfig {
    static constexpr const char* ResourcePath = "AssetManagement/AssetManagementConfig";

    std::string _loadInitiallyLabel;
    std::vector<std::string> _loadInBackgroundLabels;

    AssetLabelReference LoadInitiallyLabel() const { return {_loadInitiallyLabel}; }
    std::vector<AssetLabelReference> LoadInBackgroundLabels() const;

    // Read from the built-in resources once per run; an empty one (logged) when missing.
    static const AssetManagementConfig& Instance();

    static constexpr auto Fields = engine::Fields(
        engine::Field("_loadInitiallyLabel", &AssetManagementConfig::_loadInitiallyLabel),
        engine::Field("_loadInBackgroundLabels", &AssetManagementConfig::_loadInBackgroundLabels));
};

}  // namespace hm::AssetManagement
