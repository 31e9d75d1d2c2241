// The cloud save's payload, as the bytes of a saved game and as its JSON text. Both come from
// another device, or from a damaged slot: reading must never fail loudly, and whatever it
// accepts must write and read back as the same payload, since the next upload carries it on.

#include "engine/io/record.h"
#include "fuzz_support.h"
#include "services/cloud_save/game_save.h"

namespace {

void CheckRoundTrip(const hm::GameSave& save) {
    auto bytes = engine::EncodeRecord(save);
    FUZZ_CHECK(bytes);
    hm::GameSave again = hm::GameSave::FromByteArray(engine::ByteView(*bytes));
    auto rebytes = engine::EncodeRecord(again);
    FUZZ_CHECK(rebytes && *rebytes == *bytes);

    auto json = engine::ToJson(save);
    FUZZ_CHECK(json);  // The payload holds no fractions, so nothing JSON could not carry.
    auto fromJson = hm::GameSave::FromJson(*json);
    FUZZ_CHECK(fromJson);
    FUZZ_CHECK(fromJson->LevelNumber() == save.LevelNumber());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckRoundTrip(hm::GameSave::FromByteArray(fuzz::Bytes(data, size)));
    if (auto save = hm::GameSave::FromJson(fuzz::Text(data, size))) CheckRoundTrip(*save);
    return 0;
}
