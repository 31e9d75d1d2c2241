/*
 * Builds the cloud payload from the device's progress record and daily progress, turns it into
 * bytes or JSON and back, and merges a copy into the device. GetCurrent gathers the snapshot that
 * both encoders use, and FetchFrom is the way back. The daily model is shared through the
 * runtime's state, so UseDailyProgress has to run before a snapshot or a merge that should include
 * daily progress.
 */
#include "services/cloud_save/game_save.h"

#include <exception>

#include "engine/io/record.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "foundation/records/game_data_repository.h"
#include "foundation/records/storage.h"

namespace hm {
namespace {

// Holds null until UseDailyProgress sets a model, which is why users of DailyModel test the
// pointer.
struct DailySource {
    std::shared_ptr<IDailyProgressModel> model;
};

std::shared_ptr<IDailyProgressModel> DailyModel() {
    return engine::Runtime::Get().State<DailySource>().model;
}

DailyProgress ProgressOf(const DailySaveData& data) {
    DailyProgress progress;
    progress.Days = data.Days;
    for (const auto& [month, entry] : data.BonusLevels) {
        progress.Bonuses.emplace(month, entry.MaxFoundDifferences);
    }
    return progress;
}

// Reverses ProgressOf for the two maps; the record's other fields keep their defaults.
DailySaveData RecordOf(const DailyProgress& progress) {
    DailySaveData data;
    data.Days = progress.Days;
    for (const auto& [month, found] : progress.Bonuses) {
        data.BonusLevels.emplace(month, BonusLevelModel{found});
    }
    return data;
}

}  // namespace

void GameSave::UseDailyProgress(std::shared_ptr<IDailyProgressModel> model) {
    engine::Runtime::Get().State<DailySource>().model = std::move(model);
}

// Copied by name onto a fresh record, so a field added to GameData stays out of the cloud until it
// gets a line here.
hm::GameData GameSave::SnapshotOf(const hm::GameData& live) {
    hm::GameData copy;
    copy.levelNumber = live.levelNumber;
    copy.BonusFreezeCount = live.BonusFreezeCount;
    copy.BonusHintCount = live.BonusHintCount;
    copy.CountClickedPoints = live.CountClickedPoints;
    copy.FullScreenAds = live.FullScreenAds;
    copy.IsZoomActivated = live.IsZoomActivated;
    copy.FirstHintUsed = live.FirstHintUsed;
    copy.FirstFreezeUsed = live.FirstFreezeUsed;
    copy.FirstTryAgainUsed = live.FirstTryAgainUsed;
    copy.PauseScreenMainScreenUsed = live.PauseScreenMainScreenUsed;
    copy.FirstDailyOpened = live.FirstDailyOpened;
    copy.FirstDailyCompleted = live.FirstDailyCompleted;
    copy.DailyChallengePopupShown = live.DailyChallengePopupShown;
    copy.coinCount = live.coinCount;
    copy.isStartUpCapitalAccrued = live.isStartUpCapitalAccrued;
    copy.isDailyQuestSaveProgressUsed = live.isDailyQuestSaveProgressUsed;
    copy.isDailyQuestsEnabled = live.isDailyQuestsEnabled;
    return copy;
}

// Throws when the progress record is missing, so that a payload with default progress is not taken
// for the device's own. ToByteArray turns this into empty bytes, while ToJson lets it through to
// its caller.
engine::Task<GameSave> GameSave::GetCurrent() {
    GameSave save;
    if (auto daily = DailyModel()) save.DailyData = RecordOf(co_await daily->Current());
    GameDataRepository* progress = co_await Storage::GetRepository<GameDataRepository>();
    if (!progress) throw std::runtime_error("the progress record is not available");
    save.GameData = SnapshotOf(progress->Data());
    co_return save;
}

engine::Task<engine::Bytes> GameSave::ToByteArray() {
    try {
        GameSave save = co_await GetCurrent();
        auto bytes = engine::EncodeRecord(save);
        if (!bytes) {
            engine::Log::Error("[PlayService] {}", bytes.ErrorText());
            co_return engine::Bytes{};
        }
        co_return std::move(*bytes);
    } catch (const std::exception& failure) {
        engine::Log::Error("[PlayService] {}", failure.what());
    }
    co_return engine::Bytes{};
}

GameSave GameSave::FromByteArray(std::optional<engine::ByteView> bytes) {
    if (!bytes || bytes->empty()) return GameSave{};
    auto save = engine::DecodeRecord<GameSave>(*bytes);
    if (!save) {
        engine::Log::Error("[PlayService] {}", save.ErrorText());
        return GameSave{};
    }
    return std::move(*save);
}

engine::Task<std::string> GameSave::ToJson() {
    GameSave save = co_await GetCurrent();
    auto text = engine::ToJson(save);
    if (!text) throw std::runtime_error(text.ErrorText());
    co_return std::move(*text);
}

std::optional<GameSave> GameSave::FromJson(std::string_view json) {
    // Unlike FromByteArray, a failure here gives nullopt, so the caller can tell bad text from a
    // fresh payload.
    auto save = engine::FromJson<GameSave>(json, {.strictNames = true});
    if (!save) {
        engine::Log::Error("[PlayService] {}", save.ErrorText());
        return std::nullopt;
    }
    return std::move(*save);
}

// The payload is taken by value because it must live in the coroutine across the waits below.
engine::Task<> GameSave::FetchFrom(GameSave gameModel) {
    GameDataRepository* progress = co_await Storage::GetRepository<GameDataRepository>();
    if (!progress) throw std::runtime_error("the progress record is not available");
    // Closing the scope writes the record, also when a later step fails.
    auto edit = progress->GetUpdateBridge();
    // A payload without a progress record leaves the device's record alone, but its daily entries
    // are still merged.
    if (gameModel.GameData) edit.Data().FetchFrom(*gameModel.GameData);

    if (auto daily = DailyModel()) {
        DailyProgress device = co_await daily->Current();
        // With 3 stages on the device and 5 in the cloud for one day, 5 is written; with 12 and 9
        // differences for one month, 12 stays. The merge starts from the device's maps, so days
        // that only the device has survive the replacement.
        co_await daily->Replace(MergeByLarger(std::move(device), ProgressOf(gameModel.DailyData)));
    }
    edit.Dispose();
}

}  // namespace hm
