/*
 * Tests the view manager's stack through views that write each hook and animation into a shared
 * journal. The order of the lines shows how openings and closings are queued. A handle from
 * OpenView lets a coroutine wait for a stage or a result, and stepping frames of 50 ms moves the
 * two-frame animations on. The test manager counts shows minus hides, so a balanced run ends at
 * zero.
 */
#include "ui/views/view_manager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/host/headless/headless_host.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "support/engine/step_frames.h"

namespace hm {
namespace {

using engine::Task;
using namespace std::chrono_literals;

// Points at the running test's list. Log uses it unchecked, so it must be set before a view is
// initialised.
std::vector<std::string>* journal = nullptr;

// A view that logs its hooks and animates for a tenth of a second each way.
template <typename Self>
class LoggedView : public engine::ComponentBase<Self, ViewManager::View> {
public:
    void OnCreate() override { Log("create"); }
    void OnOpenStart() override { Log("open start"); }
    void OnOpenComplete() override { Log("open complete"); }
    void OnCloseStart() override { Log("close start"); }
    void OnCloseComplete() override { Log("close complete"); }
    // Writes its line before the delay, so the journal holds the moment an animation starts and
    // the complete hook marks its end.
    Task<> PlayOpenAnimation() override {
        Log("open animation");
        co_await engine::Delay(100ms);
    }
    Task<> PlayCloseAnimation() override {
        Log("close animation");
        co_await engine::Delay(100ms);
    }

protected:
    void Log(const std::string& what) { journal->push_back(this->GetNode().Name() + " " + what); }
};

class PauseView : public LoggedView<PauseView> {};
class ShopView : public LoggedView<ShopView> {};
class QuestView : public LoggedView<QuestView>,
                  public ViewManager::IDataReceiver<int>,
                  public ViewManager::IDataSender<bool> {
public:
    void SetData(int data) override { Log("data " + std::to_string(data)); }
    bool Result() const override { return answer; }
    void OnOpenStart() override {
        // Clears the answer of the previous opening, as the same view object is used again.
        answer = false;
        LoggedView::OnOpenStart();
    }
    bool answer = false;
};

class TestManager : public engine::ComponentBase<TestManager, ViewManager::Manager> {
public:
    void OnSceneSwitched(engine::Camera*) override {}
    int shown = 0;

protected:
    // Null stands for a show without a process to wait for, so just the count changes.
    Process ExecuteShowProcess(ViewManager::View&) override {
        ++shown;
        return nullptr;
    }
    Process ExecuteHideProcess(ViewManager::View&) override {
        --shown;
        return nullptr;
    }
};

class ViewManagerTest : public ::testing::Test {
protected:
    ViewManagerTest() {
        // Set before the manager's Init, during which the views may already log.
        journal = &lines;
        engine::Log::SetSink(
            [this](engine::LogLevel, std::string_view text) { logged.emplace_back(text); });
        engine::Node& root = runtime.Scenes().PersistentScene().CreateRoot("Popups");
        manager = &root.AddComponent<TestManager>();
        pause = &root.AddChild("pause").AddComponent<PauseView>();
        shop = &root.AddChild("shop").AddComponent<ShopView>();
        quest = &root.AddChild("quest").AddComponent<QuestView>();
        manager->Init({pause, shop, quest});
        // Drops what was logged during creation, so each test starts with an empty journal.
        lines.clear();
    }
    ~ViewManagerTest() override {
        // Sink and journal both lead into this fixture, so they are detached before its members
        // go.
        engine::Log::SetSink({});
        journal = nullptr;
    }
    void Frames(int count) { engine::StepFrames(host, runtime, count, 50ms); }

    std::vector<std::string> lines, logged;
    engine::HeadlessHost host;
    engine::Runtime runtime{host, {}};
    TestManager* manager = nullptr;
    PauseView* pause = nullptr;
    ShopView* shop = nullptr;
    QuestView* quest = nullptr;
};

TEST_F(ViewManagerTest, TwoSinglesInOneFrameStackAndTheCoveredOneComesBackWithoutItsHooks) {
    auto first = manager->OpenView<PauseView>();
    auto second = manager->OpenView<ShopView>();
    Frames(20);
    // Pause opens completely before Shop's turn comes. Being covered, it then plays its closing
    // animation without the close hooks, because it is hidden and not closed.
    EXPECT_EQ(lines, (std::vector<std::string>{"pause open start", "pause open animation",
                                               "pause open complete", "pause close animation",
                                               "shop open start", "shop open animation",
                                               "shop open complete"}));
    lines.clear();
    shop->Close();
    Frames(20);
    // Pause returns with its opening animation alone, without a second round of open hooks.
    EXPECT_EQ(lines, (std::vector<std::string>{"shop close start", "shop close animation",
                                               "shop close complete", "pause open animation"}));
    // The handle and the top view are different base types of one context, so the handle is cast
    // before the addresses are compared.
    EXPECT_EQ(manager->TopView().get(), dynamic_cast<ViewManager::BaseContext*>(first.get()));
    EXPECT_TRUE(manager->IsIdle());
}

TEST_F(ViewManagerTest, OverlaysStayOnTopAndTheEarliestOverlayCountsAsTop) {
    manager->OpenView<PauseView>();
    Frames(10);
    // Marked as an overlay before any frame has run, so Pause is never treated as covered.
    manager->OpenView<ShopView>()->AsOverlay();
    auto questHandle = manager->OpenView<QuestView>(7);
    questHandle->AsOverlay();
    Frames(20);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "pause close animation"), 0);
    // Shop was opened before Quest and still counts as the top view.
    EXPECT_EQ(manager->TopView()->View, shop);
    std::vector<ViewManager::View*> closedInTurn;
    for (int i = 0; i < 3; ++i) {
        closedInTurn.push_back(manager->TopView()->View);
        manager->CloseLastView();
        Frames(10);
    }
    EXPECT_EQ(closedInTurn, (std::vector<ViewManager::View*>{shop, quest, pause}));
    // An empty stack gives null in place of a handle.
    EXPECT_EQ(manager->CloseLastView(), nullptr);
    EXPECT_EQ(manager->shown, 0);
}

