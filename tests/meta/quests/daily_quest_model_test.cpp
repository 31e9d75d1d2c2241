/*
 * Checks the daily quests without any popup: parsing the configuration, the strict value tests,
 * the stored progress record, the handler that turns game reports into progress, and the provider
 * that picks a configuration. Reports go into the handler, which finds the quests whose asset item
 * has the reported kind, applies the value test and raises the fraction kept by the shared quests
 * model. Stored() then reads the record back from disk, so many checks cover what was saved as
 * well as what is in memory. The fixture's clock stands just before local midnight, which lets one
 * test cross into the next day.
 */
#include <limits>
#include <set>

#include <gtest/gtest.h>

#include "content/levels/json_loader.h"
#include "engine/io/file_system.h"
#include "engine/io/record.h"
#include "meta/meta_fixture.h"
#include "meta/quests/daily_quest_config.h"
#include "meta/quests/daily_quest_handler.h"

namespace hm {
namespace {

using meta_testing::At;
using meta_testing::MetaTest;
using Type = DailyQuestType;
using Check = DailyQuestAchievementType;
using namespace std::chrono_literals;

// An entry is kept only when its kind is a name: the kinds given as "6", as the number 6 and as a
// blank are dropped, and so is the plain string. A bad value in another field does not drop the
// entry.
TEST(DailyQuestConfigTest, EntriesAreReadByKindNameAndBadOnesDropped) {
    auto config = DailyQuestConfig::Parse(R"({"dailyQuests": [
        {"subQuestType": "hints", "questType": "hintusing", "achievementValue": 0,
         "repetitionCount": 2, "rewardValue": 5},
        {"subQuestType": "numeric", "questType": "6", "repetitionCount": 1},
        {"subQuestType": "number", "questType": 6, "repetitionCount": 1},
        {"subQuestType": "blank", "questType": " ", "repetitionCount": 1},
        {"subQuestType": "fast", "questType": "LevelCompletionTime", "achievementValue": 60,
         "repetitionCount": 1, "rewardValue": "ten"},
        {"subQuestType": "hints", "questType": "HintUsing", "repetitionCount": 4,
         "rewardValue": 7},
        "not an entry"
    ]})");
    ASSERT_TRUE(config) << config.ErrorText();
    // The raw list still holds all seven array elements, while the map below holds just the two
    // names that could be read.
    EXPECT_EQ(config->DailyQuestsList().size(), 7u);
    ASSERT_EQ(config->DailyQuests.size(), 2u);
    const DailyQuest& hints = config->DailyQuests.at("hints");  // the later entry wins
    // The order is the zero-based position in the array, with dropped entries counted: the second
    // "hints" stands at index 5 and "fast" at index 4.
    EXPECT_EQ(hints.order, 5);
    EXPECT_EQ(hints.questType, Type::HintUsing);
    EXPECT_EQ(hints.repetitionCount, 4);
    EXPECT_EQ(hints.rewardValue, 7);
    const DailyQuest& fast = config->DailyQuests.at("fast");
    EXPECT_EQ(fast.order, 4);
    EXPECT_EQ(fast.achievementValue, 60);
    // The reward "ten" is not a number and reads as 0.
    EXPECT_EQ(fast.rewardValue, 0);

    // Refused are empty text, a root that is a list, quests that are not a list, cut-off text and
    // a missing quest list. A list that is present but empty is accepted, as the provider test at
    // the end relies on.
    for (const char* refused : {"", "[]", R"({"dailyQuests": {}})", "{\"dailyQuests\": [", "{}"})
        EXPECT_FALSE(DailyQuestConfig::Parse(refused)) << refused;
}

