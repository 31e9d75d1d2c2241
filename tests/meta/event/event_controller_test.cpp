/*
 * Runs the event from its files on disk up to the reward, through the real screen and popups. The
 * fixture writes the config and a resource archive into a temporary folder; an EventRun then
 * starts an app on that folder and creates the controller, which picks the files up. Tests start
 * the event as a task, find nodes by name, tap them, and read the save file back. Ending one
 * EventRun and creating another on the same folder plays the part of a restart.
 */
#include "meta/event/event_controller.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/file_system.h"
#include "engine/io/record.h"
#include "engine/io/temporary_folder.h"
#include "foundation/lifecycle/settings_assets.h"
#include "look/art.h"
#include "look/popup_layer.h"
#include "meta/event/event_layout.h"
#include "support/engine/test_app.h"
#include "support/engine/zip_archive.h"
#include "support/game/screen_services.h"
#include "ui/views/popup_manager.h"

namespace hm {
namespace {

// Three steps of three levels, so nine wins complete the ladder. The last level's name climbs out
// of its folder on purpose, for the test of level paths.
constexpr std::string_view kConfig = R"({
  "Id": "spring", "PreviewTime": "2026-03-01 00:00:00", "StartTime": "2026-03-02 00:00:00",
  "EndTime": "2026-03-09 00:00:00", "RewardType": 1, "RewardCount": 3,
  "Step": [{"Levels": ["a1", "a2", "a3"]}, {"Levels": ["b1", "b2", "b3"]},
           {"Levels": ["c1", "c2", "../../escape"]}]})";

// One run of the game on a data folder that outlives it, with the popup layer and the event's
// screen registered.
class EventRun {
public:
    explicit EventRun(const std::filesystem::path& data) : app({.dataFolder = data}) {
        engine::Runtime& runtime = app.App();
        InstallScreenServices(runtime);
        look::RegisterLookAssets();
        Pool::Init();
        look::InstallPopupLayer(runtime.Scenes().PersistentScene());
        RegisterEventScreen(runtime.Scenes());
        app.Frames(2);
        // Created last, when the services, the popup layer and the event's screen are in place.
        controller = std::make_unique<EventController>();
    }
    ~EventRun() {
        controller.reset();
        scope.StopAll();
    }

    // Finds the first node of that name that is active along with all its parents, in any loaded
    // scene, or null. Inactive nodes of the same name are passed over. The scene owns the node, so
    // look it up again after anything that may close it.
    engine::Node* Shown(const std::string& name) {
        engine::Node* found = nullptr;
        for (engine::Scene* scene : app.App().Scenes().LoadedScenes()) {
            scene->Root().Visit(
                [&](engine::Node& node) {
                    if (!found && node.Name() == name && node.ActiveInHierarchy()) found = &node;
                },
                false);
        }
        return found;
    }
    void Tap(const std::string& inside, const std::string& name) {
        engine::Node* holder = Shown(inside);
        ASSERT_NE(holder, nullptr) << inside << " is not shown";
        // Tried first because it also takes a path; the walk below then looks for the bare name at
        // any depth.
        engine::Node* node = holder->Find(name);
        if (!node) {
            holder->Visit(
                [&](engine::Node& each) {
                    if (!node && each.Name() == name) node = &each;
                },
                false);
        }
        // Only the holder is known to be shown; the node itself is not checked for being active. A
        // failed check returns from Tap alone, and the test goes on.
        ASSERT_NE(node, nullptr) << name;
        app.TapAt(node->Transform().WorldRect().Center());
        app.Frames(30);
    }
    bool WaitShown(const std::string& name) {
        return app.WaitUntil([&] { return Shown(name) != nullptr; });
    }

    // Declared first so that it is destroyed last, after the controller and the task scope.
    engine::TestApp app;
    std::unique_ptr<EventController> controller;
    engine::TaskScope scope;
};

class EventControllerTest : public ::testing::Test {
protected:
    // Writes the files before any EventRun exists, because the controller reads them as it is
    // created. A test that needs another config or a save must likewise write it before its run.
    EventControllerTest() {
        std::filesystem::create_directories(data.Path() / "Event");
        EXPECT_TRUE(engine::WriteFileAtomically(data.Path() / "Event" / "Config.json", kConfig));
        EXPECT_TRUE(
            engine::WriteFileAtomically(data.Path() / "Event" / "Resources",
                                        engine::MakeZip({{"scene.json", R"({"scene":"Event"})"}})));
    }

