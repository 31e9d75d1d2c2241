#include "services/cloud_save/play_service_manager.h"

#include <fstream>

#include "cloud_devices.h"
#include "engine/io/file_system.h"
#include "engine/io/record.h"
#include "foundation/lifecycle/main_thread_helper.h"

namespace hm {
namespace {

class PlayServiceManagerTest : public CloudDevicesTest {
protected:
    // Device A reaches level 40 and saves it to the cloud.
    void PlayFirstDeviceTo40() {
        Start(deviceA);
        EditProgress([](GameData& data) {
            data.levelNumber = 40;
            data.coinCount = 90;
            data.BonusHintCount = 3;
            data.BonusFreezeCount = 1;
        });
        daily->progress.Days = {{{2026, 6, 1}, 3}, {{2026, 6, 2}, 1}};
        daily->progress.Bonuses = {{{2026, 5}, 9}};
        ASSERT_TRUE(StartChecked());
        PlayServiceManager::Save();
        Settle();
        auto copy = CloudCopy();
        ASSERT_TRUE(copy);
        ASSERT_EQ(copy->LevelNumber(), 40);
    }

    // Device B starts fresh at level 2 with a little progress of its own.
    void StartSecondDeviceAt2() {
        Start(deviceB);
        EditProgress([](GameData& data) {
            data.levelNumber = 2;
            data.coinCount = 250;
            data.isSounds = false;
        });
        daily->progress.Days = {{{2026, 6, 2}, 2}, {{2026, 6, 9}, 3}};
    }

    // Device B has started after A's 40 and fetched it.
    void SecondDeviceCaughtUpWithTheFirst() {
        PlayFirstDeviceTo40();
        StartSecondDeviceAt2();
        ASSERT_TRUE(StartChecked());
        ASSERT_EQ(LevelAfterFetch(), 40);
    }

    // Another device writes its own save of `level` to the cloud.
    void AnotherDeviceWrites(int level) {
        engine::TemporaryFolder otherDevice;
        DesktopGameServices other(cloud.Path(), otherDevice.Path());
        ASSERT_TRUE(Await(other.Authenticate()).success);
        auto opened = Await(other.SavedGames()->Open(PlayServiceManager::SavedGameName, {}));
        GameSave theirs;
        theirs.GameData->levelNumber = level;
        Await(other.SavedGames()->Commit(*opened.metadata, {}, *engine::EncodeRecord(theirs)));
    }

    // Saves, and answers how often the save was declined for `reason`.
    int SaveDeclines(const std::string& reason) {
        ClearLog();
        PlayServiceManager::Save();
        Settle();
        return LogCount("[PlayService] " + reason + ". Decline");
    }

    // Fetches the cloud's copy, and answers the level the device is on after it.
    int LevelAfterFetch() {
        PlayServiceManager::FetchSavings();
        Settle();
        return Progress().CurrentLevel();
    }

