/*
 * Exercises the file helpers on real folders, each test in a TemporaryFolder of its own. The
 * central promise is that an atomic write leaves either the old contents or the new ones and no
 * temporary beside them, so failures are provoked both while the data is written and at the final
 * rename. The rest covers reading with a size limit, listing, emptying, free space and moving
 * damaged files aside.
 */
#include "engine/io/file_system.h"

#include <csignal>
#include <fstream>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "engine/io/temporary_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A failed read is reported here and yields an empty text, so the caller's comparison goes on
// without touching a missing value.
std::string ReadText(const fs::path& path) {
    auto bytes = ReadFile(path);
    EXPECT_TRUE(bytes.Ok()) << bytes.ErrorText();
    return bytes.Ok() ? std::string(AsText(*bytes)) : std::string();
}

// Lowers the largest file this process may write, as a full disk would, for one scope.
class FileSizeLimit {
public:
    // The limit holds for the whole process, so any other file written during the scope is bound
    // by it too.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &_saved);
        // A write past the limit raises SIGXFSZ, which ends the process by default. Ignored, it
        // lets the write return an error instead, so this must come before the limit is lowered.
        _handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = _saved;
        // Only the soft limit changes: a process without privileges may raise it again up to the
        // hard limit, but could not restore a lowered hard limit.
        lowered.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &_saved);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _saved{};
    void (*_handler)(int);
};

TEST(FileSystemTest, AtomicWriteReplacesAndLeavesNoTemporary) {
    TemporaryFolder folder;
    fs::path file = folder / "game.dat";
    ASSERT_TRUE(WriteFileAtomically(file, "first").Ok());
    ASSERT_TRUE(WriteFileAtomically(file, "second, longer").Ok());
    EXPECT_EQ(ReadText(file), "second, longer");
    EXPECT_EQ(*ListFiles(folder.Path()), std::vector<std::string>{"game.dat"});
}

