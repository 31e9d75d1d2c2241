/*
 * Runs the save provider against fake native sides and checks which stored copy it picks, when
 * that copy reaches the progress and when a save may go out. Requests go from the provider to the
 * fake, and answers return through the static functions of SaveGameNativeExtensions on other
 * threads, so the tests must keep stepping frames to see them. The device is started without a
 * cloud folder, since the copies come from the fake's own list.
 */
#include "services/cloud_save/ios_play_save_provider.h"

#include <thread>

#include <gtest/gtest.h>

#include "services/cloud_save/cloud_devices.h"
#include "services/cloud_save/save_game_native_extensions.h"
#include "support/engine/real_time.h"

namespace hm {
namespace {

using namespace std::chrono_literals;

// The second platform's saved games as its native side would answer: every answer comes from a
// thread of its own, in native form.
class ThreadedNative : public INativeSavedGames {
public:
    // Owns its strings and bytes, while a SavedGameDataNative made from it just points into them.
    struct Stored {
        std::string deviceName, name;
        double date = 0;
        engine::Bytes bytes;
    };

    ~ThreadedNative() override { Join(); }
    // Clearing the list lets Join run twice, from the fixture and then from the destructor;
    // joining a finished thread again would throw. A thread still joinable when destroyed would
    // end the process.
    void Join() {
        for (std::thread& thread : _threads) thread.join();
        _threads.clear();
    }

    void Init() override {}
    void FetchSavedGames() override {
        // The thread gets its own copy, so a test may change `stored` while an answer is under
        // way.
        auto saves = stored;
        Later([saves] {
            std::vector<SavedGameDataNative> records;
            records.reserve(saves.size());
            // By reference on purpose: the records keep c_str() pointers into `saves`, and a loop
            // copy would be gone before the call below.
            for (const Stored& save : saves) {
                records.push_back({save.deviceName.c_str(), save.name.c_str(), save.date});
            }
            SaveGameNativeExtensions::fetchSavesCompleteCalled(
                records.data(), static_cast<std::uint32_t>(records.size()));
        });
    }
    void ResolveConflicts(std::vector<SavedGameData> records, engine::Bytes chosen) override {
        // The chosen bytes are decoded back to a level, so a test can compare a plain number.
        resolvedWith = GameSave::FromByteArray(chosen).LevelNumber();
        resolvedCount = records.size();
        Later([] { SaveGameNativeExtensions::resolveConflictCallbackCalled(true); });
    }
    void DeleteGame(std::string) override {}
    void SaveGame(engine::Bytes data, std::string name) override {
        saved.push_back(GameSave::FromByteArray(data).LevelNumber());
        Later([name] {
            // The record points at strings of this thread, so it is valid just for the length of
            // the call.
            std::string device = "phone";
            SavedGameDataNative record{device.c_str(), name.c_str(), 1};
            SaveGameNativeExtensions::saveCompleteCalled(&record);
        });
    }
    void LoadGame(const SavedGameDataNative* record) override {
        std::optional<engine::Bytes> bytes;
        // Matched by name and date, not by device, so stored saves of one name need different
        // dates; with two matches the later one in the list would win. The record is read before
        // the thread starts, and the thread carries the bytes alone.
        for (const Stored& save : stored)
            if (save.name == record->name && save.date == record->modificationDate)
                bytes = save.bytes;
        Later([bytes] {
            if (bytes) {
                SaveGameNativeExtensions::loadCompleteCalled(
                    bytes->data(), static_cast<std::int32_t>(bytes->size()));
            } else {
                // No match is answered as null with length 0.
                SaveGameNativeExtensions::loadCompleteCalled(nullptr, 0);
            }
        });
    }

    std::vector<Stored> stored;
    // Levels of the saves that reached the native side, in order; an empty list proves that a save
    // was held back.
    std::vector<int> saved;
    int resolvedWith = 0;
    std::size_t resolvedCount = 0;

private:
    void Later(std::function<void()> answer) { _threads.emplace_back(std::move(answer)); }
    std::vector<std::thread> _threads;
};

// The level decides between copies, and the coins tell apart copies of equal level.
engine::Bytes CopyAt(int level, int coins) {
    GameSave copy;
    copy.GameData->levelNumber = level;
    copy.GameData->coinCount = coins;
    return *engine::EncodeRecord(copy);
}

class IosPlaySaveProviderTest : public CloudDevicesTest {
protected:
    IosPlaySaveProviderTest() {
        // Start comes first, because EditProgress below steps frames and needs the runtime.
        Start(device, false);
        SaveGameNativeExtensions::UseNative(native);
        provider.Init("game.dat");
        EditProgress([](GameData& data) {
            data.levelNumber = 12;
            data.coinCount = 250;
        });
    }
    // Joined here, while the runtime still stands, so no answer arrives during teardown; `native`
    // is shared and its own destructor may run later.
    ~IosPlaySaveProviderTest() override { native->Join(); }

    // Answers come on other threads in real time: frames until the task has ended.
    template <typename T>
    T Until(engine::Task<T> task) {
        std::optional<T> result;
        scope->Start(Capture(std::move(task), &result));
        // Await gives up after 200 steps, which can pass before a thread has answered; this waits
        // by the real clock instead.
        engine::StepUntilInRealTime([&] { return result.has_value(); }, [this] { Step(); });
        if (!result) throw std::runtime_error("the task did not finish");
        return std::move(*result);
    }

