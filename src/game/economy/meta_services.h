#pragma once

// MetaServices is what the wallet, the boosters, the quests, the chest, the shop and the
// settings need of the rest of the game: tuning values, analytics, rewarded ads, the native
// dialog, texts, the banner, the loading overlay, cloud saves, links and mail, and content
// files. Each is a plain function the application sets at start-up; the defaults serve a game
// with none of those services (no ads, no cloud, texts as their keys), so code and tests run
// before everything is wired. State of the running application.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/async/task.h"

namespace hm {

// Tuning values of the meta features, each with its built-in default.
struct MetaTuning {
    int coinsHint = 15;
    int coinsFreeze = 15;
    bool isBonusProgressEnabled = true;
    int baseChestInterval = 7;
    float chestIntervalMultiplier = 1.08f;
    std::vector<int> boosterSet = {1, 0, 1, 0, 1, 0, 1, 0, 0, 1};
    std::vector<int> coinSet = {2, 2, 2, 2, 2};
    bool shopHintRew = true;
    std::string dailyQuestConfigName = "daily_quest_config1.json";
};

// How a rewarded ad ended; only Success earns the reward.
enum class RewardedResult { NotLoaded = 0, Failed = 1, Canceled = 2, Success = 3 };

using EventValue = std::variant<std::string, std::int64_t, double>;
// Event parameters in the order they are sent.
using EventParameters = std::vector<std::pair<std::string, EventValue>>;

struct MetaServices {
    std::function<MetaTuning()> Tuning = [] { return MetaTuning{}; };

    // The shared button sound; the default plays it through the game's audio.
    std::function<void()> PlayClick;

    std::function<void(const std::string& name, const EventParameters& parameters)> SendEvent =
        [](const std::string&, const EventParameters&) {};

    std::function<bool()> IsAdsInitialized = [] { return false; };
    std::function<bool()> IsRewardedReady = [] { return false; };
    std::function<engine::Task<RewardedResult>()> ShowRewarded =
        []() -> engine::Task<RewardedResult> { co_return RewardedResult::NotLoaded; };

    std::function<void(const std::string& title, const std::string& message)> ShowDialog =
        [](const std::string&, const std::string&) {};
    // The localised text of a key.
    std::function<std::string(std::string_view key)> GetText;

    std::function<bool()> IsBannerActive = [] { return false; };
    std::function<void()> ShowBanner = [] {};
    std::function<void()> HideBanner = [] {};

    // The full-screen loading overlay, which stays up for the opener's next step.
    std::function<engine::Task<>()> ShowLoadingOverlay = []() -> engine::Task<> { co_return; };

    std::function<bool()> HasAcceptSaveProgress = [] { return false; };
    std::function<void(bool)> SetHasAcceptSaveProgress = [](bool) {};
    std::function<engine::Task<bool>()> Login = []() -> engine::Task<bool> { co_return false; };
    std::function<engine::Task<>()> LoadSavings = []() -> engine::Task<> { co_return; };
    std::function<void()> FetchSavings = [] {};
    std::function<bool()> GameServiceAvailable = [] { return false; };

    // Web addresses only; the default hands them to the host's opener.
    std::function<void(const std::string& url)> OpenUrl;
    std::function<void(const std::string& address, const std::string& subject,
                       const std::string& body)>
        SendMail = [](const std::string&, const std::string&, const std::string&) {};
    std::string SupportAddress = "support@harrowmere.example";
    std::string StorePage = "https://harrowmere.example/store";
    std::string PrivacyPage = "https://harrowmere.example/privacy/";
    std::string TermsPage = "https://harrowmere.example/terms/";
    std::string ProductName = "Harrowmere";
    std::string Version = "1.0";
    std::string PlatformName = "Desktop";
    std::string SystemVersion = "Linux";

    // A content file: the local cache copy, else the server's (then cached); none when neither
    // can be had.
    std::function<engine::Task<std::optional<std::string>>(
        std::string localFolder, std::string remoteFolder, std::string fileName)>
        LoadContentFile =
            [](std::string, std::string, std::string) -> engine::Task<std::optional<std::string>> {
        co_return std::nullopt;
    };

    // The services of the running application.
    static MetaServices& Get();
};

// Short forms for the code of the meta features.
void SendEvent(const std::string& name, const EventParameters& parameters = {});
std::string GetText(std::string_view key);
// The native dialog that no rewarded ad is available.
void ShowNoAdDialog();
// The shared button sound.
void PlayClick();
// Opens a web page through the application's opener.
void OpenLink(const std::string& url);

}  // namespace hm
