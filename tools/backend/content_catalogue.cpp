/*
 * Turns a key into the bytes and content type of one object, built afresh on each call. Find()
 * picks the kind of object by the key's prefix, then either writes JSON or a page, or has a level
 * planned, drawn and packed. Keys() goes the other way and lists the keys Find() is meant to
 * answer, so a change to a folder, a file name or an id has to be made in both. The members are
 * set in the constructor and only read afterwards.
 */
#include "content_catalogue.h"

#include <array>
#include <charconv>

#include <fmt/format.h>

#include "level_bundles.h"

namespace backend {
namespace {

constexpr std::string_view kMainFolder = "Glimmora/BundlesAndroid/";
constexpr std::string_view kMonthFolder = "Glimmora/DailyChallengesAndroid/";
// Lies inside the month folder, so a daily key also starts with the month prefix and has to be
// tested for first.
constexpr std::string_view kDailyFolder = "Glimmora/DailyChallengesAndroid/Content/";
constexpr std::string_view kBonusFolder = "Glimmora/BonusAndroid/";
constexpr std::string_view kQuestFolder = "Glimmora/DailyQuestAndroid/";
constexpr std::string_view kBundleExtension = ".corvane3d";

// The terms and privacy pages in each language they exist in, and the game's store page.
constexpr std::array<std::string_view, 7> kPages = {
    "terms", "terms_jp", "terms_ko", "privacy", "privacy_jp", "privacy_ko", "store"};

ContentObject Text(const std::string& text, std::string type) {
    return {Bytes(text.begin(), text.end()), std::move(type)};
}

// A missing key, a value that is not a string and an empty string all give the fallback, so the
// names made from it are never empty.
std::string StringOr(const nlohmann::ordered_json& config, const char* key, const char* fallback) {
    auto found = config.find(key);
    return found != config.end() && found->is_string() && !found->get<std::string>().empty()
               ? found->get<std::string>()
               : fallback;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    // substr() shortens the count to what is there, so a text shorter than the prefix simply
    // compares unequal.
    return text.substr(0, prefix.size()) == prefix;
}

// A whole decimal number without a sign or a leading zero.
std::optional<int> Decimal(std::string_view text) {
    int value = 0;
    // Nine digits at most reach 999999999, which fits an int. Refusing a leading zero leaves one
    // spelling for each number, and also refuses "0" itself.
    if (text.empty() || text.size() > 9 || text[0] == '0') return std::nullopt;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that is not a digit, so "3x" would give 3 if the end
    // were not checked.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "2024-3.json" and no other spelling of that month.
std::optional<date::year_month> ParseMonthFile(std::string_view name) {
    // Eleven characters is the shortest name, a one-digit month, and the length test comes first
    // so that the later indexing stays in range.
    if (name.size() < 11 || name.substr(name.size() - 5) != ".json" || name[4] != '-') {
        return std::nullopt;
    }
    auto year = Decimal(name.substr(0, 4));
    // Ten characters are not the month: four of year, the dash and five of extension.
    // "2024-3.json" leaves one, "3", and "2024-12.json" leaves two, "12"; "2024-03.json" is
    // refused for its leading zero.
    auto month = Decimal(name.substr(5, name.size() - 10));
    if (!year || !month || *year < 2000 || *year > 2199 || *month < 1 || *month > 12) {
        return std::nullopt;
    }
    return date::year{*year} / date::month{static_cast<unsigned>(*month)};
}

std::optional<ContentObject> Bundle(LevelFamily family, std::string_view name, int mainLevels) {
    // A name that is nothing but the extension is refused too, so the level id is never empty.
    if (name.size() <= kBundleExtension.size() ||
        name.substr(name.size() - kBundleExtension.size()) != kBundleExtension) {
        return std::nullopt;
    }
    // The id is what stands before the extension: "12.corvane3d" gives "12".
    LevelRef level{family, std::string(name.substr(0, name.size() - kBundleExtension.size()))};
    auto plan = PlanOf(level, mainLevels);
    // No plan means there is no such level, which the caller sees as an unknown key. That differs
    // from a level that exists but could not be drawn in full.
    if (!plan) return std::nullopt;
    Level made = MakeLevel(*plan);
    // Fewer points than planned gives an object marked incomplete, with no body. The server
    // answers it with 500 where an unknown key gets 404.
    if (static_cast<int>(made.points.size()) != plan->differences) {
        return ContentObject{{}, "", false};
    }
    return ContentObject{BundleOf(level, made), "application/zip"};
}

std::string Page(std::string_view name) {
    // The privacy text is the default, so "privacy", "privacy_jp" and "privacy_ko" need no branch.
    // The terms are matched by prefix, and every language gets the same English text.
    std::string title = "Privacy policy";
    std::string body =
        "This policy is a placeholder served by the local backend. Nothing you do in the game "
        "leaves this computer.";
    if (StartsWith(name, "terms")) {
        title = "Terms of use";
        body = "These terms are a placeholder served by the local backend.";
    } else if (name == "store") {
        title = "Harrowmere";
        body = "The store page is a placeholder served by the local backend.";
    }
    // The title is used twice through {0}. This is a format string, so a literal brace added to
    // the style would have to be doubled.
    return fmt::format(
        "<!doctype html>\n<html><head><meta charset=\"utf-8\"><title>Harrowmere: {0}</title>"
        "</head>\n<body style=\"background:#fbf3e4;color:#1f4f55;font-family:sans-serif;"
        "max-width:40em;margin:3em auto\">\n<h1>{0}</h1>\n<p>{1}</p>\n</body></html>\n",
        title, body);
}

}  // namespace

// The ordered type keeps the members in the order written here when the configuration is served.
// The level-order and quest file names equal the constructor's fallbacks, so leaving either out of
// a configuration changes no key.
nlohmann::ordered_json DefaultRemoteConfig() {
    return nlohmann::ordered_json{{"levels_order", "order_harrowmere2.json"},
                                  {"cohort_name", "default"},
                                  {"rate_and_review_index", 2},
                                  {"inter_start_index", 2},
                                  {"inter_time_interval", 120},
                                  {"available_daily_month", 18},
                                  {"daily_challenge_popup_index", 11},
                                  {"main_level_timer", 120},
                                  {"is_play_offline", true},
                                  {"daily_ads_rewarded", false},
                                  {"daily_challenge_tutor", true},
                                  {"base_chest_interval", 7},
                                  {"chest_interval_multiplier", 1.08},
                                  {"booster_set", "1,0,1,0,1,0,1,0,0,1"},
                                  {"coin_set", "2,2,2,2,2"},
                                  {"is_bonus_progress_enabled", true},
                                  {"coins_start", 0},
                                  {"shop_hint_rew", true},
                                  {"coins_freeze", 15},
                                  {"coins_hint", 15},
                                  {"is_daily_quests_enabled", true},
                                  {"daily_quest_config_name", "daily_quest_config1.json"},
                                  {"daily_quests_tutor_index", 1}};
}

ContentCatalogue::ContentCatalogue(nlohmann::ordered_json remoteConfig, int mainLevels)
    : _remoteConfig(std::move(remoteConfig)),
      _mainLevels(mainLevels),
      _levelOrderName(StringOr(_remoteConfig, "levels_order", "order_harrowmere2.json")),
      _questConfigName(
          StringOr(_remoteConfig, "daily_quest_config_name", "daily_quest_config1.json")) {}

// Gives nothing for an unknown key. A known level that could not be completed still gives an
// object, so callers must look at its `complete` flag before using the body.
std::optional<ContentObject> ContentCatalogue::Find(std::string_view key) const {
    if (key == kRemoteConfigKey) return Text(_remoteConfig.dump(2), "application/json");
    if (key == kProbeKey) return Text("ok\n", "text/plain");
    if (StartsWith(key, kSiteFolder)) {
        std::string_view page = key.substr(kSiteFolder.size());
        for (auto name : kPages) {
            // "site/terms/" and "site/terms/index.html" give the same page, while "site/terms"
            // without the slash is unknown. The name must match in full, so "terms" does not
            // answer for "terms_jp".
            if (page == fmt::format("{}/", name) || page == fmt::format("{}/index.html", name)) {
                return Text(Page(name), "text/html; charset=utf-8");
            }
        }
        return std::nullopt;
    }
    if (StartsWith(key, kDailyFolder)) {
        return Bundle(LevelFamily::Daily, key.substr(kDailyFolder.size()), _mainLevels);
    }
    if (StartsWith(key, kMonthFolder)) {
        auto month = ParseMonthFile(key.substr(kMonthFolder.size()));
        if (!month) return std::nullopt;
        return Text(MonthJson(*month), "application/json");
    }
    if (StartsWith(key, kBonusFolder)) {
        return Bundle(LevelFamily::Bonus, key.substr(kBonusFolder.size()), _mainLevels);
    }
    if (StartsWith(key, kQuestFolder)) {
        // Only the configured file name exists in this folder; the default name is unknown once
        // the configuration gives another.
        if (key.substr(kQuestFolder.size()) != _questConfigName) return std::nullopt;
        return Text(QuestConfigJson(), "application/json");
    }
    if (StartsWith(key, kMainFolder)) {
        std::string_view name = key.substr(kMainFolder.size());
        // The order file shares its folder with the main bundles, so its name is tried before the
        // key is read as a level.
        if (name == _levelOrderName) return Text(LevelOrderJson(_mainLevels), "application/json");
        return Bundle(LevelFamily::Main, name, _mainLevels);
    }
    return std::nullopt;
}

std::vector<std::string> ContentCatalogue::Keys(int months, date::year_month current) const {
    std::vector<std::string> keys = {std::string(kRemoteConfigKey), std::string(kProbeKey),
                                     fmt::format("{}{}", kMainFolder, _levelOrderName),
                                     fmt::format("{}{}", kQuestFolder, _questConfigName)};
    // Each page is listed once, in its slash form, though Find() also takes the index.html
    // spelling.
    for (auto page : kPages) keys.push_back(fmt::format("{}{}/", kSiteFolder, page));
    // Runs from the oldest month to the current one. With `months` 2 and a current month of
    // 2024-1, i = 1 gives 2023-12, the subtraction carrying into the year, and i = 0 gives 2024-1.
    // Zero months list no monthly content.
    for (int i = months - 1; i >= 0; --i) {
        date::year_month month = current - date::months{i};
        // The month is written without padding, as "2024-3.json", because ParseMonthFile() refuses
        // "2024-03.json".
        keys.push_back(fmt::format("{}{}-{}.json", kMonthFolder, static_cast<int>(month.year()),
                                   static_cast<unsigned>(month.month())));
        keys.push_back(fmt::format("{}{}{}", kBonusFolder, BonusLevelId(month), kBundleExtension));
        auto last = date::year_month_day_last(month.year(), date::month_day_last(month.month()));
        for (unsigned d = 1; d <= static_cast<unsigned>(last.day()); ++d) {
            // Three stages a day, as in MonthJson(): a month of 31 days adds 93 keys here. Both
            // take the ids from DailyStageId(), so the month file names the same stages that are
            // listed.
            for (int stage = 1; stage <= 3; ++stage) {
                keys.push_back(fmt::format("{}{}{}", kDailyFolder,
                                           DailyStageId(month / date::day{d}, stage),
                                           kBundleExtension));
            }
        }
    }
    for (int n = 1; n <= _mainLevels; ++n) {
        keys.push_back(fmt::format("{}{}{}", kMainFolder, n, kBundleExtension));
    }
    return keys;
}

std::string LevelOrderJson(int mainLevels) {
    // Highest level first, down to level 1; each path is the level's number.
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    // For three levels the entries come out as 3, 2, 1. The position is a number and the path a
    // string, and with no levels the array is empty but still present.
    for (int n = mainLevels; n >= 1; --n) {
        levels.push_back(
            {{"date", "2024-01-01 00:00:00"}, {"position", n}, {"path", std::to_string(n)}});
    }
    return nlohmann::ordered_json{{"Levels", levels}}.dump(1);
}

std::string MonthJson(date::year_month month) {
    nlohmann::ordered_json challenges = nlohmann::ordered_json::array();
    // The calendar gives the month's length, leap years included: 29 days for February 2024, 28
    // for 2023.
    auto last = date::year_month_day_last(month.year(), date::month_day_last(month.month()));
    for (unsigned d = 1; d <= static_cast<unsigned>(last.day()); ++d) {
        date::year_month_day day = month / date::day{d};
        nlohmann::ordered_json stages = nlohmann::ordered_json::array();
        for (int stage = 1; stage <= 3; ++stage) {
            // Each stage is an object of its own with a single member, whose name carries the
            // stage number, such as "challenge_level_2".
            stages.push_back(
                {{fmt::format("challenge_level_{}", stage), DailyStageId(day, stage)}});
        }
        challenges.push_back({{"id", d},
                              {"date", date::format("%Y-%m-%d", date::sys_days(day))},
                              {"levels", stages}});
    }
    // Keys() uses the same BonusLevelId() for the bundle's name, so the id given here leads to the
    // bonus bundle of this month.
    int bonus = BonusLevelId(month);
    return nlohmann::ordered_json{
        {"bonus_level",
         {{"bonus_level_id", bonus}, {"bonus_level_logo", fmt::format("bonus_{}", bonus)}}},
        {"challenges", challenges}}
        .dump(1);
}

std::string QuestConfigJson() {
    struct Quest {
        const char* name;
        const char* type;
        int achievement, repetitions, reward;
    };
    // "good_day" completes itself once a day; the others count what the player does.
    static const Quest quests[] = {
        {"good_day", "GoodDay", 0, 1, 5},
        {"find_differences", "ItemFinding", 0, 25, 10},
        {"win_levels", "MainLevelCompletion", 0, 3, 15},
        {"win_daily_stages", "DailyStageCompletion", 0, 2, 15},
        {"quick_win", "LevelCompletionTime", 60, 1, 20},
        {"use_hint", "HintUsing", 0, 1, 5},
        {"use_freeze", "FreezeUsing", 0, 1, 5},
        {"use_zoom", "ZoomUsing", 0, 2, 5},
        {"watch_video", "RewardedVideo", 0, 1, 10},
        {"save_progress", "SaveProgress", 0, 1, 10},
    };
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& quest : quests) {
        // The table's short field names are not the JSON ones: `name` goes out as "subQuestType"
        // and `type` as "questType". The initialisers are positional, so the three numbers of a
        // row must stay in the order achievement, repetitions, reward; "quick_win" gives 60, 1 and
        // 20.
        list.push_back({{"subQuestType", quest.name},
                        {"questType", quest.type},
                        {"achievementValue", quest.achievement},
                        {"repetitionCount", quest.repetitions},
                        {"rewardValue", quest.reward}});
    }
    return nlohmann::ordered_json{{"dailyQuests", list}}.dump(2);
}

}  // namespace backend
