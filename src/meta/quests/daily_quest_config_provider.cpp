/*
 * Holds up to two quest configurations, slot 0 for the built-in one and slot 1 for the downloaded
 * one, and answers the downloaded one first. Init fills slot 0 before it waits for the download,
 * so ActualConfig can already answer in the meantime. If the download yields nothing, slot 1 stays
 * empty and the built-in quests remain in force.
 */
#include "meta/quests/daily_quest_config_provider.h"

#include "content/levels/built_in_resources.h"
#include "content/remote_config/remote_game_config.h"
#include "engine/log/log.h"
#include "meta/quests/daily_quest_asset.h"

namespace hm {

namespace {
std::shared_ptr<const DailyQuestConfig> ReadConfig(std::string_view text, std::string_view from) {
    auto config = DailyQuestConfig::Parse(text);
    if (!config) {
        engine::Log::Warning("[DailyQuests] The {} quest configuration cannot be read: {}", from,
                             config.ErrorText());
        return nullptr;
    }
    return std::make_shared<const DailyQuestConfig>(std::move(*config));
}
}  // namespace

engine::Task<> DailyQuestConfigProvider::Init() {
    // Clears both slots, so a download from an earlier Init cannot outrank the new built-in copy.
    _configs = {};
    if (auto bytes = BuiltInResources().Read(DailyQuestAsset::InbuiltConfigPath() + ".json")) {
        _configs[0] = ReadConfig(engine::AsText(*bytes), "built-in");
        if (_configs[0]) engine::Log::Info("Daily quest config received: inbuilt");
    }
    if (!_configs[0])
        engine::Log::Error("[DailyQuests] The built-in quest configuration is missing");

    // The name the tuning holds at this moment: a later fetch counts from the next flow start.
    std::string name = RemoteGameConfig::Data().dailyQuestConfigName;
    auto downloaded = co_await _jsonLoader.Load<DailyQuestConfig>(
        DailyQuestAsset::LocalConfigFolder(), DailyQuestAsset::RemoteConfigFolder(),
        std::move(name), DailyQuestConfig::Parse);
    if (!downloaded) co_return;
    // Written after the wait, so the provider has to outlive the task. Callers holding the
    // built-in configuration keep it alive through their own shared pointer.
    _configs[1] = std::make_shared<const DailyQuestConfig>(std::move(*downloaded));
    engine::Log::Info("Daily quest config received: remote");
}

std::shared_ptr<const DailyQuestConfig> DailyQuestConfigProvider::ActualConfig() const {
    return _configs[1] ? _configs[1] : _configs[0];
}

}  // namespace hm