    engine::TemporaryFolder deviceA, deviceB;
};

TEST_F(PlayServiceManagerTest, ProgressMovesToASecondDeviceAndMergesItsDailyProgress) {
    PlayFirstDeviceTo40();
    StartSecondDeviceAt2();
    ASSERT_TRUE(StartChecked());

    // The copy ahead waits for its fetch, and no save of level 2 may land on it meanwhile.
    EXPECT_EQ(SaveDeclines("Savings are not fetched yet"), 1);
    EXPECT_EQ(CloudCopy()->LevelNumber(), 40);

    int fetched = 0;
    auto listening = PlayServiceManager::DataFetched().Subscribe([&] { ++fetched; });
    PlayServiceManager::FetchSavings();
    Settle();
    EXPECT_EQ(fetched, 1);
    const GameData& data = Progress().Data();
    EXPECT_EQ(data.levelNumber, 40);
    EXPECT_EQ(data.coinCount, 90);
    EXPECT_EQ(data.BonusHintCount, 3);
    EXPECT_EQ(data.BonusFreezeCount, 1);
    EXPECT_FALSE(data.isSounds) << "the device's switches stay the device's";
    // Days played on either device survive; a day played on both keeps the larger count.
    DailyProgress merged{.Days = {{{2026, 6, 1}, 3}, {{2026, 6, 2}, 2}, {{2026, 6, 9}, 3}},
                         .Bonuses = {{{2026, 5}, 9}}};
    EXPECT_EQ(daily->progress, merged);

    // The merged progress reaches the file, and the next win is written to the cloud.
    Stop();
    Start(deviceB);
    EXPECT_EQ(Progress().CurrentLevel(), 40);
    ASSERT_TRUE(StartChecked());
    EditProgress([](GameData& data) { data.levelNumber = 41; });
    PlayServiceManager::Save();
    Settle();
    EXPECT_EQ(CloudCopy()->LevelNumber(), 41);
}

TEST_F(PlayServiceManagerTest, ASaveBeforeTheCloudCopyHasBeenReadIsDeclinedAndReadsIt) {
    PlayFirstDeviceTo40();
    StartSecondDeviceAt2();
    PlayServiceManager::SetHasAcceptSaveProgress(true);
    ASSERT_TRUE(Await(PlayServiceManager::GameService_Check()));
    // The read of the bytes has been asked for, not answered: a level-2 save now would wipe 40.
    EXPECT_EQ(SaveDeclines("Savings are not read yet"), 1);
    EXPECT_EQ(CloudCopy()->LevelNumber(), 40);
    EXPECT_EQ(LevelAfterFetch(), 40);
}

TEST_F(PlayServiceManagerTest, AFailedReadDeclinesSavesUntilANewReadSucceeds) {
    SecondDeviceCaughtUpWithTheFirst();

    // The cloud folder goes away: the resume's read fails, and saves wait for a good one.
    std::filesystem::rename(cloud.Path(), cloud.Path().string() + "-away");
    Await(PlayServiceManager::SaveProvider().LoadSavings());
    Settle();
    EXPECT_EQ(SaveDeclines("Savings are not read yet"), 1);
    EXPECT_EQ(LogCount("[PlayService] LoadSavings"), 1) << "the declined save asks for a read";

    std::filesystem::rename(cloud.Path().string() + "-away", cloud.Path());
    EditProgress([](GameData& data) { data.levelNumber = 42; });
    PlayServiceManager::Save();  // Declined again, and reads the cloud back.
    Settle();
    PlayServiceManager::Save();
    Settle();
    EXPECT_EQ(CloudCopy()->LevelNumber(), 42);
}

TEST_F(PlayServiceManagerTest, ASnapshotThatCannotBeMadeLeavesTheCloudCopyAlone) {
    PlayFirstDeviceTo40();
    daily->unreadable = true;
    EditProgress([](GameData& data) { data.levelNumber = 41; });
    ClearLog();
    PlayServiceManager::Save();
    Settle();
    EXPECT_EQ(LogCount("[PlayService] Nothing to save. Decline"), 1);
    auto copy = CloudCopy();
    ASSERT_TRUE(copy) << "the cloud copy was replaced with nothing";
    EXPECT_EQ(copy->LevelNumber(), 40);
}

TEST_F(PlayServiceManagerTest, ASaveAfterAnotherDeviceWroteReadsTheirCopyFirst) {
    SecondDeviceCaughtUpWithTheFirst();

    // Meanwhile the first device plays on to 50 and writes it.
    ASSERT_NO_FATAL_FAILURE(AnotherDeviceWrites(50));

    EditProgress([](GameData& data) { data.levelNumber = 41; });
    EXPECT_EQ(SaveDeclines("Savings changed since they were read"), 1);
    EXPECT_EQ(CloudCopy()->LevelNumber(), 50);
    EXPECT_EQ(LevelAfterFetch(), 50);
}

TEST_F(PlayServiceManagerTest, ResumingReadsTheCloudCopyAgain) {
    PlayFirstDeviceTo40();
    StartSecondDeviceAt2();
    PlayServiceManager::Init();
    ThreadHelper::Instance();
    ASSERT_TRUE(StartChecked());
    PlayServiceManager::FetchSavings();
    Settle();
    ASSERT_NO_FATAL_FAILURE(AnotherDeviceWrites(50));

    ClearLog();
    host.Inject(engine::PauseEvent{true});
    Step();
    EXPECT_EQ(LogCount("[PlayService] LoadSavings"), 0) << "a pause reads nothing";
    host.Inject(engine::PauseEvent{false});
    Settle();
    EXPECT_EQ(LogCount("[PlayService] LoadSavings"), 1);
    EXPECT_EQ(LogCount("[PlayService] Set isRequiredFetch = true"), 1);
    EXPECT_EQ(LevelAfterFetch(), 50);
}

TEST_F(PlayServiceManagerTest, DamagedCloudBytesHarmNothingOnTheDevice) {
    Start(deviceA);
    EditProgress([](GameData& data) {
        data.levelNumber = 7;
        data.coinCount = 50;
    });
    std::ofstream(cloud / PlayServiceManager::SavedGameName, std::ios::binary)
        << "\xa1\x64type\xff not a saved game";

    ASSERT_TRUE(StartChecked());
    PlayServiceManager::FetchSavings();
    Settle();
    EXPECT_GE(LogCount("error: [PlayService]"), 1);
    EXPECT_EQ(LogCount("[PlayService] Fetch not required"), 1);
    EXPECT_EQ(Progress().CurrentLevel(), 7);
    EXPECT_EQ(Progress().CoinCount(), 50);

    // The damaged copy counts as level 1; the device's save replaces it.
    PlayServiceManager::Save();
    Settle();
    EXPECT_EQ(CloudCopy()->LevelNumber(), 7);
    Stop();
    auto stored = engine::ReadFile(deviceA / "game.dat");
    ASSERT_TRUE(stored);
    EXPECT_EQ(engine::DecodeRecord<GameData>(*stored)->coinCount, 50);
}

TEST_F(PlayServiceManagerTest, AConflictKeepsTheVersionWithTheHigherLevel) {
    struct Case {
        int cloudLevel, deviceLevel;
        int expectedCoins;  // Tells the versions apart when the levels tie.
    };
    for (Case c : {Case{30, 12, 300}, Case{12, 30, 120}, Case{30, 30, 120}}) {
        SCOPED_TRACE(testing::Message() << c.cloudLevel << " against " << c.deviceLevel);
        engine::TemporaryFolder device, other;
        Start(device);
        EditProgress([&](GameData& data) {
            data.levelNumber = c.deviceLevel;
            data.coinCount = 120;
        });
        ASSERT_TRUE(StartChecked());
        // This device opens; another one commits; this device's commit then cannot land.
        ISavedGamesClient& mine = *services->SavedGames();
        auto opened = Await(mine.Open(PlayServiceManager::SavedGameName, {}));
        DesktopGameServices otherServices(cloud.Path(), other.Path());
        ASSERT_TRUE(Await(otherServices.Authenticate()).success);
        GameSave ahead;
        ahead.GameData->levelNumber = c.cloudLevel;
        ahead.GameData->coinCount = 300;
        auto theirs =
            Await(otherServices.SavedGames()->Open(PlayServiceManager::SavedGameName, {}));
        Await(
            otherServices.SavedGames()->Commit(*theirs.metadata, {}, *engine::EncodeRecord(ahead)));
        Await(mine.Commit(*opened.metadata, {}, Await(GameSave::ToByteArray())));

        ClearLog();
        ASSERT_TRUE(Await(PlayServiceManager::LoadSavings()));
        Settle();
        EXPECT_EQ(LogCount("[PlayService] Resolve conflicts"), 1);
        EXPECT_EQ(CloudCopy()->GameData->coinCount, c.expectedCoins);
        Stop();
    }
}

TEST_F(PlayServiceManagerTest, APlayerWhoNeverOptedInIsNeverLoggedIn) {
    Start(deviceA);
    EXPECT_FALSE(Await(PlayServiceManager::GameService_Check()));
    int fetched = 0;
    auto listening = PlayServiceManager::DataFetched().Subscribe([&] { ++fetched; });
    PlayServiceManager::FetchSavings();
    PlayServiceManager::Save();
    Settle();
    EXPECT_EQ(fetched, 0);
    EXPECT_EQ(LogCount("FetchSavings IsLogged: False"), 1);
    EXPECT_EQ(LogCount("Connect to Play Service"), 0);
    EXPECT_FALSE(CloudCopy());
}

TEST_F(PlayServiceManagerTest, AFailedLoginAtStartClearsTheOptIn) {
    Start(deviceA, /*withCloud=*/false);
    EXPECT_FALSE(StartChecked());
    EXPECT_FALSE(PlayServiceManager::HasAcceptSaveProgress());
    EXPECT_EQ(LogCount("[PlayService] HasAcceptSaveProgress: False"), 1);
    EXPECT_EQ(LogCount("[PlayService] Connect to Play Service: False"), 1);
    EXPECT_FALSE(PlayServiceManager::GameServiceAviable());
}

// Game services that sign the player in but have no saved games.
class NoSavedGames : public IGameServices {
public:
    void Activate() override {}
    bool IsAuthenticated() const override { return true; }
    engine::Task<SignInResult> Authenticate() override { co_return SignInResult{.success = true}; }
    ISavedGamesClient* SavedGames() override { return nullptr; }
    bool IsServiceAppInstalled() override { return true; }
};

TEST_F(PlayServiceManagerTest, WithoutSavedGamesLoadAndSaveAnswerFalse) {
    Start(deviceA);
    PlayServiceManager::UsePlatform(std::make_shared<NoSavedGames>());
    ASSERT_TRUE(Await(PlayServiceManager::Login()));
    EXPECT_FALSE(Await(PlayServiceManager::LoadSavings()));
    EXPECT_FALSE(Await(PlayServiceManager::SaveProvider().Save()));
    EXPECT_FALSE(Await(PlayServiceManager::SaveProvider().FetchSavings()));
}

}  // namespace
}  // namespace hm