TEST(DailyQuestConfigTest, ValueTests) {
    struct Case {
        Check test;
        int value, target;
        bool passes;
    };
    // Less and More are strict, so a value equal to the target fails both. None passes whatever
    // the numbers are, and a test value that is none of the three fails although 1 is more than 0.
    const Case cases[] = {{Check::None, 99, 0, true},   {Check::Less, 59, 60, true},
                          {Check::Less, 60, 60, false}, {Check::More, 61, 60, true},
                          {Check::More, 60, 60, false}, {static_cast<Check>(7), 1, 0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(PassesAchievement(c.test, c.value, c.target), c.passes) << c.value;
}

class DailyQuestModelTest : public MetaTest {
protected:
    // One minute before midnight, so advancing the clock by 61 seconds lands one second into 15
    // March.
    DailyQuestModelTest() : MetaTest(At(date::year{2024} / 3 / 14, 23h + 59min)) {}

    // Writes the given text as the cached configuration and returns a provider initialised from
    // it. The file has to be in place before Init, and each call replaces the copy left by the one
    // before.
    std::shared_ptr<DailyQuestConfigProvider> Provider(const std::string& json) {
        // The copy the content server gave earlier in this run, kept in the cache.
        auto file = JsonLoader::GetLocalPath(DailyQuestAsset::LocalConfigFolder(),
                                             RemoteGameConfig::Data().dailyQuestConfigName);
        EXPECT_TRUE(engine::CreateFolders(file.parent_path()));
        EXPECT_TRUE(engine::WriteFileAtomically(file, std::string_view(json)));
        auto provider = std::make_shared<DailyQuestConfigProvider>();
        Await(provider->Init());
        return provider;
    }
    std::map<std::string, DailyQuestAssetItem> Items(
        std::initializer_list<std::pair<const char*, Type>> items) {
        std::map<std::string, DailyQuestAssetItem> map;
        for (auto [name, type] : items) map[name] = DailyQuestAssetItem{.name = name, .type = type};
        return map;
    }
    DailyQuestData Stored() {
        // Saving runs on worker threads, so they must finish before the file is read.
        app.App().GetScheduler().DrainWorkers();
        auto bytes = engine::ReadFile(app.DataFolder() / quests->FilePath());
        EXPECT_TRUE(bytes);
        auto record = bytes ? engine::DecodeRecord<DailyQuestData>(*bytes)
                            : engine::Result<DailyQuestData>(engine::Error{"no file"});
        // ASSERT cannot be used in a function that returns a value, so a failed read is recorded
        // here and an empty record goes back to the caller.
        EXPECT_TRUE(record);
        return record ? *record : DailyQuestData{};
    }
};

TEST_F(DailyQuestModelTest, ProgressIsAFractionThatCompletesOnce) {
    struct Step {
        bool answer;
        DailyQuestProgressEntry entry;
    };
    // With a count of 3 each report adds a third: 1/3, 2/3, then 1 with the completed flag set. A
    // fourth report still answers true but changes nothing, so a true answer means "is complete",
    // not "has just been completed".
    const Step steps[] = {{false, {0.33333334f, false, false}},
                          {false, {0.6666667f, false, false}},
                          {true, {1, true, false}},
                          {true, {1, true, false}}};
    for (const Step& step : steps) {
        EXPECT_EQ(quests->IncreaseQuestProgress("three", 3), step.answer);
        EXPECT_EQ(Stored().dailyQuestProgress.at("three"), step.entry);
    }
    // A count of zero or below acts like a count of 1: the first report completes the quest, with
    // no division by zero and no negative fraction.
    for (int count : {0, 1, -4}) {
        std::string name = "count" + std::to_string(count);
        EXPECT_TRUE(quests->IncreaseQuestProgress(name, count));
        EXPECT_EQ(Stored().dailyQuestProgress.at(name), (DailyQuestProgressEntry{1, true, false}));
    }
    // True as long as some completed quest is unclaimed; it turns false below once all four have
    // been claimed.
    EXPECT_TRUE(quests->CheckUnreceivedReward());
    // Claiming a name without progress must not create an entry for it.
    quests->SetQuestRewardReceiving("unknown");
    EXPECT_EQ(Stored().dailyQuestProgress.count("unknown"), 0u);
    for (const char* name : {"three", "count0", "count1", "count-4"})
        quests->SetQuestRewardReceiving(name);
    EXPECT_FALSE(quests->CheckUnreceivedReward());
    EXPECT_EQ(Stored().dailyQuestProgress.at("three"), (DailyQuestProgressEntry{1, true, true}));
}

TEST(DailyQuestRepetitionsTest, AStoredFractionStandsForWholeRepetitionsWithinTheCount) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    struct Case {
        float progress;
        int count;
        int done;
    };
    // The fractions of a damaged record, and counts as large as the configuration may give.
    const Case cases[] = {
        {0.6666667f, 3, 2}, {0.33333334f, 3, 1}, {1, kMax, kMax}, {0.5f, kMax, 1073741824},
        {kNaN, 5, 0},       {kInfinity, 5, 5},   {-2, 5, 0},      {7, 5, 5},
        {0.5f, -4, -2}};
    // The product is rounded and kept within the count: half of 2147483647 is 1073741823.5 and
    // gives 1073741824, which a float product could not be trusted to hold exactly. NaN and -2
    // give 0, infinity and 7 give the full 5. A negative count keeps its sign, so 0.5 of -4 is -2.
    for (const Case& test : cases) {
        EXPECT_EQ(DailyQuestDataRepository::RepetitionsDone(test.progress, test.count), test.done)
            << test.progress << " of " << test.count;
    }
}

TEST_F(DailyQuestModelTest, HandlerCountsReportsOfTheItemsKindThatPassTheTest) {
    auto provider = Provider(R"({"dailyQuests": [
        {"subQuestType": "finds_a", "questType": "ItemFinding", "repetitionCount": 2},
        {"subQuestType": "finds_b", "questType": "Unique", "repetitionCount": 1},
        {"subQuestType": "quick", "questType": "LevelCompletionTime", "achievementValue": 60,
         "repetitionCount": 1},
        {"subQuestType": "no_item", "questType": "ItemFinding", "repetitionCount": 1}
    ]})");
    // The quest "no_item" is left out of the items on purpose, and "finds_b" gets another kind
    // here than in the configuration.
    DailyQuestHandler handler(provider,
                              Items({{"finds_a", Type::ItemFinding},
                                     {"finds_b", Type::ItemFinding},
                                     {"quick", Type::LevelCompletionTime}}),
                              *quests);
    std::vector<std::string> completed;
    auto subscription = handler.QuestCompleted.Subscribe(
        [&](const std::string& name) { completed.push_back(name); });

    // The asset item's kind counts, not the configuration's: both quests move on one report.
    handler.UpdateProgress(Type::ItemFinding, 0, Check::None);
    // One report completes finds_b, which needs 1, and brings finds_a to 1 of 2.
    EXPECT_EQ(completed, std::vector<std::string>{"finds_b"});
    handler.UpdateProgress(Type::ItemFinding, 0, Check::None);
    handler.UpdateProgress(Type::ItemFinding, 0, Check::None);
    // The second report completes finds_a; the third finds both complete and must not announce
    // either again.
    EXPECT_EQ(completed, (std::vector<std::string>{"finds_b", "finds_a"}));
    EXPECT_EQ(quests->DailyQuestProgress().count("no_item"), 0u);

    // The target of 60 comes from the configuration. A time of 60 is not less than 60, so no entry
    // is even created, while 59 completes the quest.
    handler.UpdateProgress(Type::LevelCompletionTime, 60, Check::Less);
    EXPECT_EQ(quests->DailyQuestProgress().count("quick"), 0u);
    handler.UpdateProgress(Type::LevelCompletionTime, 59, Check::Less);
    EXPECT_EQ(completed.back(), "quick");
}

