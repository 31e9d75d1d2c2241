/*
 * Brings the remote configuration into the game and serves the resulting values. Load waits for
 * the service, fetches and hands over to FetchComplete, which activates a successful fetch,
 * parses, reports the cohort and starts the write to the player's record. The Find methods share
 * FindValue and fall back to the default they are given, so a parse works with no service at all.
 * The parsed record, the ready flag and the cohort event live in one state object of the runtime.
 * The page and store addresses at the end are built from the platform settings and do not depend
 * on a fetch.
 */
#include "content/remote_config/remote_game_config.h"

#include <cctype>
#include <charconv>

#include <date/date.h>

#include "content/levels/player_progress.h"
#include "engine/async/task_utils.h"
#include "engine/async/when.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "platform/platform_services.h"

namespace hm {
namespace {

// data stays empty until a parse or SetData fills it. isInited is never set back here, so a second
// Load skips the dependency check and goes straight to the fetch.
struct ConfigState {
    std::optional<ConfigData> data;
    bool isInited = false;
    engine::Event<const std::string&> cohortReported;
};

ConfigState& State() {
    return engine::Runtime::Get().State<ConfigState>();
}

platform::IRemoteConfigService* Service() {
    return platform::Current().remoteConfig.get();
}

// Moves a task's result into out, turning it into a task without a value that can stand beside the
// timer in WhenAny. out must outlive the task; in Bounded it is a local of the waiting coroutine.
template <typename T>
engine::Task<> Into(engine::Task<T> task, std::optional<T>& out) {
    out = co_await std::move(task);
}

// The task's value, or none once the limit has passed (real time: a paused game does not
// stop the clock of a service).
template <typename T>
engine::Task<std::optional<T>> Bounded(engine::Task<T> task) {
    std::optional<T> result;
    co_await engine::WhenAny(
        Into(std::move(task), result),
        engine::WaitFor(RemoteGameConfig::ServiceWaitLimit, {}, engine::TimeKind::Unscaled));
    co_return result;
}

// Returns a view into the same characters, so the text must outlive the result. The cast to
// unsigned char is needed because isspace is undefined for negative char values, such as bytes of
// UTF-8 text.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// Accepts a piece only if the whole of it is one int: " 12 " gives 12, while "12x", an empty piece
// and 99999999999, which does not fit, give none.
std::optional<int> ReadInt(std::string_view piece) {
    piece = Trimmed(piece);
    // from_chars takes a minus sign but no plus, so a leading plus is dropped first: "+5" reads as
    // 5.
    if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (piece.empty() || error != std::errc{} || end != piece.data() + piece.size()) {
        return std::nullopt;
    }
    return value;
}

// Keeps the lowest 32 bits instead of clamping: 4294967297 becomes 1 and 3000000000 becomes
// -1294967296. Values within the range of int pass unchanged.
int Low32(std::int64_t value) {
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

// The time is in UTC. It is floored to whole seconds because %S would otherwise print the fraction
// too.
std::string TimeText(std::chrono::system_clock::time_point time) {
    return date::format("%Y-%m-%d %H:%M:%S", std::chrono::floor<std::chrono::seconds>(time));
}

}  // namespace

// Returns a copy, so a caller's values stay as they are when a later parse replaces the record.
ConfigData RemoteGameConfig::Data() {
    const auto& data = State().data;
    return data ? *data : ConfigData{};
}

// Holds until the next parse, which starts from the built-in defaults and not from the data set
// here.
void RemoteGameConfig::SetData(ConfigData data) {
    State().data = std::move(data);
}

engine::Event<const std::string&>& RemoteGameConfig::CohortReported() {
    return State().cohortReported;
}

// Returns early, without a parse, when there is no service or its dependencies do not become
// available in time; Data then keeps giving what it gave before.
engine::Task<> RemoteGameConfig::Load() {
    platform::IRemoteConfigService* service = Service();
    if (service == nullptr) {
        engine::Log::Warning("[RemoteConfig] No remote configuration service is installed");
        co_return;
    }
    service->EnsureDefaultApp();
    auto start = engine::Runtime::Get().GetHost().Now();
    while (!State().isInited) {
        auto status = co_await Bounded(service->CheckAndFixDependencies());
        // A check that ran out of time gives an empty optional, which compares unequal to
        // Available and so counts as a failed try.
        if (status == platform::DependencyStatus::Available) {
            State().isInited = true;
            break;
        }
        // The clock is looked at after a failed check, so the service is asked at least once. With
        // quick failures and the half-second pause below, that makes about ten tries in the five
        // seconds.
        if (engine::Runtime::Get().GetHost().Now() - start >= ServiceWaitLimit) {
            engine::Log::Warning("[RemoteConfig] The service is not available; defaults stay");
            co_return;
        }
        co_await engine::WaitFor(std::chrono::milliseconds(500), {}, engine::TimeKind::Unscaled);
    }
    auto end = co_await Bounded(service->Fetch(std::chrono::seconds(0)));
    if (!end) engine::Log::Warning("[RemoteConfig] The fetch took too long");
    // A fetch that timed out is passed on as Canceled, so it still reaches the parse.
    co_await FetchComplete(end.value_or(platform::FetchEnd::Canceled));
}

// The end passed in only picks the first log line; whether values are activated depends on the
// status the service itself reports for its last fetch.
engine::Task<> RemoteGameConfig::FetchComplete(platform::FetchEnd end) {
    switch (end) {
        case platform::FetchEnd::Canceled:
            engine::Log::Info("Fetch canceled.");
            break;
        case platform::FetchEnd::Faulted:
            engine::Log::Info("Fetch encountered an error.");
            break;
        case platform::FetchEnd::Completed:
            engine::Log::Info("Fetch completed successfully!");
            break;
    }
    if (platform::IRemoteConfigService* service = Service()) {
        platform::FetchInfo info = service->LastFetchInfo();
        switch (info.status) {
            case platform::LastFetchStatus::Success:
                // Has to come before the parse, which reads the active values. The result is not
                // looked at: after a timeout the parse still runs on what is active by then.
                co_await Bounded(service->Activate());
                engine::Log::Info("Remote data loaded and ready (last fetch time {}).",
                                  TimeText(info.fetchTime));
                break;
            case platform::LastFetchStatus::Failure:
                if (info.reason == platform::FetchFailureReason::Throttled) {
                    engine::Log::Info("Fetch throttled until {}", TimeText(info.throttledEnd));
                } else {
                    engine::Log::Info("Fetch failed for unknown reason");
                }
                break;
            case platform::LastFetchStatus::Pending:
            case platform::LastFetchStatus::NoFetchYet:
                engine::Log::Info("Latest Fetch call still pending.");
                break;
        }
    }
    // After a failure these are the values activated before, if any.
    ParseRemoteConfig();
    // Raised after the parse has stored its record, so a listener that calls Data sees the new
    // values.
    CohortReported().Raise(Data().CohortName);
    // Started on the runtime's tasks and not awaited, so Load can end while the player's record is
    // still being fetched.
    engine::Runtime::Get().Tasks().Start(WriteSavedParameters(), "write saved parameters");
}

// Starts from a fresh ConfigData, so a key that has disappeared from the service returns to its
// built-in default and not to the value of the previous parse. The record is stored in the last
// step, after the last field is read, so no reader meets a half-filled one.
void RemoteGameConfig::ParseRemoteConfig() {
    ConfigData d;
    d.LevelsOrder = FindString("levels_order", d.LevelsOrder);
    d.CohortName = FindString("cohort_name", d.CohortName);
    d.RateIndexKey = Low32(FindLong("rate_and_review_index", d.RateIndexKey));
    d.InterStartIndex = Low32(FindLong("inter_start_index", d.InterStartIndex));
    d.InterTimeInterval = Low32(FindLong("inter_time_interval", d.InterTimeInterval));
    d.AvailableDailyMonth = Low32(FindLong("available_daily_month", d.AvailableDailyMonth));
    d.DailyChallengePopupIndex =
        Low32(FindLong("daily_challenge_popup_index", d.DailyChallengePopupIndex));
    d.MainLevelTimer = Low32(FindLong("main_level_timer", d.MainLevelTimer));
    d.IsPlayOffline = FindBool("is_play_offline", d.IsPlayOffline);
    d.DailyAdsRewarded = FindBool("daily_ads_rewarded", d.DailyAdsRewarded);
    d.DailyChallengeTutor = FindBool("daily_challenge_tutor", d.DailyChallengeTutor);
    d.baseChestInterval = Low32(FindLong("base_chest_interval", d.baseChestInterval));
    // The float default widens to double and narrows back to the same float when the key is
    // missing.
    d.chestIntervalMultiplier =
        static_cast<float>(FindDouble("chest_interval_multiplier", d.chestIntervalMultiplier));
    d.boosterSet = ParseToList("booster_set", d.boosterSet);
    d.coinSet = ParseToList("coin_set", d.coinSet);
    d.isBonusProgressEnabled = FindBool("is_bonus_progress_enabled", d.isBonusProgressEnabled);
    d.coinsStart = Low32(FindLong("coins_start", d.coinsStart));
    d.shopHintRew = FindBool("shop_hint_rew", d.shopHintRew);
    d.coinsFreeze = Low32(FindLong("coins_freeze", d.coinsFreeze));
    d.coinsHint = Low32(FindLong("coins_hint", d.coinsHint));
    d.isDailyQuestsEnabled = FindBool("is_daily_quests_enabled", d.isDailyQuestsEnabled);
    d.dailyQuestConfigName = FindString("daily_quest_config_name", d.dailyQuestConfigName);
    d.dailyQuestTutorIndex = Low32(FindLong("daily_quests_tutor_index", d.dailyQuestTutorIndex));
    State().data = std::move(d);
}

// Looks through the held keys first, so a key the service does not hold gives none and the
// caller's default applies. The match is exact, including case.
std::optional<platform::RemoteValue> RemoteGameConfig::FindValue(const std::string& key) {
    platform::IRemoteConfigService* service = Service();
    if (service == nullptr) return std::nullopt;
    for (const std::string& held : service->Keys()) {
        if (held == key) return service->Value(held);
    }
    return std::nullopt;
}

// The default stands in both for a key that is not held and for a value without text.
std::string RemoteGameConfig::FindString(const std::string& key, std::string defaultValue) {
    auto value = FindValue(key);
    if (!value || !value->Text()) return defaultValue;
    return *value->Text();
}

// A held value that does not read as an integer counts like a missing key. FindBool and FindDouble
// follow the same rule for their types.
std::int64_t RemoteGameConfig::FindLong(const std::string& key, std::int64_t defaultValue) {
    auto value = FindValue(key);
    if (!value) return defaultValue;
    auto number = value->AsInt64();
    return number ? *number : defaultValue;
}

bool RemoteGameConfig::FindBool(const std::string& key, bool defaultValue) {
    auto value = FindValue(key);
    if (!value) return defaultValue;
    auto flag = value->AsBool();
    return flag ? *flag : defaultValue;
}

double RemoteGameConfig::FindDouble(const std::string& key, double defaultValue) {
    auto value = FindValue(key);
    if (!value) return defaultValue;
    auto number = value->AsDouble();
    return number ? *number : defaultValue;
}

std::vector<int> RemoteGameConfig::ParseToList(const std::string& key,
                                               std::vector<int> defaultValue) {
    std::string text = FindString(key, "");
    if (text.empty()) return defaultValue;
    std::vector<int> list;
    std::string_view rest(text);
    for (;;) {
        std::size_t comma = rest.find(',');
        // Without a further comma, substr runs to the end, so the last piece is read before the
        // loop breaks. Pieces that are not numbers are skipped: "3,,5," gives 3 and 5.
        if (auto number = ReadInt(rest.substr(0, comma))) list.push_back(*number);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return list;
}

// Waits as long as the service takes; the five-second limit of Load does not apply here.
engine::Task<std::optional<std::string>> RemoteGameConfig::GetInstallationToken() {
    platform::IRemoteConfigService* service = Service();
    if (service == nullptr) co_return std::nullopt;
    co_return co_await service->InstallationToken();
}

engine::Task<> RemoteGameConfig::WriteSavedParameters() {
    IPlayerProgress* progress = co_await GetPlayerProgress();
    if (progress == nullptr) co_return;
    // Taken after the wait, so a parse that finished meanwhile is included; both conditions below
    // then work on this one copy.
    ConfigData data = Data();
    int level = progress->CurrentLevel();
    progress->UpdateSavedParameters([&](SavedParameters& saved) {
        // Never cleared here: a player at level 1 during a fetch that had them on keeps them.
        if (data.isDailyQuestsEnabled && level == 1) saved.isDailyQuestsEnabled = true;
        // isRestart marks the order as fixed. The first run stores the name and sets the flag; a
        // later fetch with another LevelsOrder finds the flag set and leaves the stored name
        // alone.
        if (!saved.isRestart) {
            saved.levelOrder = data.LevelsOrder;
            saved.isRestart = true;
        }
        engine::Log::Info("Current LevelOrder json name (from user data): {}",
                          saved.levelOrder.value_or(""));
    });
}

// Languages other than "ja" and "ko" get the general page. The page is appended directly, so
// siteUrl has to end with a slash.
std::string URIHelper::Terms() {
    std::string language = platform::SystemLanguage();
    std::string page = language == "ja" ? "terms_jp/" : language == "ko" ? "terms_ko/" : "terms/";
    return platform::Current().settings.siteUrl + page;
}

std::string URIHelper::Privacy() {
    std::string language = platform::SystemLanguage();
    std::string page = language == "ja"   ? "privacy_jp/"
                       : language == "ko" ? "privacy_ko/"
                                          : "privacy/";
    return platform::Current().settings.siteUrl + page;
}

std::string URIHelper::AndroidAppLink() {
    return platform::Current().settings.storeUrl;
}

std::string URIHelper::iOSAppLink() {
    return platform::Current().settings.iosStoreUrl;
}

}  // namespace hm
