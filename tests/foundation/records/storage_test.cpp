/*
 * Exercises loading, editing and saving of records through Storage, its repositories and
 * SaveManager, using real files in the fixture's data folder. Small repositories defined here
 * cover what the game's own ones do not show: a counted load, an absolute path, a constructor that
 * throws and a load that fails once. A typical test gets a repository with Await, changes it
 * through an edit bridge, lets the queued write run with Step or Restart, and then checks the live
 * record or the file itself. That order matters, because a commit queues its save and does not
 * wait for the file.
 */
#include "foundation/records/storage.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/io/file_system.h"
#include "engine/io/record.h"
#include "foundation/records/app_data_repository.h"
#include "foundation/records/game_data_repository.h"
#include "records_fixture.h"

namespace hm {
namespace {

namespace fs = std::filesystem;

struct Note {
    std::string text;
    static constexpr std::string_view TypeName = "Note";
    static constexpr auto Fields = engine::Fields(engine::Field("text", &Note::text));
};

// Lives for the whole process and is raised by any test that loads a NoteRepository, so a test
// that counts loads has to zero it first.
int noteInits = 0;

// Counts its loads before handing over to the base, so a load that fails later would still be
// counted. Its path has a folder part that does not exist at first.
class NoteRepository : public BaseRepository<Note> {
public:
    NoteRepository() : BaseRepository("Notes/Note.dat") {}
    engine::Task<> Init() override {
        ++noteInits;
        co_await BaseRepository::Init();
    }
};

// Storage makes repositories without arguments, so the path reaches the constructor through this
// global. It must be set before the first request for AbsoluteNoteRepository.
std::string absoluteNotePath;

class AbsoluteNoteRepository : public BaseRepository<Note> {
public:
    AbsoluteNoteRepository() : BaseRepository(absoluteNotePath) {}
};

// Throws while being constructed, so no instance ever exists for Storage to hand out or load.
class UnmakeableRepository : public BaseRepository<Note> {
public:
    UnmakeableRepository() : BaseRepository("never.dat") {
        throw std::runtime_error("no instance");
    }
};

// How many further Init calls of FlakyRepository fail.
int flakyFailures = 1;

class FlakyRepository : public BaseRepository<Note> {
public:
    FlakyRepository() : BaseRepository("flaky.dat") {}
    engine::Task<> Init() override {
        co_await BaseRepository::Init();
        // The base load has already finished when this throws. With flakyFailures at 1, the first
        // call compares 1, leaves 0 and throws; the second compares 0, leaves -1 and succeeds.
        if (flakyFailures-- > 0) throw std::runtime_error("disk went away");
    }
};

// Binary mode keeps the bytes free of line end translation. The stream is a temporary, so the file
// is closed before the function returns. The parent folder has to exist already.
void WriteBytes(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A file that cannot be read gives an empty string, the same answer as a file without content.
std::string ReadBytes(const fs::path& path) {
    auto bytes = engine::ReadFile(path);
    return bytes ? std::string(engine::AsText(*bytes)) : std::string();
}

// Decodes the file directly, past any repository, so a test sees what was really written and not
// the live record. A missing file or an undecodable one throws, which fails the test with the
// error text.
GameData StoredProgress(const fs::path& path) {
    auto bytes = engine::ReadFile(path);
    if (!bytes) throw std::runtime_error(bytes.ErrorText());
    auto record = engine::DecodeRecord<GameData>(*bytes);
    if (!record) throw std::runtime_error(record.ErrorText());
    return *record;
}

class StorageTest : public RecordsTest {
protected:
    // ASSERT macros need a function returning void, so a missing repository is reported by
    // throwing. Tests call this again after Restart instead of keeping a reference from the
    // earlier run.
    GameDataRepository& Progress() {
        auto* repository = Await(Storage::GetRepository<GameDataRepository>());
        if (!repository) throw std::runtime_error("no progress repository");
        return *repository;
    }
};

TEST_F(StorageTest, FirstRunAnswersAFreshRecordAndWritesIt) {
    GameDataRepository& progress = Progress();
    EXPECT_EQ(progress.CurrentLevel(), 1);
    EXPECT_EQ(progress.CoinCount(), 0);
    EXPECT_FALSE(progress.LevelOrder().has_value());
    EXPECT_FALSE(progress.IsRestart());
    EXPECT_TRUE(progress.IsMusic() && progress.IsSound() && progress.IsVibro());
    // The fresh record is in memory already; its file is checked only once the queued write has
    // had a step to run.
    Step();
    EXPECT_EQ(StoredProgress(folder / "game.dat").levelNumber, 1);
    EXPECT_EQ(LogCount("warning"), 0);
}

TEST_F(StorageTest, RecordsReadBackAfterARestart) {
    {
        // The bridge commits when it goes out of scope, so the inner block must end before
        // Restart.
        auto edit = Progress().GetUpdateBridge();
        edit->levelNumber = 12;
        edit->coinCount = 250;
        edit->levelOrder = "levels_order_b";
        edit->isRestart = true;
        edit->isMusic = false;
        edit->LastLevelsOrder = "earlier";
    }
    Restart();
    GameDataRepository& progress = Progress();
    EXPECT_EQ(progress.CurrentLevel(), 12);
    EXPECT_EQ(progress.CoinCount(), 250);
    EXPECT_EQ(progress.LevelOrder(), "levels_order_b");
    EXPECT_TRUE(progress.IsRestart());
    EXPECT_FALSE(progress.IsMusic());
    EXPECT_EQ(progress.Data().LastLevelsOrder, "earlier");
}

TEST_F(StorageTest, ConcurrentRequestsMakeAndLoadOneInstance) {
    // Other tests load NoteRepository too, so the count starts from zero here.
    noteInits = 0;
    NoteRepository* first = nullptr;
    NoteRepository* second = nullptr;
    // The target pointer is a parameter and not a capture, so the coroutine keeps its own copy of
    // it.
    auto ask = [](NoteRepository** out) -> engine::Task<> {
        *out = co_await Storage::GetRepository<NoteRepository>();
    };
    scope->Start(ask(&first));
    scope->Start(ask(&second));
    // Both requests are started before any step, so the second arrives while the first is still
    // unanswered. The limit of 50 steps turns a request that never answers into a failed assertion
    // instead of a hang.
    for (int i = 0; i < 50 && !(first && second); ++i) Step();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(noteInits, 1);
    EXPECT_EQ(Await(Storage::GetRepository<NoteRepository>()), first);
    // The folder part of a relative path is made on first use.
    Step();
    EXPECT_TRUE(engine::Exists(folder / "Notes" / "Note.dat"));
}

TEST_F(StorageTest, AnAbsolutePathIsUsedUnchanged) {
    engine::TemporaryFolder elsewhere;
    // Set before the request below, since the constructor reads it. The folder Kept does not exist
    // yet and has to be made along with the file.
    absoluteNotePath = (elsewhere / "Kept" / "note.dat").string();
    auto* notes = Await(Storage::GetRepository<AbsoluteNoteRepository>());
    ASSERT_NE(notes, nullptr);
    Step();
    EXPECT_TRUE(engine::Exists(elsewhere / "Kept" / "note.dat"));
    EXPECT_FALSE(engine::Exists(folder / "Kept"));
}

TEST_F(StorageTest, DamagedFilesGiveAFreshRecordAndAreKeptAside) {
    GameData stored;
    stored.levelNumber = 30;
    auto whole = engine::EncodeRecord(stored);
    ASSERT_TRUE(whole);
    std::string wholeText(engine::AsText(*whole));
    // A sound record of the wrong type: the bytes decode well as AppData, but must not be taken
    // for GameData.
    auto foreign = engine::EncodeRecord(AppData{});
    ASSERT_TRUE(foreign);
    struct Case {
        std::string name;
        std::string bytes;
    };
    // The explicit length 23 keeps the zero byte in the garbage: 3 raw bytes and 20 characters of
    // text. Without it the string would end after two bytes.
    const Case cases[] = {
        {"truncated", wholeText.substr(0, wholeText.size() / 2)},
        {"foreign", std::string(engine::AsText(*foreign))},
        {"garbage", std::string("\x9f\xff\x00 not a record at all", 23)},
        {"empty", ""},
    };
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.name);
        Stop();
        // Also removes the copy kept aside by the previous case, so the name ending in -1 can be
        // expected again each time.
        fs::remove_all(folder.Path());
        fs::create_directories(folder.Path());
        WriteBytes(folder / "game.dat", damaged.bytes);
        // The count of one warning below is per case, so messages from earlier cases must go
        // first.
        ClearLog();
        Start();
        EXPECT_EQ(Progress().CurrentLevel(), 1);
        Step();
        EXPECT_EQ(LogCount("warning: [Storage] Load data error: "), 1);
        EXPECT_EQ(ReadBytes(folder / "game.dat.damaged-1"), damaged.bytes);
        EXPECT_EQ(StoredProgress(folder / "game.dat").levelNumber, 1);
    }
}

TEST_F(StorageTest, AFileThatCannotBeOpenedLogsItsPathAndIsKeptAside) {
    Stop();
    // Makes game.dat a folder with something in it, which can be found but not opened as a file.
    fs::create_directories(folder / "game.dat" / "inside");
    Start();
    EXPECT_EQ(Progress().CurrentLevel(), 1);
    Step();
    EXPECT_EQ(LogCount("error: " + (folder / "game.dat").string()), 1);
    // The obstacle is moved aside with its content, which frees the name for the fresh record
    // written below.
    EXPECT_TRUE(fs::is_directory(folder / "game.dat.damaged-1" / "inside"));
    EXPECT_EQ(StoredProgress(folder / "game.dat").levelNumber, 1);
}

TEST_F(StorageTest, ManyQuickSavesLandInTheOrderAsked) {
    Restart(4);
    GameDataRepository& progress = Progress();
    // Each pass ends the bridge's scope and so asks for one save, with coinCount running from 1 to
    // 300.
    for (int i = 1; i <= 300; ++i) {
        auto edit = progress.GetUpdateBridge();
        edit->coinCount = i;
    }
    // A read queued behind the saves sees the last of them.
    auto read = Await(SaveManager::Read<GameData>("game.dat"));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->coinCount, 300);
    // The bridge is a temporary that commits at the end of the statement, so this asks for 300
    // more saves, the last holding 600.
    for (int i = 301; i <= 600; ++i) progress.GetUpdateBridge()->coinCount = i;
    // Ending the application finishes the saves still queued.
    Restart();
    EXPECT_EQ(Progress().CoinCount(), 600);
}

