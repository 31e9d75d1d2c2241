/*
 * Checks the daily mode's saved progress, its date rules and its month files. The storage tests
 * play a GameRun on a temporary folder: they await the repositories, change them through setters,
 * and let the work settle; a second GameRun on the same folder acts as a restart. Days and bonuses
 * belong to one progress record but have a repository each, so several tests check that saving
 * through one keeps what the other holds. The month tests go from JSON to level ids, first from a
 * literal and then through the loader with a test server.
 */
#include <gtest/gtest.h>

#include "content/content_fixture.h"
#include "content/levels/content_manager.h"
#include "daily/data/daily_config.h"
#include "daily/data/daily_repositories.h"
#include "daily/data/daily_utils.h"
#include "daily/data/month_data.h"
#include "engine/io/record.h"

namespace hm::daily {
namespace {

using namespace std::chrono_literals;
using date::local_days;
using date::year;

// A run of the game on the data folder: the stores are per run.
struct GameRun {
    explicit GameRun(const std::filesystem::path& folder) : runtime(host, {.dataFolder = folder}) {}

    // Runs a task to its end from plain test code by pumping frames, 1000 at most, until the
    // coroutine below has stored the value.
    template <typename T>
    T Await(engine::Task<T> task) {
        std::optional<T> value;
        engine::TaskScope scope;
        // The task and the target are parameters, not captures, because the lambda is a temporary
        // and the coroutine may stay suspended long after this statement.
        scope.Start([](engine::Task<T> task, std::optional<T>& value) -> engine::Task<> {
            value = co_await std::move(task);
        }(std::move(task), value));
        // The files are read on the workers: each frame waits for them, however busy the machine.
        for (int i = 0; i < 1000 && !value; ++i) {
            runtime.GetScheduler().DrainWorkers();
            runtime.Frame();
        }
        EXPECT_TRUE(value);
        return *value;
    }
    // Lets queued worker jobs finish, then runs one frame for what they hand back. Used before
    // looking at the file or ending a run, so that saves have been carried out.
    void Settle() {
        runtime.GetScheduler().DrainWorkers();
        runtime.Frame();
    }

