#include "content/levels/level_order.h"

#include <sstream>

#include <date/date.h>

#include "content/levels/json_loader.h"
#include "content/levels/player_progress.h"
#include "foundation/lifecycle/settings_assets.h"

namespace hm {

const MainLevelsConfig& MainLevelsConfig::Instance() {
    static const MainLevelsConfig defaults;
    auto asset = SettingsAssets::Load<MainLevelsConfig>(std::string(AssetName));
    if (!asset) return defaults;
    // Settings assets are kept for the whole run, so the reference stays good.
    return *asset;
}

engine::Task<std::optional<OrderConfig>> LevelDataProvider::GetLevelConfig() {
    IPlayerProgress* progress = co_await GetPlayerProgress();
    if (progress == nullptr) co_return std::nullopt;
    std::optional<std::string> name = progress->LevelOrder();
    if (!name || name->empty()) co_return std::nullopt;
    JsonLoader loader;
    co_return co_await loader.Load<OrderConfig>(MainLevelsConfig::LocalConfigFolder(),
                                                MainLevelsConfig::RemoteConfigFolder(), *name);
}

std::optional<date::local_seconds> ParseExactDate(std::string_view text) {
    // The fixed form has fixed widths; anything else (a missing field, a trailing zone) is out.
    if (text.size() != 19) return std::nullopt;
    std::istringstream stream{std::string(text)};
    date::local_seconds time;
    stream >> date::parse(std::string("%Y-%m-%d %H:%M:%S"), time);
    if (stream.fail() || stream.peek() != std::char_traits<char>::eof()) return std::nullopt;
    return time;
}

}  // namespace hm
