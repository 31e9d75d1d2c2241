#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/io/record_fields.h"

namespace hm {

// The player's progress record, stored in "game.dat": the current main level, the booster
// stock, coins, lifetime counters, one-time flags and the level-order file fixed for the player.
// It is also the core of the cloud save. Several fields are kept only so that stored files keep
// every member they ever had; nothing reads them.
struct GameData {
    int realIndexSlider = 0;
    int countStar = 0;
    int levelNumber = 1;  // The next main level to play, from 1.
    int LevelNumberBonusLevel = 0;
    bool isShowPanelPause = false;
    bool isShowPanelTimesUp = false;
    bool isShowPanelLevelCompleate = false;
    bool isStartBonusLevel = false;
    bool isStartDailyLevel = false;
    bool isShowPanelHelp = false;
    bool isSounds = true;  // Earlier homes of the device switches, read when a fresh device
    bool isMusic = true;   // record is made.
    bool isScreenOnceShow = false;
    bool enableBonusLevels = false;
    bool skipFirstScreen = false;
    int BonusFreezeCount = 0;
    int BonusHintCount = 0;
    bool IsCloseFirstTime = false;
    bool IsVibrations = true;
    std::string LastLevelsOrder;
    int CountClickedPoints = 0;
    int FullScreenAds = 0;
    bool IsZoomActivated = false;
    bool FirstHintUsed = false;
    bool FirstFreezeUsed = false;
    bool FirstTryAgainUsed = false;
    bool PauseScreenMainScreenUsed = false;
    bool FirstDailyOpened = false;
    bool FirstDailyCompleted = false;
    bool DailyChallengePopupShown = false;
    int coinCount = 0;
    bool isStartUpCapitalAccrued = false;
    bool isDailyQuestSaveProgressUsed = false;
    bool isDailyQuestsEnabled = false;
    bool isRestart = false;  // The level-order file has been fixed, together with levelOrder.
    std::optional<std::string> levelOrder;

    // Merges a newer cloud copy into this record: progress, stock, counters and first-use flags
    // are taken from it; the once-only grants stay set once either side has them; the device
    // switches and the level-order choice stay the device's.
    void FetchFrom(const GameData& source);

    static constexpr std::string_view TypeName = "GameData";
    static constexpr auto Fields = engine::Fields(
        engine::Field("realIndexSlider", &GameData::realIndexSlider),
        engine::Field("countStar", &GameData::countStar),
        engine::Field("levelNumber", &GameData::levelNumber),
        engine::Field("LevelNumberBonusLevel", &GameData::LevelNumberBonusLevel),
        engine::Field("isShowPanelPause", &GameData::isShowPanelPause),
        engine::Field("isShowPanelTimesUp", &GameData::isShowPanelTimesUp),
        engine::Field("isShowPanelLevelCompleate", &GameData::isShowPanelLevelCompleate),
        engine::Field("isStartBonusLevel", &GameData::isStartBonusLevel),
        engine::Field("isStartDailyLevel", &GameData::isStartDailyLevel),
        engine::Field("isShowPanelHelp", &GameData::isShowPanelHelp),
        engine::Field("isSounds", &GameData::isSounds),
        engine::Field("isMusic", &GameData::isMusic),
        engine::Field("isScreenOnceShow", &GameData::isScreenOnceShow),
        engine::Field("enableBonusLevels", &GameData::enableBonusLevels),
        engine::Field("skipFirstScreen", &GameData::skipFirstScreen),
        engine::Field("BonusFreezeCount", &GameData::BonusFreezeCount),
        engine::Field("BonusHintCount", &GameData::BonusHintCount),
        engine::Field("IsCloseFirstTime", &GameData::IsCloseFirstTime),
        engine::Field("IsVibrations", &GameData::IsVibrations),
        engine::Field("LastLevelsOrder", &GameData::LastLevelsOrder),
        engine::Field("CountClickedPoints", &GameData::CountClickedPoints),
        engine::Field("FullScreenAds", &GameData::FullScreenAds),
        engine::Field("IsZoomActivated", &GameData::IsZoomActivated),
        engine::Field("FirstHintUsed", &GameData::FirstHintUsed),
        engine::Field("FirstFreezeUsed", &GameData::FirstFreezeUsed),
        engine::Field("FirstTryAgainUsed", &GameData::FirstTryAgainUsed),
        engine::Field("PauseScreenMainScreenUsed", &GameData::PauseScreenMainScreenUsed),
        engine::Field("FirstDailyOpened", &GameData::FirstDailyOpened),
        engine::Field("FirstDailyCompleted", &GameData::FirstDailyCompleted),
        engine::Field("DailyChallengePopupShown", &GameData::DailyChallengePopupShown),
        engine::Field("coinCount", &GameData::coinCount),
        engine::Field("isStartUpCapitalAccrued", &GameData::isStartUpCapitalAccrued),
        engine::Field("isDailyQuestSaveProgressUsed", &GameData::isDailyQuestSaveProgressUsed),
        engine::Field("isDailyQuestsEnabled", &GameData::isDailyQuestsEnabled),
        engine::Field("isRestart", &GameData::isRestart),
        engine::Field("levelOrder", &GameData::levelOrder));
};

}  // namespace hm
