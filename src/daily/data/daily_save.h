#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>

#include "daily/data/daily_challenge_data.h"
#include "engine/async/event.h"
#include "engine/async/task.h"

namespace hm::daily {

// The one live daily save record of a run, shared by the daily store and the bonus store. It is
// read once, written back at once, and every save writes it whole off the main thread; saves
// land in the order they were made.
class DailySave {
public:
    static constexpr std::string_view Path = "DailyChallenge/Save.dat";

    // The run's record, read on first use.
    static engine::Task<DailySave*> Get();

    const DailyChallengeData::Model& Record() const { return _record; }
    // One edit scope: the change is made on the live record, which is then saved whole.
    void Edit(const std::function<void(DailyChallengeData::Model&)>& change);
    void Save();

    engine::Event<> Changed;

private:
    struct Writer {
        std::mutex lock;
        std::uint64_t written = 0;
    };

    DailyChallengeData::Model _record;
    std::uint64_t _saves = 0;
    std::shared_ptr<Writer> _writer = std::make_shared<Writer>();
};

}  // namespace hm::daily
