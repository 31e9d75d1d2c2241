#include "meta/quests/daily_quest_config_provider.h"

#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "game/economy/meta_services.h"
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
    _configs = {};
    auto resources = engine::Resources::BesideProgram();
    if (resources) {
        if (auto bytes = resources->Read(DailyQuestAsset::InbuiltConfigPath() + ".json")) {
            _configs[0] = ReadConfig(engine::AsText(*bytes), "built-in");
            if (_configs[0]) engine::Log::Info("Daily quest config received: inbuilt");
        }
    }
    if (!_configs[0])
        engine::Log::Error("[DailyQuests] The built-in quest configuration is missing");

    std::string name = MetaServices::Get().Tuning().dailyQuestConfigName;
    auto text = co_await MetaServices::Get().LoadContentFile(
        DailyQuestAsset::LocalConfigFolder(), DailyQuestAsset::RemoteConfigFolder(), name);
    if (!text) co_return;
    _configs[1] = ReadConfig(*text, "downloaded");
    if (_configs[1]) engine::Log::Info("Daily quest config received: remote");
}

std::shared_ptr<const DailyQuestConfig> DailyQuestConfigProvider::ActualConfig() const {
    return _configs[1] ? _configs[1] : _configs[0];
}

}  // namespace hm
