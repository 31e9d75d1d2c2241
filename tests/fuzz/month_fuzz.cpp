// A month file of the daily challenge: every day's stages and the bonus level looked up as the
// calendar does, for days and stages inside and outside the month.

#include "daily/data/month_data.h"
#include "engine/io/record.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto parsed = engine::FromJson<hm::daily::MonthData>(fuzz::Text(data, size));
    if (!parsed) return 0;
    std::optional<hm::daily::MonthData> month = std::move(*parsed);
    for (int day = -1; day <= 33; ++day) {
        for (int stage = 0; stage <= 4; ++stage) (void)hm::daily::LevelIdOf(month, day, stage);
    }
    FUZZ_CHECK(hm::daily::BonusLevelIdOf(month).has_value());
    return 0;
}
