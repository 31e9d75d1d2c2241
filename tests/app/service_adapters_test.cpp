// The views that one feature's services take of another's records: the ads count full-screen
// ads in the progress record, content fixes the level order through it, and the cloud save
// carries the daily stores' progress both ways.

#include "app/service_adapters.h"

#include <gtest/gtest.h>

#include "daily/data/daily_repositories.h"
#include "foundation/records/game_data_repository.h"
#include "foundation/records/storage.h"
#include "support/engine/test_app.h"

namespace hm {
namespace {

class ServiceAdaptersTest : public ::testing::Test {
protected:
    // Runs a task to its end on the app's frames.
    template <typename T>
    T Run(engine::Task<T> task) {
        // The task and this call share the result, so the coroutine has somewhere to write
        // whenever it finishes. An empty optional means not done yet; if the wait runs out, the
        // test is marked failed and the caller gets a default T, which is null for a pointer.
        auto result = std::make_shared<std::optional<T>>();
        app.App().Tasks().Start(
            [](engine::Task<T> task, std::shared_ptr<std::optional<T>> out) -> engine::Task<> {
                *out = co_await std::move(task);
            }(std::move(task), result));
        EXPECT_TRUE(app.WaitUntil([&] { return result->has_value(); }));
        return result->value_or(T{});
    }
    // A task without a value has nothing to put in an optional, so it is wrapped in one that
    // yields true and handed to the overload above.
    void Run(engine::Task<> task) {
        Run([](engine::Task<> task) -> engine::Task<bool> {
            co_await std::move(task);
            co_return true;
        }(std::move(task)));
    }
    GameDataRepository& Progress() { return *Run(Storage::GetRepository<GameDataRepository>()); }

    engine::TestApp app;
};

TEST_F(ServiceAdaptersTest, TheAdsCountFullScreenAdsInTheSavedProgress) {
    auto ads = AdProgressOverRecords();
    EXPECT_EQ(Run(ads->CurrentLevel()), 1);
    int changes = 0;
    // Subscribed after the level was read, so that only the two ads are counted.
    engine::Subscription counted = Progress().Changed.Subscribe([&] { ++changes; });
    EXPECT_EQ(Run(ads->AddFullScreenAd()), 1);
    EXPECT_EQ(Run(ads->AddFullScreenAd()), 2);
    EXPECT_EQ(Progress().FullScreenAds(), 2);
    EXPECT_EQ(changes, 2) << "each count is committed";
}

TEST_F(ServiceAdaptersTest, ContentFixesTheLevelOrderInOneEditOfTheRecord) {
    // The first call gives a function, and the second pair of parentheses calls it for the task.
    // The check below asks for the function afresh and still has to get the same view.
    IPlayerProgress* progress = Run(PlayerProgressOverRecords()());
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(Run(PlayerProgressOverRecords()()), progress) << "one view per run";
    int changes = 0;
    engine::Subscription changed = progress->Changed().Subscribe([&] { ++changes; });
    // Both fields are set within one edit, so subscribers hear of it once: changes is 1, not 2.
    progress->UpdateSavedParameters([](SavedParameters& saved) {
        saved.levelOrder = "order_b.json";
        saved.isRestart = true;
    });
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Progress().LevelOrder(), "order_b.json");
    EXPECT_TRUE(Progress().IsRestart());
    EXPECT_FALSE(Progress().IsDailyQuestsEnabled()) << "what the edit left alone stays";
}

TEST_F(ServiceAdaptersTest, TheCloudSaveReplacesAndReadsTheDailyProgress) {
    auto daily = DailyProgressOverStores();
    DailyProgress restored{.Days = {{{2026, 3, 14}, 2}, {{2026, 3, 15}, 3}},
                           .Bonuses = {{{2026, 3}, 11}}};
    Run(daily->Replace(restored));
    EXPECT_EQ(Run(daily->Current()), restored);
    // Reads the store directly, not through the view that wrote it: the entry for 15 March 2026
    // was given as 3 and has to come back as 3 completed stages.
    auto* days = Run(daily::DailyDataRepository::Get());
    ASSERT_NE(days, nullptr);
    EXPECT_EQ(days->GetDailyLevel(2026, 3, 15).CompletedStages, 3)
        << "the store's working map follows at once";
}

}  // namespace
}  // namespace hm
