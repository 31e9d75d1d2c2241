/*
 * Binds the progress record to its file and answers questions about it from the live copy in
 * memory. Loading, saving and change events come from the base class. Until Init() has finished,
 * the accessors answer from a default record, for example level 1 and no coins.
 */
#pragma once

#include <optional>
#include <string>

#include "foundation/records/base_repository.h"
#include "foundation/records/game_data.h"

namespace hm {

// The progress record's repository, "game.dat" in the data folder, with read accessors for the
// fields the game asks about. Changes go through GetUpdateBridge().
class GameDataRepository : public BaseRepository<GameData> {
public:
    // A relative path, which the base class takes as relative to the data folder.
    GameDataRepository() : BaseRepository("game.dat") {}

    int CurrentLevel() const { return Data().levelNumber; }
    int FreezeCount() const { return Data().BonusFreezeCount; }
    int HintCount() const { return Data().BonusHintCount; }
    int CountClickedPoints() const { return Data().CountClickedPoints; }
    int FullScreenAds() const { return Data().FullScreenAds; }
    bool IsZoomActivated() const { return Data().IsZoomActivated; }
    bool FirstHintUsed() const { return Data().FirstHintUsed; }
    bool FirstFreezeUsed() const { return Data().FirstFreezeUsed; }
    bool FirstTryAgainUsed() const { return Data().FirstTryAgainUsed; }
    bool PauseScreenMainScreenUsed() const { return Data().PauseScreenMainScreenUsed; }
    bool FirstDailyOpened() const { return Data().FirstDailyOpened; }
    bool FirstDailyCompleted() const { return Data().FirstDailyCompleted; }
    bool DailyChallengePopupShown() const { return Data().DailyChallengePopupShown; }
    int CoinCount() const { return Data().coinCount; }
    bool IsStartUpCapitalAccrued() const { return Data().isStartUpCapitalAccrued; }
    bool IsDailyQuestSaveProgressUsed() const { return Data().isDailyQuestSaveProgressUsed; }
    bool IsDailyQuestsEnabled() const { return Data().isDailyQuestsEnabled; }
    bool IsRestart() const { return Data().isRestart; }
    // The reference points into the live record, so a commit can change what it shows. Copy the
    // value to keep it across one.
    const std::optional<std::string>& LevelOrder() const { return Data().levelOrder; }
    // These three default to true in GameData, so a device settings record seeded from a new
    // progress record starts with its switches on.
    bool IsMusic() const { return Data().isMusic; }
    bool IsSound() const { return Data().isSounds; }
    bool IsVibro() const { return Data().IsVibrations; }
};

}  // namespace hm
