#pragma once

#include <array>
#include <memory>

#include "content/levels/json_loader.h"
#include "engine/async/task.h"
#include "meta/quests/daily_quest_config.h"

namespace hm {

// The quest configuration of one flow's run: the built-in copy at once, then the downloaded
// one when it arrives, which takes its place.
class DailyQuestConfigProvider {
public:
    DailyQuestConfigProvider() = default;

    // Callers start it without waiting for it.
    engine::Task<> Init();
    // The downloaded configuration once it has arrived, else the built-in one; null before
    // Init, or when neither could be read.
    std::shared_ptr<const DailyQuestConfig> ActualConfig() const;

private:
    JsonLoader _jsonLoader;
    std::array<std::shared_ptr<const DailyQuestConfig>, 2> _configs;
};

}  // namespace hm
