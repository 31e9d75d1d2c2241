/*
 * Drives the development console by text commands and checks what they do to logging and to the
 * stored progress. The tests are built only when HARROWMERE_DEVELOPMENT is defined. The fixture
 * runs a headless runtime on a temporary folder and collects log lines through a sink.
 */
#include "foundation/util/cheat_console.h"

#ifdef HARROWMERE_DEVELOPMENT

#include <gtest/gtest.h>

#include "engine/host/headless/headless_host.h"
#include "engine/io/temporary_folder.h"
#include "engine/runtime/runtime.h"
#include "foundation/records/game_data_repository.h"
#include "foundation/records/storage.h"
#include "foundation/util/logger.h"

namespace hm {
namespace {

class CheatConsoleTest : public ::testing::Test {
protected:
    CheatConsoleTest() {
        engine::Log::SetSink(
            [this](engine::LogLevel, std::string_view text) { log.emplace_back(text); });
    }
    // The sink calls into this object, so it must be removed before the members are destroyed.
    ~CheatConsoleTest() override { engine::Log::SetSink({}); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            runtime.GetScheduler().DrainWorkers();
            runtime.Frame();
        }
    }
    GameDataRepository& Progress() {
        GameDataRepository* repo = nullptr;
        // The lambda is a temporary and the coroutine can outlive it, so repo is passed as a
        // reference parameter; a capture would dangle. The loop below waits up to 100 frames for
        // the answer.
        scope.Start([](GameDataRepository*& out) -> engine::Task<> {
            out = co_await Storage::GetRepository<GameDataRepository>();
        }(repo));
        for (int i = 0; i < 100 && !repo; ++i) Frames(1);
        if (!repo) throw std::runtime_error("no progress record");
        return *repo;
    }

    // The order matters: data and host are made before the runtime that uses them, and scope is
    // destroyed before the runtime.
    std::vector<std::string> log;
    engine::TemporaryFolder data;
    engine::HeadlessHost host;
    engine::Runtime runtime{host, {.dataFolder = data.Path()}};
    engine::TaskScope scope;
};

TEST_F(CheatConsoleTest, AnAreaLogsOnlyWhileItsSwitchIsOn) {
    Logger& rest = Verbose::REST();
    // The area is off at first, so this line leaves no log.
    rest.Log({"sent", "batch of 3"});
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(DebugConsole::Execute("[Verbose] REST = 1"), "[Verbose] REST = 1");
    rest.Log({"sent", "batch of 3"});
    ASSERT_EQ(log.size(), 1u);
    // The area's name comes in brackets before the first string, and the second goes on its own
    // line.
    EXPECT_EQ(log[0], "[REST] sent\nbatch of 3");
    // Each area has its own switch, and even an error is held back while it is off.
    Verbose::Analytics().LogError({"other areas stay quiet"});
    EXPECT_EQ(log.size(), 1u);
    DebugConsole::Execute("[Verbose] REST = 0");
    rest.LogWarning({"quiet again"});
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(CheatConsoleTest, TheLevelCheatStoresTheNumberAsThePlayersLevel) {
    int debuggerShown = 0;
    // The callback is what the ShowAdDebugger action runs, counted here to show it ran once.
    CheatConsoleInstaller([&debuggerShown] {
        ++debuggerShown;
    }).InstallBindings(*std::make_unique<BaseContainer>());
    Frames(20);
    EXPECT_EQ(DebugConsole::Execute("Level Number = 57"), "Level Number = 57");
    EXPECT_EQ(DebugConsole::Execute("SetLevelNumber"), "ran SetLevelNumber");
    EXPECT_EQ(Progress().CurrentLevel(), 57);
    // Text that is no number is answered with a message instead of an exception.
    EXPECT_EQ(DebugConsole::Execute("Level Number = lots"), "not a number: lots");
    EXPECT_EQ(DebugConsole::Execute("Nothing"), "no such action: Nothing");
    EXPECT_NE(DebugConsole::Execute("list").find("ShowAdDebugger"), std::string::npos);
    DebugConsole::Execute("ShowAdDebugger");
    EXPECT_EQ(debuggerShown, 1);
}

}  // namespace
}  // namespace hm

#endif  // HARROWMERE_DEVELOPMENT
