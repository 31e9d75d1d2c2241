/*
 * Drives a TestApp through its input and time helpers and checks what code inside the running app
 * sees of them. A logging component sits in the persistent scene and turns each frame's input into
 * lines of text, which the tests compare exactly and clear between gestures. Other tests check how
 * waits and timeouts follow game time or real time, and who removes the data folder.
 */
#include "support/engine/test_app.h"

#include <fmt/format.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/async/task_utils.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// Writes down, frame by frame, what a screen would read from the input.
class InputLog : public ComponentBase<InputLog> {
public:
    std::vector<std::string> lines;
    int focusChanges = 0;

protected:
    void Update() override {
        const Input& input = Runtime::Get().GetInput();
        for (const Touch& touch : input.Touches())
            lines.push_back(fmt::format("touch {} {} {},{}", touch.fingerId,
                                        static_cast<int>(touch.phase), touch.position.x,
                                        touch.position.y));
        if (input.MouseScrollDelta() != 0)
            lines.push_back(fmt::format("wheel {}", input.MouseScrollDelta()));
        if (input.GetKeyDown(Key::Back)) lines.push_back("back down");
        if (input.GetKeyUp(Key::Back)) lines.push_back("back up");
    }
    void OnApplicationFocus(bool) override { ++focusChanges; }
};

class TestAppTest : public ::testing::Test {
protected:
    // One frame runs before the test body with no input sent, so the log is still empty at the
    // first gesture.
    TestAppTest() {
        log = &app.App().Scenes().PersistentScene().CreateRoot("Log").AddComponent<InputLog>();
        app.Frames(1);
    }
    TestApp app{{.width = 540, .height = 960}};
    // Owned by the scene inside app, so it is valid only while app lives.
    InputLog* log;
};

TEST_F(TestAppTest, HandsArriveAsTheHostsEventsOnTheNextFrames) {
    constexpr int began = static_cast<int>(TouchPhase::Began);
    constexpr int moved = static_cast<int>(TouchPhase::Moved);
    constexpr int ended = static_cast<int>(TouchPhase::Ended);
    app.TapAt({100, 200});
    EXPECT_EQ(log->lines, (std::vector<std::string>{fmt::format("touch 0 {} 100,200", began),
                                                    fmt::format("touch 0 {} 100,200", ended)}));
    log->lines.clear();
    // Two steps over (100, 50) give moves at the halfway point 50,25 and at the end, and the
    // release repeats the end point.
    app.DragFrom({0, 0}, {100, 50}, 2);
    EXPECT_EQ(log->lines, (std::vector<std::string>{fmt::format("touch 0 {} 0,0", began),
                                                    fmt::format("touch 0 {} 50,25", moved),
                                                    fmt::format("touch 0 {} 100,50", moved),
                                                    fmt::format("touch 0 {} 100,50", ended)}));
    log->lines.clear();
    // The fingers lie level on either side of the centre, half the spread away: 270 ∓ 50 gives 220
    // and 320, then 270 ∓ 150 gives 120 and 420.
    app.Pinch({270, 480}, 100, 300, 1);
    EXPECT_EQ(log->lines, (std::vector<std::string>{
                              fmt::format("touch 0 {} 220,480", began),
                              fmt::format("touch 1 {} 320,480", began),
                              fmt::format("touch 0 {} 120,480", moved),
                              fmt::format("touch 1 {} 420,480", moved),
                              fmt::format("touch 0 {} 120,480", ended),
                              fmt::format("touch 1 {} 420,480", ended),
                          }));
    log->lines.clear();
    app.Wheel({10, 10}, -2);
    app.Back();
    EXPECT_EQ(log->lines, (std::vector<std::string>{"wheel -2", "back down", "back up"}));

    app.Focus(false);
    EXPECT_FALSE(app.App().HasFocus());
    app.Focus(true);
    // Counted since the app was built, so starting up must not report a focus change of its own.
    EXPECT_EQ(log->focusChanges, 2);
    app.Pause(true);
    EXPECT_TRUE(app.App().IsPaused());
}

TEST_F(TestAppTest, WaitingMovesGameTimeThroughFrames) {
    bool done = false;
    // The flag is a parameter because a coroutine's frame holds its parameters but not the
    // lambda's captures.
    auto task = [](bool& done) -> Task<> {
        co_await WaitFor(2s);
        done = true;
    };
    log->Start(task(done));
    app.Wait(1.9s);
    EXPECT_FALSE(done);
    app.Wait(0.2s);
    EXPECT_TRUE(done);

    // Game time runs at the time scale; a timeout counts real time.
    app.App().GetScheduler().SetTimeScale(0.5);
    double before = app.App().GetScheduler().UnscaledTime();
    app.Wait(1s);
    // At half speed, one second of game time takes two unscaled seconds.
    EXPECT_NEAR(app.App().GetScheduler().UnscaledTime() - before, 2, 0.05);
    int frames = 0;
    EXPECT_FALSE(app.WaitUntil([&] { return ++frames > 1000; }, 1s));
    // The predicate is called about once a frame, so 61 calls are one real second. Had the timeout
    // followed game time at half speed, there would be about 120.
    EXPECT_NEAR(frames, 61, 1);
    EXPECT_TRUE(app.WaitUntil([&] { return ++frames > 70; }));

    app.App().GetScheduler().SetTimeScale(0);
    // With time stopped the wait could never end, so it must give up and report a failure, which
    // this macro catches and requires.
    EXPECT_NONFATAL_FAILURE(app.Wait(1s), "game time did not pass");
}

TEST(TestAppDataTest, TheDataFolderIsFreshAndRemovedUnlessGiven) {
    std::filesystem::path folder;
    {
        TestApp app;
        folder = app.DataFolder();
        EXPECT_EQ(app.App().DataFolder(), folder);
        EXPECT_TRUE(std::filesystem::is_directory(folder));
        EXPECT_TRUE(std::filesystem::is_empty(folder));
        // The headless host decodes with the real decoders.
        EXPECT_EQ(&app.Host().Images(), &app.Images());
        EXPECT_EQ(&app.Host().Fonts(), &app.Fonts());
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
    // Declared outside the inner scope so that the folder's own cleanup cannot run before the
    // check below.
    TemporaryFolder kept;
    {
        TestApp app({.dataFolder = kept.Path()});
    }
    EXPECT_TRUE(std::filesystem::is_directory(kept.Path()));
}

}  // namespace
}  // namespace engine
