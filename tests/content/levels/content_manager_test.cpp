/*
 * Tests the manager that turns level numbers into paths, fetches their bundles one after another
 * and keeps them in a folder. A level goes through the order list to a path, then to the folder or
 * the download queue, and comes back as an opened bundle. Player progress drives the queue as
 * well: a level change fetches ahead and deletes a bundle. The tests read the server's record for
 * the order of requests and the data folder for what is kept. Several end the manager while work
 * is running, so their result variables must outlive it.
 */
#include "content/levels/content_manager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "content/content_fixture.h"

namespace hm {
namespace {

using namespace std::chrono_literals;

// Paths are appended to this directly, so the closing slash is part of the value.
constexpr const char* Remote = "Glimmora/BundlesAndroid/";

// Levels 1 to `count`, highest first, with their number as their path.
OrderConfig Order(int count, int firstPosition = 0) {
    OrderConfig order;
    for (int level = count; level >= 1; --level) {
        // The day is level % 28 + 1, which stays within 1 to 28 and so is a real date for any
        // level: level 27 gives day 28, level 28 gives day 1.
        order.Levels.push_back({.date = fmt::format("2026-07-{:02} 10:00:00", level % 28 + 1),
                                .position = level,
                                .path = std::to_string(level)});
    }
    // Changes the first entry alone, so the list can claim a higher top level than it has entries
    // for.
    if (firstPosition) order.Levels.front().position = firstPosition;
    return order;
}

// A device whose disk cannot be asked how much room is left.
class UnmeasuredDevice : public platform::FakeDevice {
public:
    // Throwing differs from answering no figure, which lets a download go on; this makes the
    // download itself end in an exception.
    std::optional<std::uint64_t> FreeSpace() const override {
        throw std::runtime_error("the disk did not answer");
    }
};

class ContentManagerTest : public ContentTest {
protected:
    void Serve(const std::string& path, std::chrono::milliseconds delay = 0ms) {
        // The entry's name carries the level, so a test can tell which bundle it was given.
        auto bytes = engine::MakeZip({{"assets/sprites/game/level" + path + ".json", "{}"}});
        server.Answer("/" + std::string(Remote) + path + ".corvane3d",
                      {.body = AsString(bytes), .contentType = "application/zip", .delay = delay});
    }
    std::vector<std::string> FetchedPaths() const {
        std::vector<std::string> paths;
        // Keeps the order of arrival, which the preload test compares.
        for (const auto& request : server.Received()) paths.push_back(request.path);
        return paths;
    }
    static std::string Key(const std::string& path) {
        return "/" + std::string(Remote) + path + ".corvane3d";
    }
};

TEST_F(ContentManagerTest, FetchesABundleOnceAndOpensItFromTheFolder) {
    ContentManager manager(Remote, "Levels", &progress, Order(10));
    Serve("7");
    BundlePtr bundle = Run(manager.GetLevel(7));
    ASSERT_TRUE(bundle);
    EXPECT_TRUE(bundle->Contains("assets/sprites/game/level7.json"));
    EXPECT_TRUE(engine::Exists(data / "Levels" / "7.corvane3d"));
    // With the network reported gone, the second call can succeed only from the stored file.
    device->reachable = false;
    EXPECT_TRUE(Run(manager.GetLevel(7)));
    EXPECT_EQ(RequestsFor(Key("7")), 1u);
}

TEST_F(ContentManagerTest, AFileThatIsNoBundleIsDroppedAndFetchedAgain) {
    ContentManager manager(Remote, "Levels", &progress, Order(10));
    server.Answer(Key("3"),
                  {.body = "<html>Welcome to the airport</html>", .contentType = "text/html"});
    EXPECT_FALSE(Run(manager.GetLevel(3)));
    // The bad file has to go: if it stayed, the next call would find it in the folder and fail
    // again without asking the server.
    EXPECT_FALSE(engine::Exists(data / "Levels" / "3.corvane3d"));
    // Replaces the answer at the same key, so the count of 2 is one request for the page and one
    // for the bundle.
    Serve("3");
    EXPECT_TRUE(Run(manager.GetLevel(3)));
    EXPECT_EQ(RequestsFor(Key("3")), 2u);
}

TEST_F(ContentManagerTest, HostilePathsFetchWriteAndDeleteNothing) {
    // This is where "../game.dat" would lead from the Levels folder once the extension is added,
    // so an unchecked path would read or delete it.
    ASSERT_TRUE(engine::WriteFileAtomically(data / "game.dat.corvane3d", std::string_view("x")));
    OrderConfig order;
    order.Levels = {{.position = 2, .path = "../game.dat"}, {.position = 1, .path = "1"}};
    ContentManager manager(Remote, "Levels", &progress, order);
    EXPECT_FALSE(manager.GetLevelPath(2));
    EXPECT_FALSE(Run(manager.GetLevel(2)));
    for (std::string path : {"../game.dat", "/etc/passwd", "a/b", "https:x", "..\\x"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(Run(manager.GetLevel(path)));
        // Deleting takes a path too and must refuse the same names; the file's presence at the end
        // proves it.
        manager.DeleteLevel(path);
    }
    EXPECT_TRUE(server.Received().empty());
    EXPECT_TRUE(engine::Exists(data / "game.dat.corvane3d"));
}

TEST_F(ContentManagerTest, LevelNumbersMapThroughTheOrder) {
    ContentManager manager(Remote, "Levels", &progress, Order(4000));
    EXPECT_EQ(manager.MaxLevelPosition(), 4000);
    EXPECT_EQ(manager.GetLevelPath(4000), "4000");
    EXPECT_EQ(manager.GetLevelPath(1), "1");
    EXPECT_FALSE(manager.GetLevelPath(0));
    EXPECT_FALSE(manager.GetLevelPath(4001));
    // Dates begin at level 3128: the level before it has an entry in the order but gets no date.
    EXPECT_FALSE(manager.GetLevelDate(3127));
    auto date = manager.GetLevelDate(3128);
    ASSERT_TRUE(date);
    // Worked out, 3128 % 28 is 20, so the day is 21 and the result is 21 July 2026, 10:00 local
    // time.
    EXPECT_EQ(*date, date::local_days{date::year{2026} / 7 / (3128 % 28 + 1)} + 10h);

    // A first position that claims more levels than the list holds: those have no entry.
    ContentManager claiming(Remote, "Levels", nullptr, Order(3200, 5000));
    EXPECT_EQ(claiming.MaxLevelPosition(), 5000);
    EXPECT_FALSE(claiming.GetLevelPath(4000));
    EXPECT_FALSE(claiming.GetLevelDate(4000));
    // Levels are found by their place counted from the end of the list, not by the position field:
    // this entry claims position 5000 and is still level 3200.
    EXPECT_EQ(claiming.GetLevelPath(3200), "3200");

    ContentManager empty(Remote, "Levels", nullptr, OrderConfig{});
    EXPECT_EQ(empty.MaxLevelPosition(), 0);
    EXPECT_FALSE(empty.GetLevelPath(1));
    // A missing order behaves like an empty one: there is no path and no error.
    ContentManager none(Remote, "Levels", nullptr, std::nullopt);
    EXPECT_FALSE(none.GetLevelPath(1));
}

TEST_F(ContentManagerTest, PreloadQueuesTheNextLevelsAndARequestGoesFirst) {
    // The delay keeps each download running long enough for a request to arrive while it is under
    // way.
    for (int level = 2; level <= 15; ++level) Serve(std::to_string(level), 50ms);
    progress.currentLevel = 1;
    ContentManager manager(Remote, "Levels", &progress, Order(100));
    Run([](ContentManager& m) -> engine::Task<bool> {
        co_await m.Preload();
        co_return true;
    }(manager));
    // Level 1 is built in and never fetched.
    EXPECT_EQ(manager.QueuedPaths(), (std::vector<std::string>{"2", "3", "4", "5"}));
    // Level 5 must be asked for after 2 has reached the server, or 5 might be the first to go out.
    ASSERT_TRUE(FramesUntil([&] { return !server.Received().empty(); }));
    // Asked for now while 2 is on its way: after 2, before 3.
    EXPECT_TRUE(Run(manager.GetLevel(5)));
    ASSERT_TRUE(FramesUntil([&] { return manager.QueuedCount() == 0; }));
    // Level 5 moves up from the end of the queue instead of being added again: 2, 3, 4, 5 becomes
    // 2, 5, 3, 4, with four requests in all.
    EXPECT_EQ(FetchedPaths(), (std::vector<std::string>{Key("2"), Key("5"), Key("3"), Key("4")}));

    // Passing a level fetches ahead and drops the passed level's bundle.
    progress.SetLevel(10);
    // The window is the current level and the four after it: 10 to 14 here, and 2 to 5 at level 1,
    // which is itself left out.
    ASSERT_TRUE(FramesUntil([&] { return manager.QueuedCount() == 0 && RequestsFor(Key("14")); }));
    for (int level : {10, 11, 12, 13, 14}) EXPECT_EQ(RequestsFor(Key(std::to_string(level))), 1u);
    // Jumping to 10 leaves 5 in place, since it is not the level just before; moving to 6 below
    // drops it.
    EXPECT_TRUE(engine::Exists(data / "Levels" / "5.corvane3d"));
    progress.SetLevel(6);
    // No frame runs between the change and this check, so the file is deleted within the Changed
    // event itself.
    EXPECT_FALSE(engine::Exists(data / "Levels" / "5.corvane3d"));
}

TEST_F(ContentManagerTest, DisposeCancelsTheRunningAndTheQueued) {
    // Longer than the 2 s allowed below, so the first waiter can be answered in time only by the
    // cancellation.
    Serve("2", 3s);
    Serve("3");
    // Before the manager, whose going resumes the tasks that fill them.
    std::optional<BundlePtr> second;
    std::shared_ptr<Loader> queued;
    ContentManager manager(Remote, "Levels", &progress, Order(10));
    scope.Start([](ContentManager& m, std::optional<BundlePtr>& out) -> engine::Task<> {
        out = co_await m.GetLevel(2);
    }(manager, second));
    ASSERT_TRUE(FramesUntil([&] { return !server.Received().empty(); }));
    scope.Start([](ContentManager& m, std::shared_ptr<Loader>& out) -> engine::Task<> {
        out = co_await m.LoadLevel("3");
    }(manager, queued));
    manager.Dispose();
    ASSERT_TRUE(FramesUntil([&] { return second.has_value() && queued; }, 2s));
    // The outer optional says that the waiter was answered, the inner pointer that it got no
    // bundle.
    EXPECT_FALSE(*second);
    ASSERT_TRUE(queued->IsDone());
    // Awaiting a loader that is already done still yields its result, so a late waiter is not left
    // hanging.
    LoadResult result = Run([](std::shared_ptr<Loader> l) -> engine::Task<LoadResult> {
        co_return co_await l->Task();
    }(queued));
    EXPECT_EQ(result, LoadResult::Canceled);
    EXPECT_EQ(RequestsFor(Key("3")), 0u);
}

// A download that fails with an error rather than a result still answers its waiters, and the
// queue goes on to the next level.
TEST_F(ContentManagerTest, ADownloadEndingInAnErrorAnswersContentIssueAndTheQueueGoesOn) {
    // Level 4 is served properly, so its failure can come from nothing but the device.
    Serve("4");
    Serve("5");
    ContentManager manager(Remote, "Levels", &progress, Order(10));
    platform::Current().device = std::make_shared<UnmeasuredDevice>();
    std::shared_ptr<Loader> failed = Run(manager.LoadLevel("4"));
    LoadResult result = Run([](std::shared_ptr<Loader> l) -> engine::Task<LoadResult> {
        co_return co_await l->Task();
    }(failed));
    EXPECT_EQ(result, LoadResult::ContentIssue);
    // The failed entry has left the queue; if it stayed, level 5 would never get its turn.
    EXPECT_EQ(manager.QueuedCount(), 0u);

    platform::Current().device = device;
    EXPECT_TRUE(Run(manager.GetLevel(5)));
}

// A flow that replaces its manager lets the old one go with a download running and a request
// waiting behind it: both waiters are answered, and nothing more is fetched for the old queue.
TEST_F(ContentManagerTest, AManagerThatGoesAnswersItsWaitersAndFetchesNoMore) {
    Serve("2", 3s);
    Serve("3");
    std::optional<BundlePtr> running, waiting;
    auto manager = std::make_unique<ContentManager>(Remote, "Levels", &progress, Order(10));
    // Captures nothing and takes all it needs as parameters, which the coroutine keeps for itself.
    // The manager is passed by reference and is destroyed while both coroutines wait.
    auto get = [](ContentManager& m, int level, std::optional<BundlePtr>& out) -> engine::Task<> {
        out = co_await m.GetLevel(level);
    };
    scope.Start(get(*manager, 2, running));
    ASSERT_TRUE(FramesUntil([&] { return !server.Received().empty(); }));
    scope.Start(get(*manager, 3, waiting));
    manager.reset();
    ASSERT_TRUE(FramesUntil([&] { return running && waiting; }, 2s));
    EXPECT_FALSE(*running);
    EXPECT_FALSE(*waiting);
    // Gives an abandoned queue ten frames in which to start level 3, so that the zero below means
    // something.
    for (int i = 0; i < 10; ++i) runtime.Frame();
    EXPECT_EQ(RequestsFor(Key("3")), 0u);
}

}  // namespace
}  // namespace hm