    EventSaveData Stored() {
        auto bytes = engine::ReadFile(data.Path() / "Event" / "Save.json");
        EXPECT_TRUE(bytes);
        // A missing file is parsed as empty text. Either way the failure is recorded and a default
        // record returned, so the caller's comparisons still run.
        auto record = engine::FromJson<EventSaveData>(bytes ? engine::AsText(*bytes) : "");
        EXPECT_TRUE(record) << record.ErrorText();
        return record ? *record : EventSaveData{};
    }

    // A win of the level being played: the screen comes back with the popup of the win, whose
    // cup joins `cups`.
    void Win(EventRun& run, const std::string& popup, const std::string& button) {
        run.controller->LevelCompleted();
        ASSERT_TRUE(run.WaitShown(popup)) << popup;
        // Lets the popup finish opening before it is tapped.
        run.app.Frames(30);
        // Read before the tap, which closes the popup. A popup without a cup adds nothing to the
        // list.
        if (engine::Node* cup = run.Shown(popup)->Find("Panel/Content/Cup"))
            cups.push_back(cup->GetComponentInChildren<look::ArtImage>()->Art());
        run.Tap(popup, button);
    }

    engine::TemporaryFolder data;
    std::vector<std::string> cups;
};

TEST_F(EventControllerTest, TheLadderIsClimbedToTheRewardAcrossARestart) {
    {
        // This run ends with the block, so the one after it has only the files to go by.
        EventRun run(data.Path());
        EXPECT_TRUE(engine::Exists(data.Path() / "Event" / "Steps"));
        ASSERT_TRUE(run.controller->Config());
        EXPECT_EQ(run.controller->Config()->RewardCount, 3);
        EXPECT_EQ(run.controller->Config()->EndTime, "2026-03-09 00:00:00");

        run.scope.Start(run.controller->StartEvent());
        ASSERT_TRUE(run.WaitShown("EventStartedPopup"));
        // The announcement is stored as soon as it is shown, before the player closes it.
        EXPECT_TRUE(Stored().Notified);
        run.app.Frames(30);
        run.Tap("EventStartedPopup", "Close");

        // Wins 1 to 3 fill step 0 and move on to step 1; win 4 is the first there, hence Step 1
        // and Level 1 in the save.
        for (int win = 1; win <= 4; ++win) Win(run, "EventLevelFinishedPopup", "Close");
        // A step's three wins earn a bronze, a silver and a gold cup; the next step starts again.
        EXPECT_EQ(cups, (std::vector<std::string>{"icon_trophy_bronze", "icon_trophy_silver",
                                                  "icon_trophy", "icon_trophy_bronze"}));
        EventSaveData stored = Stored();
        EXPECT_EQ(stored.Step, 1);
        EXPECT_EQ(stored.Level, 1);
    }
    EventRun run(data.Path());
    EXPECT_EQ(run.controller->SaveData().Step, 1);
    EXPECT_EQ(run.controller->SaveData().Level, 1);
    EXPECT_TRUE(run.controller->SaveData().Notified);
    run.scope.Start(run.controller->StartEvent());
    ASSERT_TRUE(run.WaitShown("EventCanvas"));
    run.app.Frames(30);
    EXPECT_FALSE(run.Shown("EventStartedPopup")) << "announced once only";
    EXPECT_EQ(run.controller->ModuleController()->PageView()->GetCurrentLevel(), 1);

    // Wins 5 and 6 finish step 1, and 7 and 8 bring step 2 to two. The ninth is made without Win,
    // because it brings up the reward popup in place of the usual one.
    for (int win = 5; win <= 8; ++win) Win(run, "EventLevelFinishedPopup", "Close");
    run.controller->LevelCompleted();
    ASSERT_TRUE(run.WaitShown("EventRewardPopup"));
    engine::Node* reward = run.Shown("EventRewardPopup")->Find("Panel/Content/Reward");
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->GetComponentInChildren<engine::Text>()->GetText(), "+ 3 FREEZES");
    run.app.Frames(30);
    run.Tap("EventRewardPopup", "Home");
    // The tap only sets the reward going, so this waits for it to be received before the save is
    // read.
    EXPECT_TRUE(run.app.WaitUntil([&] { return run.controller->IsRewardReceived(); }));
    EventSaveData stored = Stored();
    // A finished ladder stays on its last step with all three wins; it does not move on to a step
    // 3.
    EXPECT_EQ(stored.Step, 2);
    EXPECT_EQ(stored.Level, 3);
    EXPECT_TRUE(stored.RewardReceived);
}