// Opening a second bridge takes the right to commit away from the first. Disposing the first then
// neither raises Changed nor saves, although its edit of 10 coins stays in the live record.
TEST_F(StorageTest, OnlyTheNewestEditScopeCommits) {
    GameDataRepository& progress = Progress();
    int changes = 0;
    engine::Subscription counting = progress.Changed.Subscribe([&] { ++changes; });
    auto first = progress.GetUpdateBridge();
    first->coinCount = 10;
    auto second = progress.GetUpdateBridge();
    second->BonusHintCount = 2;
    first.Dispose();
    EXPECT_EQ(changes, 0);
    Step();
    // The file exists because the fresh record was saved, and it still has 0 coins while the live
    // record has 10.
    EXPECT_EQ(StoredProgress(folder / "game.dat").coinCount, 0);
    // The edits are the live record's at once, and the newer scope commits them all.
    EXPECT_EQ(progress.CoinCount(), 10);
    second.Dispose();
    // A repeated Dispose does nothing, so the change count stays at 1.
    second.Dispose();
    EXPECT_EQ(changes, 1);
    Step();
    GameData stored = StoredProgress(folder / "game.dat");
    EXPECT_EQ(stored.coinCount, 10);
    EXPECT_EQ(stored.BonusHintCount, 2);
}

