// The binary record files of the data folder, read as each of the records the game keeps there.
// A file may be damaged or foreign; reading it must either refuse it or give a record that
// writes and reads back to the same bytes, in both of the record's forms.

#include <climits>
#include <type_traits>

#include "daily/data/daily_challenge_data.h"
#include "engine/io/record.h"
#include "foundation/records/app_data.h"
#include "foundation/records/game_data.h"
#include "fuzz_support.h"
#include "meta/quests/daily_quest_data.h"
#include "meta/quests/daily_quest_data_repository.h"

namespace {

template <typename T>
void ReadAs(engine::ByteView bytes) {
    auto record = engine::DecodeRecord<T>(bytes);
    if (!record) return;
    auto encoded = engine::EncodeRecord(*record);
    FUZZ_CHECK(encoded);
    auto again = engine::DecodeRecord<T>(*encoded);
    FUZZ_CHECK(again);
    auto reencoded = engine::EncodeRecord(*again);
    FUZZ_CHECK(reencoded && *reencoded == *encoded);

    // Every record has a JSON form as well (the cloud save's text, the content files). It
    // refuses what JSON cannot hold (NaN, infinities, which the binary form keeps), but what it
    // writes must read back.
    if (auto json = engine::ToJson(*record, {.indent = -1, .omitDefaults = false}))
        FUZZ_CHECK(engine::FromJson<T>(*json));
    if constexpr (std::is_same_v<T, hm::DailyQuestData>) {
        // A quest's stored fraction is turned back into repetitions against the quest's count.
        for (const auto& [name, entry] : record->dailyQuestProgress) {
            for (int count : {0, 1, 10, INT_MAX})
                (void)hm::DailyQuestDataRepository::RepetitionsDone(entry.progress, count);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ByteView bytes = fuzz::Bytes(data, size);
    if (auto tree = engine::ReadCbor(bytes)) (void)tree->dump();
    ReadAs<hm::GameData>(bytes);
    ReadAs<hm::AppData>(bytes);
    ReadAs<hm::DailyQuestData>(bytes);
    ReadAs<hm::daily::DailyChallengeData::Model>(bytes);
    return 0;
}
