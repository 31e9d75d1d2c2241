/*
 * Checks the lobby tile for today's level: its date, stars, fill and play button at different
 * numbers of finished stages. Place writes the progress before it builds the tile, and the test
 * then runs Init and Show before reading what it displays.
 */
#include "daily/calendar/daily_preview.h"

#include <gtest/gtest.h>

#include "daily/daily_fixture.h"
#include "daily/data/daily_config.h"
#include "daily/data/daily_utils.h"

namespace hm::daily {
namespace {

using testing::OnDate;

class DailyPreviewTest : public testing::DailyScreenTest {
protected:
    DailyPreviewTest() : DailyScreenTest(OnDate(2026, 3, 5)) { Config::Register(); }
    DailyPreview& Place(int stagesToday) {
        DailyDataRepository* days = Await(DailyDataRepository::Get());
        days->SetDailyLevelProgress(2026, 3, 5, stagesToday);
        engine::Node& canvas = runtime.Scenes().PersistentScene().CreateRoot("Lobby");
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::CanvasScaler>().SetReferenceResolution({1080, 1920});
        // The batch lasts until Place returns, so the whole tile is built inside it.
        engine::SceneManager::BuildBatch batch(runtime.Scenes());
        return *BuildDailyPreview(canvas).GetComponent<DailyPreview>();
    }
    std::vector<std::string> Stars(DailyPreview& tile) {
        std::vector<std::string> names;
        for (auto& star : tile._dailyPreviewProgressBar->stars) names.push_back(star->Name());
        return names;
    }
};

TEST_F(DailyPreviewTest, TodaysDateAndStagesAfterItIsPlaced) {
    struct Case {
        int stages;
        std::vector<std::string> stars;
    };
    for (const Case& c :
         {Case{0, {"progress_slot_empty", "progress_slot_empty", "progress_slot_empty"}},
          Case{2, {"icon_star", "icon_star", "progress_slot_empty"}},
          Case{3, {"icon_star", "icon_star", "icon_star"}}}) {
        SCOPED_TRACE(c.stages);
        DailyPreview& tile = Place(c.stages);
        app.Frames(1);
        // A tile that has merely been placed takes no input; the tap further down works once Init
        // and Show have run.
        EXPECT_FALSE(tile._canvasGroup->Interactable());
        // Await hands back a value, so the two steps are wrapped in a task that returns one.
        Await([](DailyPreview& tile) -> engine::Task<bool> {
            co_await tile.Init();
            co_await tile.Show();
            co_return true;
        }(tile));
        EXPECT_EQ(tile._date->GetText(), "5 " + DailyUtils::GetText("daily_month_3"));
        EXPECT_EQ(Stars(tile), c.stars);
        // The bar fills by thirds: two stages give 2 / 3.
        EXPECT_FLOAT_EQ(tile._dailyPreviewProgressBar->slider->Fill(), c.stages / 3.f);
        int plays = 0;
        auto heard = tile.PlayButtonClicked.Subscribe([&] { ++plays; });
        TapOn(*tile.GetNode().Find("Play"));
        EXPECT_EQ(plays, 1);
        // The tile is removed before the next round places and taps a new one.
        tile.GetNode().Destroy();
        app.Frames(1);
    }
}

}  // namespace
}  // namespace hm::daily
