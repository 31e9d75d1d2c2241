/*
 * Builds the settings by appending each path to the base address.
 */
#include "game_settings.h"

#include "content_catalogue.h"

namespace backend {

// The paths are joined without a separator, so a base address lacking its final slash would run
// into the next word. The ordered JSON type keeps the keys in the order written here.
nlohmann::ordered_json GameSettings(const std::string& baseUrl, const std::string& token) {
    std::string probe = baseUrl + std::string(kProbeKey);
    // One probe serves every interface language here; a real deployment sets three sites.
    return {{"content_host", baseUrl},
            {"remote_config_url", baseUrl + std::string(kRemoteConfigKey)},
            {"analytics_url", baseUrl + "sdk/product-events"},
            {"analytics_token", token},
            {"probe_url", probe},
            {"probe_url_fa", probe},
            {"probe_url_zh", probe},
            {"site_url", baseUrl + std::string(kSiteFolder)},
            {"store_url", baseUrl + std::string(kSiteFolder) + "store/"},
            {"ios_store_url", baseUrl + std::string(kSiteFolder) + "store/"}};
}

}  // namespace backend
