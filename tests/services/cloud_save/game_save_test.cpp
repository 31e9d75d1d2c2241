/*
 * Checks how a cloud copy is made from a device's progress, read back from bytes or JSON, and
 * merged into a device that has progress of its own. Each test starts a device first, because
 * progress and the daily store exist from Start on, then sets both sides and runs the GameSave
 * tasks through Await, which steps frames until they end. The levels and counts differ between
 * device and copy, so an expected number shows which side it came from.
 */
#include "services/cloud_save/game_save.h"

#include "cloud_devices.h"
#include "engine/io/record.h"

namespace hm {
namespace {

class GameSaveTest : public CloudDevicesTest {
protected:
    engine::TemporaryFolder device;
};

TEST_F(GameSaveTest, UnreadableBytesGiveAFreshCopyAtLevelOne) {
    Start(device);
    EXPECT_EQ(GameSave::FromByteArray(std::nullopt).LevelNumber(), 1);
    EXPECT_EQ(GameSave::FromByteArray(engine::Bytes{}).LevelNumber(), 1);
    // Absent and empty bytes count as no copy yet, so they give level 1 without an error in the
    // log.
    EXPECT_EQ(LogCount("error"), 0);

    engine::Bytes noise = {0x9f, 0x13, 0x77, 0x00, 0xfe, 0x42};
    EXPECT_EQ(GameSave::FromByteArray(noise).LevelNumber(), 1);
    // Another record's bytes are not a copy either.
    EXPECT_EQ(
        GameSave::FromByteArray(*engine::EncodeRecord(GameData{.levelNumber = 9})).LevelNumber(),
        1);
    // One error for the noise and one for the GameData record; the log was not cleared in between,
    // so the count covers both.
    EXPECT_EQ(LogCount("error: [PlayService]"), 2);

    GameSave empty;
    empty.GameData.reset();
    // A copy without game data answers 0, below the 1 of a fresh copy, so the two can be told
    // apart.
    EXPECT_EQ(empty.LevelNumber(), 0);
}

TEST_F(GameSaveTest, TheSnapshotCarriesProgressAndDailyMapsButNotDeviceChoices) {
    Start(device);
    EditProgress([](GameData& data) {
        data.levelNumber = 12;
        data.coinCount = 250;
        data.FirstHintUsed = true;
        data.isStartUpCapitalAccrued = true;
        data.isSounds = false;
        data.levelOrder = "order_b";
        data.isRestart = true;
    });
    daily->progress = {.Days = {{{2026, 6, 14}, 3}}, .Bonuses = {{{2026, 5}, 11}}};

    GameSave copy = GameSave::FromByteArray(Await(GameSave::ToByteArray()));
    ASSERT_TRUE(copy.GameData);
    EXPECT_EQ(copy.LevelNumber(), 12);
    EXPECT_EQ(copy.GameData->coinCount, 250);
    EXPECT_TRUE(copy.GameData->FirstHintUsed);
    EXPECT_TRUE(copy.GameData->isStartUpCapitalAccrued);
    // The device has sound off, yet the copy reads true: the switch was left out of the snapshot,
    // not carried over.
    EXPECT_TRUE(copy.GameData->isSounds);
    EXPECT_FALSE(copy.GameData->levelOrder);
    EXPECT_FALSE(copy.GameData->isRestart);
    EXPECT_EQ(copy.DailyData.Days, daily->progress.Days);
    ASSERT_EQ(copy.DailyData.BonusLevels.size(), 1u);
    EXPECT_EQ(copy.DailyData.BonusLevels.begin()->second.MaxFoundDifferences, 11);

    auto json = GameSave::FromJson(Await(GameSave::ToJson()));
    ASSERT_TRUE(json);
    EXPECT_EQ(json->LevelNumber(), 12);
    // A member that the copy does not know makes the whole JSON text unreadable.
    EXPECT_FALSE(GameSave::FromJson(R"({"GameData": {}, "Surprise": 1})"));
}

TEST_F(GameSaveTest, FetchFromMergesProgressAndKeepsTheLargerDailyValues) {
    Start(device);
    EditProgress([](GameData& data) {
        data.levelNumber = 12;
        data.coinCount = 250;
        data.FirstHintUsed = true;
        data.isStartUpCapitalAccrued = true;
        data.IsVibrations = false;
    });
    // Each merge case occurs once: on June 1 the device's 3 beats 2, on June 2 the copy's 3 beats
    // 1, June 3 is in the copy alone, April keeps 12 over 9, and May comes from the copy.
    daily->progress = {.Days = {{{2026, 6, 1}, 3}, {{2026, 6, 2}, 1}},
                       .Bonuses = {{{2026, 4}, 12}}};

    GameSave cloudCopy;
    cloudCopy.GameData->levelNumber = 40;
    cloudCopy.GameData->coinCount = 90;
    cloudCopy.GameData->BonusHintCount = 3;
    cloudCopy.GameData->BonusFreezeCount = 1;
    cloudCopy.GameData->isDailyQuestsEnabled = true;
    cloudCopy.DailyData.Days = {{{2026, 6, 1}, 2}, {{2026, 6, 2}, 3}, {{2026, 6, 3}, 1}};
    cloudCopy.DailyData.BonusLevels = {{{2026, 4}, {9}}, {{2026, 5}, {4}}};

    int changed = 0;
    // Subscribed after the edit above, so the count holds what the merge raises and not the setup.
    auto listening = Progress().Changed.Subscribe([&] { ++changed; });
    Await(GameSave::FetchFrom(cloudCopy));

    const GameData& data = Progress().Data();
    EXPECT_EQ(data.levelNumber, 40);
    // Coins follow the copy even downwards, 250 to 90; keeping the larger value is the rule for
    // the daily maps.
    EXPECT_EQ(data.coinCount, 90);
    EXPECT_EQ(data.BonusHintCount, 3);
    EXPECT_EQ(data.BonusFreezeCount, 1);
    EXPECT_FALSE(data.FirstHintUsed) << "first-use flags follow the copy";
    EXPECT_TRUE(data.isStartUpCapitalAccrued) << "a grant made once stays made";
    EXPECT_TRUE(data.isDailyQuestsEnabled);
    EXPECT_FALSE(data.IsVibrations);
    EXPECT_EQ(changed, 1);
    DailyProgress expected{.Days = {{{2026, 6, 1}, 3}, {{2026, 6, 2}, 3}, {{2026, 6, 3}, 1}},
                           .Bonuses = {{{2026, 4}, 12}, {{2026, 5}, 4}}};
    EXPECT_EQ(daily->progress, expected);
    EXPECT_EQ(daily->replaced, 1) << "the daily save file is written once";
}

}  // namespace
}  // namespace hm
