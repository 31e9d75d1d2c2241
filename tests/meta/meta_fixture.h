#pragma once

// The game's meta features under test: a test app on a real temporary data folder at a set
// local date, the progress, device and quest records loaded through Storage, and the outside
// services replaced by fakes that record what they were asked and answer what the test says.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <date/date.h>
#include <gtest/gtest.h>

#include "engine/async/task.h"
#include "foundation/records/app_data_repository.h"
#include "foundation/records/game_data_repository.h"
#include "foundation/records/storage.h"
#include "game/economy/meta_services.h"
#include "meta/quests/daily_quest_data_repository.h"
#include "support/engine/test_app.h"

namespace hm::meta_testing {

using namespace std::chrono_literals;

struct FakeServices {
    std::vector<std::string> events;
    std::vector<EventParameters> parameters;
    std::vector<std::string> dialogs;
    std::vector<std::string> links;
    std::vector<std::string> mails;  // address, subject and body joined by "|"
    RewardedResult adResult = RewardedResult::Success;
    bool adsInitialized = true;
    bool rewardedReady = true;
    int adsShown = 0;
    bool bannerActive = false;
    bool acceptedSaves = false;
    bool loginAnswer = true;
    MetaTuning tuning;
    std::optional<std::string> downloadedConfig;

    bool Sent(const std::string& name) const {
        return std::find(events.begin(), events.end(), name) != events.end();
    }
};

// The test's date: local time, the host's UTC offset being zero.
inline std::chrono::system_clock::time_point At(date::year_month_day day,
                                                std::chrono::seconds time = 12h) {
    return date::sys_days{day} + time;
}

class MetaTest : public ::testing::Test {
protected:
    explicit MetaTest(
        std::optional<std::chrono::system_clock::time_point> date = At(date::year{2024} / 3 / 14))
        : app(engine::TestApp::Options{.date = date}) {
        Install();
        game = Await(Storage::GetRepository<GameDataRepository>());
        device = Await(Storage::GetRepository<AppDataRepository>());
        quests = Await(Storage::GetRepository<DailyQuestDataRepository>());
    }

    void Install() {
        auto& services = MetaServices::Get();
        services.Tuning = [this] { return fake.tuning; };
        services.SendEvent = [this](const std::string& name, const EventParameters& parameters) {
            fake.events.push_back(name);
            fake.parameters.push_back(parameters);
        };
        services.IsAdsInitialized = [this] { return fake.adsInitialized; };
        services.IsRewardedReady = [this] { return fake.rewardedReady; };
        services.ShowRewarded = [this]() -> engine::Task<RewardedResult> {
            ++fake.adsShown;
            co_await engine::Delay(engine::Seconds(5));
            co_return fake.adResult;
        };
        services.ShowDialog = [this](const std::string& title, const std::string& message) {
            fake.dialogs.push_back(title + "|" + message);
        };
        services.GetText = [](std::string_view key) { return "<" + std::string(key) + ">"; };
        services.IsBannerActive = [this] { return fake.bannerActive; };
        services.ShowBanner = [this] { fake.bannerActive = true; };
        services.HideBanner = [this] { fake.bannerActive = false; };
        services.HasAcceptSaveProgress = [this] { return fake.acceptedSaves; };
        services.SetHasAcceptSaveProgress = [this](bool on) { fake.acceptedSaves = on; };
        services.Login = [this]() -> engine::Task<bool> { co_return fake.loginAnswer; };
        services.OpenUrl = [this](const std::string& url) { fake.links.push_back(url); };
        services.SendMail = [this](const std::string& address, const std::string& subject,
                                   const std::string& body) {
            fake.mails.push_back(address + "|" + subject + "|" + body);
        };
        services.LoadContentFile = [this](std::string, std::string,
                                          std::string) -> engine::Task<std::optional<std::string>> {
            co_return fake.downloadedConfig;
        };
    }

    // Runs the task to its end, stepping frames while it waits.
    template <typename T>
    T Await(engine::Task<T> task) {
        std::optional<T> answer;
        scope.Start([](engine::Task<T> task, std::optional<T>& answer) -> engine::Task<> {
            answer = co_await std::move(task);
        }(std::move(task), answer));
        EXPECT_TRUE(app.WaitUntil([&] { return answer.has_value(); }, 30s));
        return answer ? std::move(*answer) : T{};
    }
    void Await(engine::Task<> task) {
        bool done = false;
        scope.Start([](engine::Task<> task, bool& done) -> engine::Task<> {
            co_await std::move(task);
            done = true;
        }(std::move(task), done));
        EXPECT_TRUE(app.WaitUntil([&] { return done; }, 30s));
    }
    // Starts the task and leaves it running.
    void Start(engine::Task<> task) { scope.Start(std::move(task)); }

    FakeServices fake;
    engine::TestApp app;
    engine::TaskScope scope;
    GameDataRepository* game = nullptr;
    AppDataRepository* device = nullptr;
    DailyQuestDataRepository* quests = nullptr;
};

}  // namespace hm::meta_testing
