#pragma once

// The game's meta features under test: a test app on a real temporary data folder at a set
// local date, the progress, device and quest records loaded through Storage, and the game's own
// facades over scriptable outside services: the ad service over a mediation service whose
// rewarded ads the test scripts, the analytics hub with a provider that records every event,
// the native dialog, the cloud saves and the link opener.

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <date/date.h>
#include <gtest/gtest.h>

#include "ads_analytics/ads/ad_settings.h"
#include "ads_analytics/ads/advertisement.h"
#include "ads_analytics/analytics/analytics.h"
#include "content/remote_config/remote_game_config.h"
#include "daily/data/daily_utils.h"
#include "engine/async/task.h"
#include "engine/async/task_utils.h"
#include "engine/io/preferences.h"
#include "foundation/records/app_data_repository.h"
#include "foundation/records/game_data_repository.h"
#include "foundation/records/storage.h"
#include "meta/quests/daily_quest_data_repository.h"
#include "platform/url_opener.h"
#include "services/cloud_save/play_service_manager.h"
#include "support/engine/test_app.h"
#include "support/platform/fake_ad_services.h"
#include "ui/native/native_ui_manager.h"

namespace hm::meta_testing {

using namespace std::chrono_literals;

// A mediation service whose rewarded ads play as the test says: ready or not, and ending after
// five seconds with the reward, closed early, or failed to show.
class ScriptedMediation : public testing::FakeMediation {
public:
    AdDisplayResult adResult = AdDisplayResult::Success;
    int adsShown = 0;

    void Show(AdKind kind, const std::string& unit, const std::string& placement) override {
        FakeMediation::Show(kind, unit, placement);
        ++adsShown;
        if (tasks) tasks->Start(Play(kind, unit, adResult));
    }
    // Ads still playing end with the application, before it goes.
    void Stop() { tasks.reset(); }

private:
    std::unique_ptr<engine::TaskScope> tasks = std::make_unique<engine::TaskScope>();

    engine::Task<> Play(AdKind kind, std::string unit, AdDisplayResult result) {
        using T = MediationEventType;
        co_await engine::Delay(engine::Seconds(5));
        auto raise = [&](T type) {
            Raise(MediationEvent{.type = type, .kind = kind, .adUnitId = unit});
        };
        if (result == AdDisplayResult::Failed) {
            raise(T::DisplayFailed);
        } else {
            raise(T::Displayed);
            if (result == AdDisplayResult::Success) raise(T::RewardReceived);
        }
        raise(T::Hidden);
    }
};

class EventRecorder : public IAnalytics {
public:
    engine::Task<bool> Init() override { co_return true; }
    void SendCustomEvent(const std::string& name, const EventParams* params,
                         const std::optional<std::string>&) override {
        events.push_back(name);
        parameters.push_back(params ? *params : EventParams{});
    }
    bool Sent(const std::string& name) const {
        return std::find(events.begin(), events.end(), name) != events.end();
    }
    std::vector<std::string> events;
    std::vector<EventParams> parameters;
};

class DialogRecorder : public INativeUI {
public:
    void ShowDialog(const std::string& title, const std::string& message) override {
        dialogs.push_back(title + "|" + message);
    }
    engine::Task<bool> ShowRate() override { co_return true; }
    std::vector<std::string> dialogs;
};

class LinkRecorder : public platform::IUrlOpener {
public:
    bool Open(const std::string& url) override {
        links.push_back(url);
        return true;
    }
    std::vector<std::string> links;
};

class FakeGameServices : public IGameServices {
public:
    void Activate() override {}
    bool IsAuthenticated() const override { return false; }
    engine::Task<SignInResult> Authenticate() override {
        co_return SignInResult{.success = loginAnswer, .error = loginAnswer ? "" : "refused"};
    }
    ISavedGamesClient* SavedGames() override { return nullptr; }
    bool IsServiceAppInstalled() override { return false; }
    bool loginAnswer = true;
};

class AdProgress : public IAdProgress {
public:
    engine::Task<> Load() override { co_return; }
    engine::Task<int> CurrentLevel() override { co_return 1; }
    engine::Task<int> AddFullScreenAd() override { co_return ++shown; }
    int shown = 0;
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
        Analytics::Init();
        Analytics::RegisterProvider(recorder);
        NativeUIManager::Init(dialogs);
        platform::UrlOpener::Set(opener);
        PlayServiceManager::UsePlatform(gameServices);
        StartAds();
        game = Await(Storage::GetRepository<GameDataRepository>());
        device = Await(Storage::GetRepository<AppDataRepository>());
        quests = Await(Storage::GetRepository<DailyQuestDataRepository>());
    }