TEST_F(ViewManagerTest, DataArrivesOncePerOpeningAndAnUnansweredResultIsTheDefault) {
    std::vector<bool> answers;
    engine::TaskScope scope;
    auto ask = [](TestManager& manager, std::vector<bool>& answers, bool setAnswer,
                  QuestView& quest) -> Task<> {
        // The type arguments are the view, the data it takes and the result it returns; 3 is the
        // data.
        auto handle = manager.OpenViewWithResult<QuestView, int, bool>(3);
        co_await handle->WaitForOpenComplete();
        // Set once the view is open, since the start of an opening resets the answer.
        if (setAnswer) quest.answer = true;
        quest.Close();
        answers.push_back(co_await handle->WaitForResult());
    };
    scope.Start(ask(*manager, answers, true, *quest));
    Frames(20);
    scope.Start(ask(*manager, answers, false, *quest));
    Frames(20);
    // The second false shows that the first opening's true was not carried over.
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "quest data 3"), 2);
    // The data comes before the open hooks, so a view can use it in OnOpenStart.
    EXPECT_EQ(lines.front(), "quest data 3");
}

TEST_F(ViewManagerTest, LateWaitsCompleteAtTheEndAndASecondCloseOnlyRunsTheHideProcess) {
    auto handle = manager->OpenView<PauseView>();
    Frames(10);
    bool lateStart = false;
    engine::TaskScope scope;
    scope.Start([](std::shared_ptr<ViewManager::IContext<>> handle, bool& done) -> Task<> {
        co_await handle->WaitForOpenStart();
        done = true;
    }(handle, lateStart));
    Frames(5);
    // The start had already passed when the wait began, and such a wait does not complete while
    // the view stays open.
    EXPECT_FALSE(lateStart);
    auto base = std::dynamic_pointer_cast<ViewManager::BaseContext>(handle);
    scope.Start(manager->Close(base));
    // The same context is closed twice in one frame: the hooks run once, but the hide process runs
    // for both calls, hence 1 - 2 = -1.
    scope.Start(manager->Close(base));
    Frames(10);
    EXPECT_TRUE(lateStart);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "pause close start"), 1);
    EXPECT_EQ(manager->shown, -1);  // one show, two hides
    bool afterEnd = false;
    scope.Start([](std::shared_ptr<ViewManager::IContext<>> handle, bool& done) -> Task<> {
        co_await handle->WaitForCloseComplete();
        done = true;
    }(handle, afterEnd));
    // No frame is stepped, as a wait on a finished context completes within Start.
    EXPECT_TRUE(afterEnd);
}

TEST_F(ViewManagerTest, UnknownClassIsLoggedAndCloseAllFinishesCoveredWaits) {
    // Never given to the manager's Init, so opening it finds no view.
    class Unregistered : public engine::ComponentBase<Unregistered, ViewManager::View> {};
    EXPECT_EQ(manager->OpenView<Unregistered>(), nullptr);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], "View with type Unregistered not founded");

    std::vector<bool> answers;
    engine::TaskScope scope;
    scope.Start([](TestManager& manager, std::vector<bool>& answers) -> Task<> {
        auto covered = manager.OpenViewWithResult<QuestView, int, bool>(1);
        // Covers Quest at once, so its result is awaited while it lies beneath another view.
        manager.OpenView<PauseView>();
        answers.push_back(co_await covered->WaitForResult());
    }(*manager, answers));
    Frames(20);
    scope.Start(manager->CloseAllViews());
    Frames(20);
    // Closing everything also releases the wait on the covered view, with the default answer.
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(manager->TopView(), nullptr);
    EXPECT_EQ(manager->shown, 0);
}

}  // namespace
}  // namespace hm
