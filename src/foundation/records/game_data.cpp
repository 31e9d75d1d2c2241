/*
 * Merges another progress record into this one, field by field. Fields not named in the merge keep
 * their present value, so a new field of the record takes part only once it is added here.
 */
#include "foundation/records/game_data.h"

namespace hm {

void GameData::FetchFrom(const GameData& source) {
    levelNumber = source.levelNumber;
    BonusFreezeCount = source.BonusFreezeCount;
    BonusHintCount = source.BonusHintCount;
    CountClickedPoints = source.CountClickedPoints;
    FullScreenAds = source.FullScreenAds;
    IsZoomActivated = source.IsZoomActivated;
    FirstHintUsed = source.FirstHintUsed;
    FirstFreezeUsed = source.FirstFreezeUsed;
    FirstTryAgainUsed = source.FirstTryAgainUsed;
    PauseScreenMainScreenUsed = source.PauseScreenMainScreenUsed;
    FirstDailyOpened = source.FirstDailyOpened;
    FirstDailyCompleted = source.FirstDailyCompleted;
    DailyChallengePopupShown = source.DailyChallengePopupShown;
    // The source's number replaces this one even when it is lower: 50 coins here and 20 there
    // leave 20.
    coinCount = source.coinCount;
    // Granting these twice would pay the start-up coins or the quest step again.
    isStartUpCapitalAccrued = isStartUpCapitalAccrued || source.isStartUpCapitalAccrued;
    // True here and false in the source stays true, where plain assignment would reset it.
    isDailyQuestSaveProgressUsed =
        isDailyQuestSaveProgressUsed || source.isDailyQuestSaveProgressUsed;
    isDailyQuestsEnabled = isDailyQuestsEnabled || source.isDailyQuestsEnabled;
}

}  // namespace hm