TEST_F(StorageTest, ACommitCancelsTheOpenScope) {
    GameDataRepository& progress = Progress();
    int changes = 0;
    engine::Subscription counting = progress.Changed.Subscribe([&] { ++changes; });
    auto open = progress.GetUpdateBridge();
    open->coinCount = 5;
    GameData replaced = progress.Data();
    replaced.levelNumber = 3;
    // Apply commits a whole record at once and closes the bridge that was open. The later Dispose
    // therefore raises no second change.
    progress.Apply(replaced);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(open.IsOpen());
    open.Dispose();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(progress.CurrentLevel(), 3);
}

TEST_F(StorageTest, AFailedWriteIsLoggedAndTheWaitStillEnds) {
    // A folder with content occupies the target name, so no file can be written there. Save must
    // still complete, or the Await below would not return.
    fs::create_directories(folder / "blocked" / "inside");
    Note note{.text = "kept in memory"};
    Await(SaveManager::Save(note, "blocked"));
    EXPECT_EQ(LogCount("warning: [Storage] Save data error: "), 1);
    EXPECT_TRUE(fs::is_directory(folder / "blocked" / "inside"));
}

TEST_F(StorageTest, ARepositoryThatCannotBeMadeAnswersNull) {
    EXPECT_EQ(Await(Storage::GetRepository<UnmakeableRepository>()), nullptr);
    // The message is compared only up to the namespace, leaving the rest of the type's name open.
    EXPECT_EQ(LogCount("error: Unable to create repository instance hm::"), 1);
    // The slot was released: the next request is served.
    EXPECT_NE(Await(Storage::GetRepository<NoteRepository>()), nullptr);
}