TEST(FileSystemTest, LeftoverTemporariesGoAndNothingElseDoes) {
    TemporaryFolder folder;
    ASSERT_TRUE(CreateFolders(folder / "DailyChallenge").Ok());
    const std::vector<std::string> left{"game.dat.tmp-0a1b2c3d",
                                        "DailyChallenge/Save.dat.tmp-ffffffff",
                                        "Analytics.jsonl.tmp-12345678"};
    // A temporary ends in ".tmp-" and exactly eight hex digits. These miss by one digit too few,
    // one too many, letters beyond f, another suffix, and a stray character after eight zeros.
    const std::vector<std::string> kept{
        "game.dat",           "notes.tmp-1234567",  "notes.tmp-123456789",
        "level.tmp-zzzzzzzz", "game.dat.damaged-1", ".tmp-00000000x"};
    for (const auto& name : left) std::ofstream(folder / name) << "half";
    for (const auto& name : kept) std::ofstream(folder / name) << "whole";

    // The count of three includes the file in DailyChallenge, so subfolders are searched as well.
    EXPECT_EQ(RemoveLeftoverTemporaries(folder.Path()), 3);
    for (const auto& name : left) EXPECT_FALSE(Exists(folder / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(Exists(folder / name)) << name;
    EXPECT_EQ(RemoveLeftoverTemporaries(folder / "missing"), 0);
}

TEST(FileSystemTest, FailedWriteKeepsTheOldFileWhole) {
    TemporaryFolder folder;
    fs::path file = folder / "game.dat";
    ASSERT_TRUE(WriteFileAtomically(file, "old record").Ok());
    {
        // Sixteen bytes is far below the 4096 to be written, so the write fails partway through
        // its data.
        FileSizeLimit full(16);
        Status written = WriteFileAtomically(file, std::string(4096, 'x'));
        ASSERT_FALSE(written.Ok());
        EXPECT_NE(written.ErrorText().find("game.dat"), std::string::npos) << written.ErrorText();
    }
    EXPECT_EQ(ReadText(file), "old record");
    EXPECT_EQ(*ListFiles(folder.Path()), std::vector<std::string>{"game.dat"});

    // Renaming over a folder fails after the data was written: the temporary must go too.
    fs::create_directory(folder / "taken");
    EXPECT_FALSE(WriteFileAtomically(folder / "taken", "x").Ok());
    // The folder "taken" is still there, but ListFiles names files only.
    EXPECT_EQ(*ListFiles(folder.Path()), std::vector<std::string>{"game.dat"});
    EXPECT_FALSE(WriteFileAtomically(folder / "missing" / "game.dat", "x").Ok());
}

TEST(FileSystemTest, ReadRefusesMissingFoldersAndOversizedFiles) {
    TemporaryFolder folder;
    EXPECT_FALSE(ReadFile(folder / "none").Ok());
    EXPECT_FALSE(ReadFile(folder.Path()).Ok());
    ASSERT_TRUE(WriteFileAtomically(folder / "big", std::string(100, 'x')).Ok());
    // The limit is inclusive: 100 bytes are refused at 99 and read at 100.
    EXPECT_FALSE(ReadFile(folder / "big", 99).Ok());
    EXPECT_EQ(ReadFile(folder / "big", 100)->size(), 100u);
}

TEST(FileSystemTest, FoldersAreCreatedListedAndEmptied) {
    TemporaryFolder folder;
    fs::path cache = folder / "DailyLevels";
    ASSERT_TRUE(CreateFolders(cache / "deep" / "er").Ok());
    ASSERT_TRUE(CreateFolders(cache).Ok());
    // Written in reverse order, so the listing below shows that names come back sorted.
    ASSERT_TRUE(WriteFileAtomically(cache / "b.corvane3d", "b").Ok());
    ASSERT_TRUE(WriteFileAtomically(cache / "a.corvane3d", "a").Ok());
    EXPECT_EQ(*ListFiles(cache), (std::vector<std::string>{"a.corvane3d", "b.corvane3d"}));
    EXPECT_FALSE(ListFiles(folder / "none").Ok());

    // The nested "deep/er" goes too, while the folder itself stays.
    ASSERT_TRUE(DeleteFolderContents(cache).Ok());
    EXPECT_TRUE(fs::is_directory(cache));
    EXPECT_TRUE(fs::is_empty(cache));
    // A folder that is not there stays not there.
    ASSERT_TRUE(DeleteFolderContents(folder / "BonusLevels").Ok());
    EXPECT_FALSE(Exists(folder / "BonusLevels"));
}

TEST(FileSystemTest, FreeSpaceGivesAFigureOrNone) {
    TemporaryFolder folder;
    auto space = FreeSpace(folder.Path());
    ASSERT_TRUE(space.has_value());
    EXPECT_GT(*space, 0u);
    EXPECT_FALSE(FreeSpace(folder / "missing").has_value());
}

TEST(FileSystemTest, MoveAsideNeverOverwritesAnEarlierCopy) {
    TemporaryFolder folder;
    fs::path file = folder / "game.dat";
    ASSERT_TRUE(WriteFileAtomically(file, "first damage").Ok());
    auto first = MoveAside(file);
    ASSERT_TRUE(first.Ok()) << first.ErrorText();
    // The first move took the file away, so this creates a new one under the old name, and its
    // copy must take the next number.
    ASSERT_TRUE(WriteFileAtomically(file, "second damage").Ok());
    auto second = MoveAside(file);
    ASSERT_TRUE(second.Ok()) << second.ErrorText();
    EXPECT_EQ(first->filename(), "game.dat.damaged-1");
    EXPECT_EQ(second->filename(), "game.dat.damaged-2");
    EXPECT_EQ(ReadText(*first), "first damage");
    EXPECT_EQ(ReadText(*second), "second damage");
    EXPECT_FALSE(Exists(file));
    EXPECT_FALSE(MoveAside(file).Ok());
}

}  // namespace
}  // namespace engine