TEST_F(DailyQuestModelTest, ProgressEndsAtLocalMidnightAndGoodDayCountsOnceADay) {
    DailyQuestHandler handler(Provider(R"({"dailyQuests": [
        {"subQuestType": "good_day", "questType": "GoodDay", "repetitionCount": 1},
        {"subQuestType": "hints", "questType": "HintUsing", "repetitionCount": 1}]})"),
                              Items({{"good_day", Type::GoodDay}, {"hints", Type::HintUsing}}),
                              *quests);
    CountGoodDay(*quests);
    handler.UpdateProgress(Type::HintUsing, 0, Check::None);
    quests->SetQuestRewardReceiving(kGoodDayQuestName);
    CountGoodDay(*quests);  // claimed today: left alone
    EXPECT_EQ(quests->DailyQuestProgress().at("good_day"),
              (DailyQuestProgressEntry{1, true, true}));
    // The good day is claimed, but the completed hints quest still waits.
    EXPECT_TRUE(quests->CheckUnreceivedReward());

    app.Host().Advance(engine::TestApp::Seconds(61));   // past local midnight
    EXPECT_TRUE(quests->DailyQuestProgress().empty());  // the unclaimed reward is lost
    DailyQuestData stored = Stored();
    EXPECT_TRUE(stored.dailyQuestProgress.empty());
    // The reset time is compared by day only, since the exact second does not matter.
    EXPECT_EQ(date::floor<date::days>(stored.lastResetDateTime),
              date::local_days{date::year{2024} / 3 / 15});
    CountGoodDay(*quests);
    EXPECT_EQ(quests->DailyQuestProgress().at("good_day"),
              (DailyQuestProgressEntry{1, true, false}));

    // A clock set back also starts a new day.
    app.Host().SetDate(At(date::year{2024} / 3 / 10));
    // The last reset was on 15 March, and 10 March is a different day although an earlier one.
    EXPECT_TRUE(quests->DailyQuestProgress().empty());
}

TEST_F(DailyQuestModelTest, ProviderAnswersTheDownloadedConfigurationOverTheBuiltInOne) {
    DailyQuestConfigProvider provider;
    // There is no configuration, not even the built-in one, until Init has run.
    EXPECT_EQ(provider.ActualConfig(), nullptr);
    Await(provider.Init());
    auto builtIn = provider.ActualConfig();
    ASSERT_NE(builtIn, nullptr);
    // The built-in quests agree with the built-in items, and every reported kind has one.
    auto items = DailyQuestAsset::DailyQuestAssetItems();
    std::set<Type> kinds;
    // Each built-in quest needs an item of the same name and kind, because the handler goes by the
    // item's kind and the configuration's numbers.
    for (const auto& [name, quest] : builtIn->DailyQuests) {
        ASSERT_TRUE(items.count(name)) << name;
        EXPECT_EQ(items.at(name).type, quest.questType) << name;
        kinds.insert(quest.questType);
    }
    for (Type reported :
         {Type::MainLevelCompletion, Type::DailyStageCompletion, Type::FreezeUsing, Type::HintUsing,
          Type::LevelCompletionTime, Type::ZoomUsing, Type::ItemFinding, Type::GoodDay,
          Type::SaveProgress, Type::RewardedVideo})
        EXPECT_TRUE(kinds.count(reported)) << static_cast<int>(reported);
    EXPECT_TRUE(builtIn->DailyQuests.count("good_day"));

    // An empty quest list is a valid download, so it replaces the built-in quests and leaves the
    // day without any.
    auto downloaded = Provider(R"({"dailyQuests": []})")->ActualConfig();
    ASSERT_NE(downloaded, nullptr);
    EXPECT_TRUE(downloaded->DailyQuests.empty());
    EXPECT_NE(Provider("not json")->ActualConfig(), nullptr);  // the built-in one stays
}

}  // namespace
}  // namespace hm
