/*
 * Exercises saving and reading back records, JSON, plain text and pictures in a folder made under
 * the persistent path. Await runs each task to its end before the next line, so a read sees the
 * file written just before it. A file that is missing or of the wrong kind gives an empty result
 * for records and textures, but an exception for JSON.
 */
#include "foundation/util/file_manager.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "foundation/records/game_data.h"
#include "foundation/records/records_fixture.h"

namespace hm {
namespace {

using FileManagerTest = RecordsTest;

struct Quest {
    std::string name = "good_day";
    int reward = 0;
    static constexpr auto Fields = engine::Fields(engine::Field("name", &Quest::name),
                                                  engine::Field("reward", &Quest::reward));
};

TEST_F(FileManagerTest, RecordsJsonAndTextRoundTrip) {
    auto folder = PersistentPathCombiner::CombineAndCheckPath({"Kept", "Files"});
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_FALSE(FileManager::Read<GameData>(folder / "missing.dat"));

    GameData progress;
    progress.coinCount = 90;
    Await(FileManager::SaveAsync(folder / "game.dat", progress));
    auto read = Await(FileManager::ReadAsync<GameData>(folder / "game.dat"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->coinCount, 90);
    // A record of another type reads as none.
    ASSERT_TRUE(FileManager::SaveText(folder / "note.dat", "plain text"));
    EXPECT_FALSE(FileManager::Read<GameData>(folder / "note.dat"));

    // The default reward is 0, so the 25 read back can only have come from the file.
    Await(FileManager::SaveJson(folder / "quest.json", Quest{.reward = 25}));
    EXPECT_EQ(Await(FileManager::ReadJson<Quest>(folder / "quest.json")).reward, 25);

    EXPECT_EQ(Await(FileManager::LoadTexture(folder / "missing.png")), nullptr);
    EXPECT_EQ(Await(FileManager::LoadTexture(folder / "note.dat")), nullptr) << "no picture";
}

TEST_F(FileManagerTest, AFailedJsonReadReachesTheCaller) {
    // The path is taken by value, so the coroutine's frame keeps its own copy while it is
    // suspended.
    auto attempt = [](std::filesystem::path path) -> engine::Task<std::string> {
        try {
            co_await FileManager::ReadJson<Quest>(path);
            co_return "read";
        } catch (const std::runtime_error&) {
            co_return "failed";
        }
    };
    EXPECT_EQ(Await(attempt(folder / "absent.json")), "failed");
    // This is well-formed JSON; the read fails because reward is an int field and the text gives
    // it a string.
    Await(FileManager::SaveTextAsync(folder / "bad.json", "{\"reward\": \"many\"}"));
    EXPECT_EQ(Await(attempt(folder / "bad.json")), "failed");
}

}  // namespace
}  // namespace hm