    engine::TemporaryFolder device;
    std::shared_ptr<ThreadedNative> native = std::make_shared<ThreadedNative>();
    IosPlaySaveProvider provider;
};

TEST_F(IosPlaySaveProviderTest, ACopyAheadIsAppliedAtTheFetchAndNoSaveLandsBeforeIt) {
    // Just the first save should count: the others have another name, no device name or a negative
    // date. Their levels 90, 80 and 70 are all higher than 40, so a wrong pick would show in the
    // level.
    native->stored = {{"phone", "game.dat", 5, CopyAt(40, 90)},
                      {"phone", "other.dat", 6, CopyAt(90, 1)},
                      {"", "game.dat", 7, CopyAt(80, 1)},
                      {"tablet", "game.dat", -1, CopyAt(70, 1)}};
    EXPECT_TRUE(Until(provider.InitialLoadSavings()));
    EXPECT_TRUE(provider.IsRequiredFetch());
    // The copy at 40 is ahead of the device's 12, so a save now would overwrite it; it answers
    // false and nothing reaches the native side.
    EXPECT_FALSE(Until(provider.Save()));
    EXPECT_TRUE(native->saved.empty());

    EXPECT_TRUE(Until(provider.FetchSavings()));
    Settle();
    EXPECT_EQ(Progress().CurrentLevel(), 40);
    EXPECT_EQ(Progress().CoinCount(), 90);
    EXPECT_TRUE(Until(provider.Save()));
    EXPECT_EQ(native->saved, (std::vector<int>{40}));
}

TEST_F(IosPlaySaveProviderTest, TheWinnerOfAConflictIsKeptAndApplied) {
    // Level 50 beats 30, and the tablet and the watch tie at 50; coins 7 against 9 show which of
    // them was kept.
    native->stored = {{"phone", "game.dat", 1, CopyAt(30, 5)},
                      {"tablet", "game.dat", 2, CopyAt(50, 7)},
                      {"watch", "game.dat", 3, CopyAt(50, 9)}};
    EXPECT_TRUE(Until(provider.LoadSavings()));
    EXPECT_EQ(native->resolvedWith, 50);
    // All three records are handed over for resolving, the winner's among them.
    EXPECT_EQ(native->resolvedCount, 3u);
    ASSERT_TRUE(provider.Kept());
    EXPECT_EQ(provider.Kept()->GameData->coinCount, 7) << "the earlier of two equal levels";
    EXPECT_TRUE(Until(provider.FetchSavings()));
    Settle();
    EXPECT_EQ(Progress().CurrentLevel(), 50);
}

TEST_F(IosPlaySaveProviderTest, ACopyNotAheadOrUnreadableBlocksNothing) {
    // Three bytes that do not decode are kept as a fresh copy at level 1. The device at 12 is
    // ahead of it, so no fetch is required, FetchSavings answers false and the save of 12 goes
    // out.
    native->stored = {{"phone", "game.dat", 0, engine::Bytes{1, 2, 3}}};
    EXPECT_TRUE(Until(provider.LoadSavings()));
    EXPECT_FALSE(provider.IsRequiredFetch());
    ASSERT_TRUE(provider.Kept());
    EXPECT_EQ(provider.Kept()->LevelNumber(), 1);
    EXPECT_FALSE(Until(provider.FetchSavings()));
    EXPECT_TRUE(Until(provider.Save()));
    EXPECT_EQ(native->saved, (std::vector<int>{12}));
}

// A native half that keeps its answers until the test gives them.
class HeldNative : public INativeSavedGames {
public:
    void Init() override { ++inits; }
    void FetchSavedGames() override { ++fetches; }
    void ResolveConflicts(std::vector<SavedGameData>, engine::Bytes) override {}
    void DeleteGame(std::string) override {}
    void SaveGame(engine::Bytes, std::string) override {}
    void LoadGame(const SavedGameDataNative*) override {}
    int inits = 0, fetches = 0;
};

TEST_F(IosPlaySaveProviderTest, OneRequestOfAKindAtATime) {
    auto held = std::make_shared<HeldNative>();
    SaveGameNativeExtensions::UseNative(held);
    std::vector<std::string> answers;
    // `who` is captured by value because the listener outlives this call. An answer is noted as
    // the name plus the list's size, or "-none" without a list.
    auto listen = [&answers](std::string who) {
        return [&answers, who](std::optional<std::vector<SavedGameData>> list) {
            answers.push_back(who + (list ? std::to_string(list->size()) : "-none"));
        };
    };
    SaveGameNativeExtensions::NativeFetchSavedGames(listen("first"));
    SaveGameNativeExtensions::NativeFetchSavedGames(listen("second"));
    // The second request is refused at once, without a frame, and does not reach the native side;
    // the first stays pending.
    EXPECT_EQ(answers, (std::vector<std::string>{"second-none"}));
    EXPECT_EQ(held->fetches, 1);

    std::string name = "game.dat", device = "phone";
    SavedGameDataNative record{device.c_str(), name.c_str(), 2};
    // Joining at once keeps `record` and its strings alive for the whole call; the frame after it
    // brings the answer to the listener.
    std::thread([&record] {
        SaveGameNativeExtensions::fetchSavesCompleteCalled(&record, 1);
    }).join();
    Step();
    EXPECT_EQ(answers, (std::vector<std::string>{"second-none", "first1"}));

    SaveGameNativeExtensions::NativeInit(listen("init"), {});
    // The same rule holds for init: the first is still unanswered, so the second gets no list and
    // `inits` stays at 1.
    SaveGameNativeExtensions::NativeInit(listen("again"), {});
    EXPECT_EQ(held->inits, 1);
    EXPECT_EQ(answers.back(), "again-none");
}

}  // namespace
}  // namespace hm