TEST_F(StorageTest, AFailedLoadReachesTheCallerAndALaterRequestTriesAgain) {
    // Set here so that the result does not depend on an earlier use of the counter.
    flakyFailures = 1;
    // Turns the three outcomes into text: a loaded repository, a null answer or the message of the
    // exception. A failed load throws to the caller, unlike a failed construction, which answers
    // null.
    auto attempt = []() -> engine::Task<std::string> {
        try {
            auto* repository = co_await Storage::GetRepository<FlakyRepository>();
            co_return repository ? "loaded" : "null";
        } catch (const std::runtime_error& error) {
            co_return error.what();
        }
    };
    EXPECT_EQ(Await(attempt()), "disk went away");
    // The instance whose load failed is not kept, which is why the next request can load again.
    EXPECT_EQ(Storage::Find<FlakyRepository>(), nullptr);
    EXPECT_EQ(Await(attempt()), "loaded");
    EXPECT_NE(Storage::Find<FlakyRepository>(), nullptr);
}

TEST_F(StorageTest, AFreshDeviceRecordTakesTheProgressSwitchesBeforeItIsSaved) {
    {
        // Committed before the device record is first requested, because a fresh device record
        // copies its switches at that moment.
        auto edit = Progress().GetUpdateBridge();
        edit->isMusic = false;
        edit->IsVibrations = false;
    }
    auto* device = Await(Storage::GetRepository<AppDataRepository>());
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(device->IsFirstStart());
    EXPECT_FALSE(device->IsMusic());
    // Sound was left on in the progress record, so the switches are taken one by one and not
    // turned off together.
    EXPECT_TRUE(device->IsSound());
    EXPECT_FALSE(device->IsVibro());
    Step();
    auto stored = engine::DecodeRecord<AppData>(*engine::ReadFile(folder / "AppData.json"));
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->IsSound);
    EXPECT_FALSE(stored->IsMusic);
}

TEST_F(StorageTest, AFreshDeviceRecordLoadsTheProgressRecordWhenNobodyHasYet) {
    auto* device = Await(Storage::GetRepository<AppDataRepository>());
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(device->IsMusic() && device->IsSound() && device->IsVibro());
    // Loading the device record brought in the progress record by itself, as nothing in this test
    // asked for it.
    EXPECT_NE(Storage::Find<GameDataRepository>(), nullptr);
}

TEST_F(StorageTest, AStoredDeviceRecordKeepsItsSwitches) {
    {
        auto* device = Await(Storage::GetRepository<AppDataRepository>());
        auto edit = device->GetUpdateBridge();
        edit->IsSound = false;
        // Differs from the fresh value of true, so a stored record can be told from a newly made
        // one after the restart.
        edit->isFirstStart = false;
    }
    Restart();
    auto* device = Await(Storage::GetRepository<AppDataRepository>());
    EXPECT_FALSE(device->IsSound());
    EXPECT_TRUE(device->IsMusic());
    EXPECT_FALSE(device->IsFirstStart());
    // Anything but a device record in its file counts as unreadable.
    Stop();
    // Well-formed data of another type, written while the runtime is stopped so that the next
    // start finds it.
    auto progress = engine::EncodeRecord(GameData{});
    WriteBytes(folder / "AppData.json", engine::AsText(*progress));
    Start();
    device = Await(Storage::GetRepository<AppDataRepository>());
    EXPECT_TRUE(device->IsFirstStart());
    EXPECT_EQ(LogCount("warning: [Storage] Load data error: "), 1);
}

// The cloud record replaces progress outright, even where it is lower: 250 coins become 90 and
// FirstHintUsed goes back to false. The start-up capital flag stays true although the cloud never
// set it, so the grant is not given twice. Music, level order and restart remain the device's own.
TEST(GameDataTest, FetchFromTakesProgressAndKeepsOnceOnlyGrantsAndDeviceChoices) {
    GameData device;
    device.levelNumber = 12;
    device.coinCount = 250;
    device.FirstHintUsed = true;
    device.isStartUpCapitalAccrued = true;
    device.isMusic = false;
    device.levelOrder = "order_a";
    device.isRestart = true;
    GameData cloud;
    cloud.levelNumber = 40;
    cloud.coinCount = 90;
    cloud.BonusHintCount = 3;
    cloud.BonusFreezeCount = 1;
    cloud.CountClickedPoints = 77;
    cloud.isDailyQuestsEnabled = true;
    cloud.levelOrder = "order_b";
    device.FetchFrom(cloud);
    EXPECT_EQ(device.levelNumber, 40);
    EXPECT_EQ(device.coinCount, 90);
    EXPECT_EQ(device.BonusHintCount, 3);
    EXPECT_EQ(device.BonusFreezeCount, 1);
    EXPECT_EQ(device.CountClickedPoints, 77);
    EXPECT_FALSE(device.FirstHintUsed);
    EXPECT_TRUE(device.isStartUpCapitalAccrued);
    EXPECT_TRUE(device.isDailyQuestsEnabled);
    EXPECT_FALSE(device.isMusic);
    EXPECT_EQ(device.levelOrder, "order_a");
    EXPECT_TRUE(device.isRestart);
}

}  // namespace
}  // namespace hm
