/*
 * Supplies the table that ties quest names to the kind of report, row template, transition and
 * title key they use. The table sits in the runtime's state, starting from the built-in list, and
 * Instance gives out a reference that can be modified. Names are the link to the rest: the handler
 * looks up each configured quest here by name and passes over one it does not find.
 */
#include "meta/quests/daily_quest_asset.h"

#include "engine/runtime/runtime.h"

namespace hm {

namespace {
using Type = DailyQuestType;
using Transition = DailyQuestTransitionType;
using Test = DailyQuestAchievementType;

DailyQuestAsset BuiltIn() {
    auto item = [](std::string name, Type type, Test test, Transition transition) {
        // The key has to be composed before the name is moved from below; "use_hint" gives
        // "quest_use_hint".
        std::string key = "quest_" + name;
        return DailyQuestAssetItem{
            std::move(name), DailyQuestAsset::kPanelTemplate, type, test, transition,
            std::move(key)};
    };
    // "good_day" must stay equal to kGoodDayQuestName, under which CountGoodDay records its
    // progress.
    DailyQuestAsset asset;
    // Named as the content server names them; each kind the game reports has one.
    asset.dailyQuestAssetItems = {
        item("good_day", Type::GoodDay, Test::None, Transition::None),
        item("find_differences", Type::ItemFinding, Test::None, Transition::MainFlow),
        item("win_levels", Type::MainLevelCompletion, Test::None, Transition::MainFlow),
        item("win_daily_stages", Type::DailyStageCompletion, Test::None, Transition::DailyFlow),
        item("quick_win", Type::LevelCompletionTime, Test::Less, Transition::MainFlow),
        item("use_hint", Type::HintUsing, Test::None, Transition::MainFlow),
        item("use_freeze", Type::FreezeUsing, Test::None, Transition::MainFlow),
        item("use_zoom", Type::ZoomUsing, Test::None, Transition::MainFlow),
        item("watch_video", Type::RewardedVideo, Test::None, Transition::None),
        item("save_progress", Type::SaveProgress, Test::None, Transition::None),
    };
    return asset;
}

struct Loaded {
    DailyQuestAsset asset = BuiltIn();
};
}  // namespace

DailyQuestAsset& DailyQuestAsset::Instance() {
    return engine::Runtime::Get().State<Loaded>().asset;
}

// The map holds copies, so a caller that keeps it does not see later changes to the asset.
std::map<std::string, DailyQuestAssetItem> DailyQuestAsset::DailyQuestAssetItems() {
    std::map<std::string, DailyQuestAssetItem> items;
    for (const DailyQuestAssetItem& item : Instance().dailyQuestAssetItems)
        items.emplace(item.name, item);
    return items;
}

}  // namespace hm