    // The runtime is built on the host, so the host must be declared first; it is then also
    // destroyed last.
    engine::HeadlessHost host;
    engine::Runtime runtime;
};

class DailyDataTest : public ::testing::Test {
protected:
    engine::TemporaryFolder data;
    // Built from data, so it must stay declared after it.
    std::filesystem::path file = data / "DailyChallenge" / "Save.dat";
};

TEST_F(DailyDataTest, AFirstStartWritesAFreshRecordAtOnce) {
    GameRun run(data.Path());
    DailyDataRepository* days = run.Await(DailyDataRepository::Get());
    BonusStorageDataRepository* bonus = run.Await(BonusStorageDataRepository::Get());
    run.Settle();
    // No setter has been called: loading alone creates the file.
    EXPECT_TRUE(engine::Exists(file));
    EXPECT_TRUE(days->NeedShowWelcomePopup());
    EXPECT_EQ(days->GetDailyLevel(2026, 6, 1).CompletedStages, 0);
    EXPECT_EQ(bonus->GetBonusLevel(2026, 6, true).MaxFoundDifferences, 0);
    // Within one run, asking again gives the same repository object.
    EXPECT_EQ(run.Await(DailyDataRepository::Get()), days);
}

TEST_F(DailyDataTest, StagesAreClampedAndReplacedAndScoresAreTheLatest) {
    GameRun run(data.Path());
    DailyDataRepository* days = run.Await(DailyDataRepository::Get());
    BonusStorageDataRepository* bonus = run.Await(BonusStorageDataRepository::Get());
    struct Case {
        int stored, expected;
    };
    // Stages are held to 0..3, so 5 becomes 3 and -1 becomes 0. The last row stores 1 over 3 and
    // reads 1: a set replaces the value even when it is lower.
    for (Case c : {Case{5, 3}, Case{-1, 0}, Case{3, 3}, Case{1, 1}}) {
        days->SetDailyLevelProgress(2026, 6, 2, c.stored);
        EXPECT_EQ(days->GetDailyLevel(2026, 6, 2).CompletedStages, c.expected) << c.stored;
    }
    bonus->SetBonusProgress(2026, 5, 12);
    // The later score wins though it is lower: 9 replaces 12.
    bonus->SetBonusProgress(2026, 5, 9);
    EXPECT_EQ(bonus->GetBonusLevel(2026, 5, true).MaxFoundDifferences, 9);
}

TEST_F(DailyDataTest, BothStoresSurviveARestartInEitherOrder) {
    for (bool stageFirst : {true, false}) {
        SCOPED_TRACE(stageFirst);
        // Clears the first pass's save, which would otherwise let the second pass succeed on old
        // values.
        std::filesystem::remove_all(data / "DailyChallenge");
        {
            // This run ends with the inner block, so the next one has to read everything back from
            // disk.
            GameRun run(data.Path());
            DailyDataRepository* days = run.Await(DailyDataRepository::Get());
            BonusStorageDataRepository* bonus = run.Await(BonusStorageDataRepository::Get());
            // Exactly one of the two stage lines runs, before or after the bonus save. Whichever
            // store saves last must not drop the other's part.
            if (stageFirst) days->SetDailyLevelProgress(2026, 6, 3, 2);
            bonus->SetBonusProgress(2026, 6, 11);
            if (!stageFirst) days->SetDailyLevelProgress(2026, 6, 3, 2);
            run.Settle();
        }
        GameRun run(data.Path());
        DailyDataRepository* days = run.Await(DailyDataRepository::Get());
        BonusStorageDataRepository* bonus = run.Await(BonusStorageDataRepository::Get());
        // Fetching straight after a load must leave the loaded values as they were.
        days->FetchLevels();
        bonus->FetchData();
        EXPECT_EQ(days->GetDailyLevel(2026, 6, 3).CompletedStages, 2);
        EXPECT_EQ(bonus->GetBonusLevel(2026, 6, true).MaxFoundDifferences, 11);
    }
}

// A save record with the welcome flag and the days, keyed by year, month and day, but with no
// bonus field at all.
struct WithoutBonus {
    bool NeedShowWelcomePopup = false;
    std::map<std::tuple<int, int, int>, int> Days;
    static constexpr std::string_view TypeName = "DailyChallengeData.Model";
    static constexpr auto Fields =
        engine::Fields(engine::Field("NeedShowWelcomePopup", &WithoutBonus::NeedShowWelcomePopup),
                       engine::Field("Days", &WithoutBonus::Days));
};

TEST_F(DailyDataTest, ARecordWithoutBonusesReadsWithNoneAndAFetchNeverLowers) {
    ASSERT_TRUE(engine::CreateFolders(file.parent_path()));
    WithoutBonus old{.Days = {{{2026, 6, 1}, 2}}};
    // Written before the run starts, since the repositories read the file when first awaited.
    ASSERT_TRUE(engine::WriteFileAtomically(file, *engine::EncodeRecord(old)));
    GameRun run(data.Path());
    DailyDataRepository* days = run.Await(DailyDataRepository::Get());
    BonusStorageDataRepository* bonus = run.Await(BonusStorageDataRepository::Get());
    // A fresh record would say true, so false shows that the prepared file was really read.
    EXPECT_FALSE(days->NeedShowWelcomePopup());
    EXPECT_TRUE(bonus->Bonuses().empty());

    local_days a = local_days{year{2026} / 6 / 1}, b = local_days{year{2026} / 6 / 2};
    days->SetDailyLevelProgress(2026, 6, 1, 3);
    days->SetDailyLevelProgress(2026, 6, 2, 1);
    // The bridge holds 2 for day 1 and nothing for day 2. The fetch keeps the larger value, so day
    // 1 stays at 3, and day 2, absent from the bridge, keeps its 1.
    days->GetUpdateBridge()->Days = {{{2026, 6, 1}, 2}};
    days->FetchLevels();
    EXPECT_EQ(days->DaysData(), (std::map<local_days, int>{{a, 3}, {b, 1}}));
    // Now the store is the lower side: 1 against 2 gives 2, and a second fetch changes nothing
    // more.
    days->SetDailyLevelProgress(2026, 6, 1, 1);
    days->GetUpdateBridge()->Days = {{{2026, 6, 1}, 2}};
    days->FetchLevels();
    days->FetchLevels();
    EXPECT_EQ(days->DaysData().at(a), 2);
}

TEST_F(DailyDataTest, ACloudCopyReachesTheStoresAtOnceAndAStoreSaveKeepsIt) {
    GameRun run(data.Path());
    DailyDataRepository* days = run.Await(DailyDataRepository::Get());
    BonusStorageDataRepository* bonus = run.Await(BonusStorageDataRepository::Get());
    days->SetDailyLevelProgress(2026, 6, 1, 1);
    // Made apart from the repositories, yet what it replaces shows in them without a fetch.
    DailyProgressModel model;
    DailyProgress cloud{.Days = {{{2026, 6, 1}, 3}, {{2026, 6, 2}, 2}},
                        .Bonuses = {{{2026, 5}, 7}}};
    // The wrapper returns a bool so that Await has a value to wait for.
    run.Await([](DailyProgressModel& model, DailyProgress cloud) -> engine::Task<bool> {
        co_await model.Replace(std::move(cloud));
        co_return true;
    }(model, cloud));
    EXPECT_EQ(days->GetDailyLevel(2026, 6, 1).CompletedStages, 3);
    EXPECT_EQ(bonus->GetBonusLevel(2026, 5, true).MaxFoundDifferences, 7);
    // A store saving before its next fetch writes the restored values, not older ones.
    days->SetDailyLevelProgress(2026, 6, 3, 1);
    bonus->SetBonusProgress(2026, 6, 4);
    run.Settle();
    DailyProgress now = run.Await(model.Current());
    // Day 1 shows the cloud's 3 rather than the earlier 1, day 2 came only from the cloud, and day
    // 3 was added by the store afterwards.
    EXPECT_EQ(now.Days, (std::map<std::tuple<int, int, int>, int>{
                            {{2026, 6, 1}, 3}, {{2026, 6, 2}, 2}, {{2026, 6, 3}, 1}}));
    EXPECT_EQ(now.Bonuses, (std::map<std::pair<int, int>, int>{{{2026, 5}, 7}, {{2026, 6}, 4}}));
}

TEST_F(DailyDataTest, DaysAreCompletedAndAvailableByTheirDate) {
    GameRun run(data.Path());  // the headless date is 15 June 2026
    EXPECT_TRUE(
        DailyLevelViewData(date::local_seconds{local_days{year{2026} / 6 / 1}}, 3).Completed());
    EXPECT_FALSE(
        DailyLevelViewData(date::local_seconds{local_days{year{2026} / 6 / 1}}, 2).Completed());
    // Today itself is already available; tomorrow is not.
    EXPECT_TRUE(
        DailyLevelViewData(date::local_seconds{local_days{year{2026} / 6 / 15}}, 0).AvailableDay);
    EXPECT_FALSE(
        DailyLevelViewData(date::local_seconds{local_days{year{2026} / 6 / 16}}, 0).AvailableDay);
    // The constructor's 7 stages come out as 3, and month and day are printed without leading
    // zeros.
    EXPECT_EQ(DailyLevel(date::local_seconds{local_days{year{2026} / 6 / 4}}, 7).ToString(),
              "[2026.6.4] Stage = 3");
    EXPECT_EQ(BonusGameLevelData(2026, 6, true, 4).ToString(), "[2026.6], Available = True");
    EXPECT_TRUE(StorageMonthData(2026, 6, 30, 30).Available);
}

TEST_F(DailyDataTest, TheCalendarOpensTheConfiguredMonths) {
    auto end_of_august = date::local_days{year{2026} / 8 / 31} + 9h;
    // The last month counts as the first of the 18, so the start lies 17 months back: August 2026
    // gives March 2025. The day and the time of day are kept, and a count of 1 returns the date
    // itself.
    EXPECT_EQ(Config::StartDateFrom(end_of_august, 18), date::local_days{year{2025} / 3 / 31} + 9h);
    EXPECT_EQ(Config::StartDateFrom(end_of_august, 1), end_of_august);
    // March has the 31st; February does not.
    EXPECT_EQ(Config::StartDateFrom(date::local_days{year{2026} / 3 / 31}, 2),
              date::local_days{year{2026} / 2 / 28});
}

TEST_F(DailyDataTest, MonthFilesNameLevelsByDayAndStage) {
    // Day 2 has a single entry, standing first but keyed as level 2, to test entries whose place
    // and key disagree.
    auto month = engine::FromJson<MonthData>(R"({
        "bonus_level": {"bonus_level_id": 202606, "bonus_level_logo": "x"},
        "challenges": [
            {"id": 1, "date": "", "levels": [{"challenge_level_1": "d1s1"},
                                             {"challenge_level_2": "d1s2"},
                                             {"challenge_level_3": "d1s3"}]},
            {"id": 2, "date": "", "levels": [{"challenge_level_2": "wrong"}]}]})");
    ASSERT_TRUE(month) << month.ErrorText();
    std::optional<MonthData> m = *month;
    EXPECT_EQ(LevelIdOf(m, 1, 1), "d1s1");
    EXPECT_EQ(LevelIdOf(m, 1, 3), "d1s3");
    // Outside the file are day 3, day 0, stage 4 and stage 0. For day 2, stage 1 finds an entry
    // with the wrong key and stage 2 finds no second entry, so neither yields an id.
    for (auto [day, stage] : {std::pair{3, 1}, {1, 4}, {1, 0}, {2, 1}, {2, 2}, {0, 1}}) {
        EXPECT_FALSE(LevelIdOf(m, day, stage)) << day << "/" << stage;
    }
    EXPECT_FALSE(LevelIdOf(std::nullopt, 1, 1));
    // The bonus id is a number in the JSON but is handed out as text.
    EXPECT_EQ(BonusLevelIdOf(m), "202606");
    EXPECT_EQ(MonthFileName(2026, 3), "2026-3.json");
}

class DailyMonthTest : public ContentTest {};

TEST_F(DailyMonthTest, AMonthFileComesFromTheServerOnceAndHostileIdsFetchNothing) {
    // The level id contains parent-folder steps, so used as a file name it would point outside the
    // levels folder.
    server.Answer(
        "/Glimmora/DailyChallengesAndroid/2026-6.json",
        {.body = R"({"challenges": [{"levels": [{"challenge_level_1": "../../game"}]}]})"});
    JsonLoader loader;
    auto month = Run(LoadMonth(loader, 2026, 6));
    ASSERT_TRUE(month);
    // The loaded month is also kept on disk under its own file name.
    EXPECT_TRUE(engine::Exists(data / "DailyConfigs" / "2026-6.json"));
    auto id = LevelIdOf(month, 1, 1);
    ASSERT_TRUE(id);
    BaseContentManager stages(std::string(StageRemoteFolder), Config::LocalLevelsFolder());
    EXPECT_FALSE(Run(stages.GetLevel(*id)));
    // The single request is the month file; asking for the level sent none.
    EXPECT_EQ(server.Received().size(), 1u);
}

TEST_F(DailyMonthTest, DatesAndTexts) {
    EXPECT_EQ(*DailyUtils::GetDate("2026-01-02 03:04:05"),
              date::local_days{year{2026} / 1 / 2} + 3h + 4min + 5s);
    // Fields need their full width, the time must be there, and nothing may follow it.
    for (const char* bad : {"2026-1-2 03:04:05", "2026-01-02", "2026-01-02 03:04:05Z", "soon"}) {
        EXPECT_FALSE(DailyUtils::GetDate(bad)) << bad;
    }
    EXPECT_EQ(DailyUtils::GetDate(2026, 2), date::local_days{year{2026} / 2 / 1});
    engine::TemporaryFolder resources;
    ASSERT_TRUE(engine::CreateFolders(resources / "strings"));
    ASSERT_TRUE(engine::WriteFileAtomically(resources / "strings/en.json",
                                            std::string_view(R"({"texts_stage": "Stage"})")));
    // Must come before the lookups, which read these strings. A key with no text comes back as the
    // key itself.
    SetBuiltInResources(engine::Resources(resources.Path()));
    EXPECT_EQ(DailyUtils::GetText("texts_stage"), "Stage");
    EXPECT_EQ(DailyUtils::GetText("texts_missing"), "texts_missing");
}

}  // namespace
}  // namespace hm::daily
