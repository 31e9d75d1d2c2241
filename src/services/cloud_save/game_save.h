#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include <date/date.h>

#include "engine/async/task.h"
#include "engine/io/bytes.h"
#include "engine/io/record_fields.h"
#include "foundation/records/game_data.h"
#include "services/cloud_save/daily_progress.h"

namespace hm {

// One month's bonus-game entry inside the daily save record.
struct BonusLevelModel {
    int MaxFoundDifferences = 0;

    static constexpr auto Fields =
        engine::Fields(engine::Field("MaxFoundDifferences", &BonusLevelModel::MaxFoundDifferences));
};

// The daily save record as the cloud save carries it. Only the two maps are taken from the
// device and given back; the flags travel with their fresh values.
struct DailySaveData {
    bool NeedShowWelcomePopup = true;
    bool NeedShowAdPopup = true;
    bool NeedAutoStartLevel = true;
    date::local_seconds LastOpenTime = date::local_days{date::year{1} / date::January / 1};
    std::map<std::tuple<int, int, int>, int> Days;
    std::map<std::pair<int, int>, BonusLevelModel> BonusLevels;

    static constexpr auto Fields =
        engine::Fields(engine::Field("NeedShowWelcomePopup", &DailySaveData::NeedShowWelcomePopup),
                       engine::Field("NeedShowAdPopup", &DailySaveData::NeedShowAdPopup),
                       engine::Field("NeedAutoStartLevel", &DailySaveData::NeedAutoStartLevel),
                       engine::Field("LastOpenTime", &DailySaveData::LastOpenTime),
                       engine::Field("Days", &DailySaveData::Days),
                       engine::Field("BonusLevels", &DailySaveData::BonusLevels));
};

// The cloud save's payload: a snapshot of the progress record and of the daily progress. The
// level number alone decides which of two copies is ahead.
struct GameSave {
    std::optional<hm::GameData> GameData = hm::GameData{};
    DailySaveData DailyData;

    // 0 for a payload without a progress record.
    int LevelNumber() const { return GameData ? GameData->levelNumber : 0; }

    // The device's progress now.
    static engine::Task<GameSave> GetCurrent();
    // The snapshot's bytes; empty, with an error line, when it cannot be taken.
    static engine::Task<engine::Bytes> ToByteArray();
    // Never none: missing, empty, damaged or foreign bytes give a fresh payload at level 1
    // (damaged and foreign ones with an error line), which is never ahead of a device.
    static GameSave FromByteArray(std::optional<engine::ByteView> bytes);
    static engine::Task<std::string> ToJson();
    static std::optional<GameSave> FromJson(std::string_view json);

    // Applies a copy that is ahead: the progress record merges it (GameData::FetchFrom), and
    // each daily entry keeps the larger of the device's and the copy's values.
    static engine::Task<> FetchFrom(GameSave gameModel);

    // Where the daily progress comes from and goes to; without one, the payload carries no
    // daily progress and a merge leaves the device's as it is.
    static void UseDailyProgress(std::shared_ptr<IDailyProgressModel> model);

    // The seventeen fields of the progress record that the cloud carries; the rest fresh.
    static hm::GameData SnapshotOf(const hm::GameData& live);

    static constexpr std::string_view TypeName = "GameSave";
    static constexpr auto Fields = engine::Fields(engine::Field("GameData", &GameSave::GameData),
                                                  engine::Field("DailyData", &GameSave::DailyData));
};

}  // namespace hm