TEST_F(EventControllerTest, LevelPathsStayInsideTheirFolder) {
    EventRun run(data.Path());
    // Both numbers count from zero: step 1, level 2 is the third name of the second step.
    EXPECT_EQ(run.controller->GetStepLevelPath(1, 2), data.Path() / "Event" / "Steps" / "1" / "b3");
    // This is "../../escape": joined to Event/Steps/2 it would end up at Event/escape, so no path
    // is given.
    EXPECT_FALSE(run.controller->GetStepLevelPath(2, 2)) << "a name that leaves its folder";
    // One past the last step, and below it one past the last level of step 0.
    EXPECT_FALSE(run.controller->GetStepLevelPath(3, 0));
    EXPECT_FALSE(run.controller->GetStepLevelPath(0, 3));
}

TEST_F(EventControllerTest, ADamagedRecordStartsAtTheBottom) {
    // The save is cut off after its first words, which must count as having no progress and must
    // not stop the controller from being created.
    EXPECT_TRUE(engine::WriteFileAtomically(data.Path() / "Event" / "Save.json",
                                            std::string_view("{not json")));
    EventRun run(data.Path());
    EXPECT_EQ(run.controller->SaveData().Step, 0);
    EXPECT_FALSE(run.controller->SaveData().Notified);
}

// The ladder opens scrolled so that the step being climbed shows whole, wherever it is: near the
// bottom, halfway up a ladder taller than the view, and at the top.
TEST_F(EventControllerTest, TheLadderOpensOnTheCurrentStep) {
    std::string steps;
    // Twelve steps of one level each, with a comma before every step but the first.
    for (int i = 0; i < 12; ++i) steps += std::string(i ? "," : "") + R"({"Levels": ["x"]})";
    EXPECT_TRUE(engine::WriteFileAtomically(
        data.Path() / "Event" / "Config.json",
        R"({"Id": "tall", "StartTime": "2026-03-02 00:00:00", "EndTime": "2026-03-09 00:00:00",
            "RewardType": 1, "RewardCount": 3, "Step": [)" +
            steps + "]}"));
    // The first step, a middle one and the last, each in a new run that reads its own save.
    for (int step : {0, 6, 11}) {
        // Notified is already true, so the announcement does not come up in front of the ladder.
        EXPECT_TRUE(engine::WriteFileAtomically(
            data.Path() / "Event" / "Save.json",
            R"({"Id": "tall", "Step": )" + std::to_string(step) +
                R"(, "Level": 0, "RewardReceived": false, "Notified": true})"));
        EventRun run(data.Path());
        run.scope.Start(run.controller->StartEvent());
        ASSERT_TRUE(run.WaitShown("EventCanvas"));
        run.app.Frames(30);
        EventPageView* page = run.controller->ModuleController()->PageView();
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->Levels.size(), 12u);
        // The page's Levels are the ladder's steps: the saved Level is 0 throughout, and the
        // current entry follows the saved Step.
        ASSERT_EQ(page->GetCurrentLevel(), step);
        engine::Rect view = page->scroll->Viewport()->Transform().WorldRect();
        engine::Rect shown = page->Levels[static_cast<std::size_t>(step)]->Transform().WorldRect();
        // With both opposite corners inside the view, the whole button is inside.
        EXPECT_TRUE(view.Contains(shown.Min()) && view.Contains(shown.Max()))
            << "step " << step << " at " << shown.y << ".." << shown.YMax() << ", view " << view.y
            << ".." << view.YMax();
    }
}

TEST_F(EventControllerTest, StarsShowExactlyTheNumberAskedFor) {
    EventRun run(data.Path());
    engine::Node& holder = run.app.App().Scenes().PersistentScene().CreateRoot("Holder");
    auto* step = BuildStepButton(holder).GetComponent<StepButton>();
    ASSERT_NE(step, nullptr);
    auto full = [&] {
        int count = 0;
        // A star counts as earned only at full opacity.
        for (auto& star : step->starController->stars) count += star->GetColor().a == 1 ? 1 : 0;
        return count;
    };
    // Pairs of the number asked for and the number shown: 7 is cut to 3 and -2 raised to 0. Going
    // from 3 down to 1 also checks that stars are switched off again.
    for (auto [asked, shown] : {std::pair{3, 3}, {1, 1}, {2, 2}, {7, 3}, {-2, 0}}) {
        step->SetStars(asked);
        EXPECT_EQ(step->GetStars(), shown) << asked;
        EXPECT_EQ(full(), shown) << asked;
    }
}

}  // namespace
}  // namespace hm