    // The ad service over the scripted mediation, started and with a rewarded ad loaded.
    void StartAds() {
        AdSdkSettings& settings = AdSdkSettings::Instance();
        settings.AndroidSettings.InterstitialAdUnitId = "inter";
        settings.AndroidSettings.RewardedAdUnitId = "reward";
        settings.AndroidSettings.BannerAdUnitId = "banner";
        AdServices services;
        services.mediation = &mediation;
        services.preferences = std::make_shared<engine::Preferences>(app.DataFolder() / "ads.json");
        services.progress = std::make_shared<AdProgress>();
        services.canRequestAds = [] { return true; };
        Advertisement::UseServices(services);
        scope.Start([]() -> engine::Task<> { co_await Advertisement::InitAsync("player"); }());
        mediation.Raise(MediationEvent{.type = MediationEventType::SdkInitialized});
        app.Frames(3);
        mediation.SetReady("reward", true);
    }
    // The mediation service as not started, or started with no rewarded ad loaded.
    void SetAdsInitialized(bool on) { mediation.initializeCalls = on ? 1 : 0; }
    void SetRewardedReady(bool on) { mediation.SetReady("reward", on); }

    void SetTuning(auto change) {
        ConfigData data = RemoteGameConfig::Data();
        change(data);
        RemoteGameConfig::SetData(data);
    }

    // Runs the task to its end, stepping frames while it waits.
    template <typename T>
    T Await(engine::Task<T> task) {
        std::optional<T> answer;
        scope.Start([](engine::Task<T> task, std::optional<T>& answer) -> engine::Task<> {
            answer = co_await std::move(task);
        }(std::move(task), answer));
        EXPECT_TRUE(WaitFor([&] { return answer.has_value(); }));
        return answer ? std::move(*answer) : T{};
    }
    void Await(engine::Task<> task) {
        bool done = false;
        scope.Start([](engine::Task<> task, bool& done) -> engine::Task<> {
            co_await std::move(task);
            done = true;
        }(std::move(task), done));
        EXPECT_TRUE(WaitFor([&] { return done; }));
    }
    // Records are read and written on worker threads, which answer in real time: once half a
    // minute of game time is spent, frames go on without moving the game's clock, so that a
    // busy machine is not taken for a fault. A task still waiting then is stopped, since it
    // holds the caller's answer.
    bool WaitFor(const std::function<bool()>& done) {
        if (app.WaitUntil(done, 30s)) return true;
        auto giveUp = std::chrono::steady_clock::now() + 20s;
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            app.App().Frame();
            std::this_thread::sleep_for(1ms);
        }
        if (done()) return true;
        scope.StopAll();
        return false;
    }
    // Starts the task and leaves it running.
    void Start(engine::Task<> task) { scope.Start(std::move(task)); }

    const std::vector<std::string>& Events() const { return recorder->events; }
    bool Sent(const std::string& name) const { return recorder->Sent(name); }
    const std::vector<std::string>& Dialogs() const { return dialogs->dialogs; }
    static std::string NoAdDialog() {
        return daily::DailyUtils::GetText("error_NoAd") + "|" +
               daily::DailyUtils::GetText("error_AdNotAvailable");
    }

    ~MetaTest() override { mediation.Stop(); }

    // Outlives the application, whose ad service keeps listening to it to the end.
    ScriptedMediation mediation;
    engine::TestApp app;
    std::shared_ptr<EventRecorder> recorder = std::make_shared<EventRecorder>();
    std::shared_ptr<DialogRecorder> dialogs = std::make_shared<DialogRecorder>();
    std::shared_ptr<LinkRecorder> opener = std::make_shared<LinkRecorder>();
    std::shared_ptr<FakeGameServices> gameServices = std::make_shared<FakeGameServices>();
    engine::TaskScope scope;
    GameDataRepository* game = nullptr;
    AppDataRepository* device = nullptr;
    DailyQuestDataRepository* quests = nullptr;
};

}  // namespace hm::meta_testing
