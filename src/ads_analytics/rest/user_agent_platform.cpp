/*
 * Fetches the advertising identifier into the preference store and derives the device type and
 * short system name that the agents report. The Android agent calls a blocking client on a worker
 * and also remembers the answer in memory, while the other two agents share one callback request
 * raced against a timer. Both paths store only a non-empty identifier that came without an error.
 */
#include "ads_analytics/rest/user_agent_platform.h"

#include <cmath>
#include <vector>

#include "engine/async/completion.h"
#include "engine/async/task_utils.h"
#include "engine/async/when.h"
#include "engine/log/log.h"

namespace hm {
namespace {

constexpr double AdvertisingIdWaitSeconds = 5;

struct IdAnswer {
    std::string id;
    std::string error;
};

// Turns the completion into a task that can be raced against the timer. It is taken by value, so
// the coroutine keeps its own handle if the timer wins.
engine::Task<> WaitFor(engine::Completion<IdAnswer> answer) {
    co_await answer;
}

void Store(const std::shared_ptr<engine::Preferences>& preferences, const std::string& id) {
    preferences->SetString(IDFA::AidKey, id);
}

}  // namespace

// ---- Android ----

AndroidUserAgent::AndroidUserAgent(AppFacts facts, std::shared_ptr<engine::Preferences> preferences,
                                   IAdvertisingIdClient* client)
    : _facts(std::move(facts)), _preferences(std::move(preferences)), _client(client) {
    // Read from _facts, because the parameter has already been moved from.
    _deviceType =
        IsTablet(_facts.screenWidth, _facts.screenHeight, _facts.screenDpi) ? "tablet" : "phone";
    _versionOS = ShortenOperatingSystem(_facts.operatingSystem);
}

bool AndroidUserAgent::IsTablet(int screenWidth, int screenHeight, float dpi) {
    // Written as a negation so that a NaN density is refused as well as zero and negative ones;
    // all of them count as a phone.
    if (!(dpi > 0)) return false;
    float height = static_cast<float>(screenHeight) / dpi;
    float width = static_cast<float>(screenWidth) / dpi;
    // The diagonal in inches: 1200 x 1920 at 240 dpi is 5 by 8, about 9.4, a tablet; 1080 x 1920
    // at 480 dpi is 2.25 by 4, about 4.6, a phone.
    return std::sqrt(height * height + width * width) >= 6.5f;
}

std::string AndroidUserAgent::ShortenOperatingSystem(const std::string& text) {
    // Starts with one empty word so that back() is valid from the first character. Two spaces in a
    // row make an empty word, which counts as a word below.
    std::vector<std::string> words(1);
    for (char c : text) {
        if (c == ' ')
            words.emplace_back();
        else
            words.back() += c;
    }
    if (words.size() > 2) return words[0] + " " + words[2];
    return text;
}

std::string AndroidUserAgent::IDFA() const {
    // This run's answer comes first; until it arrives, the identifier stored earlier is reported.
    if (!_advertisingID.empty()) return _advertisingID;
    return _preferences->GetString(IDFA::AidKey);
}

engine::Task<> AndroidUserAgent::WriteAdvertisingIdentifier() {
    if (!_client) {
        engine::Log::Warning("[UserAgent] no advertising-id client on this device");
        co_return;
    }
    // The system's client blocks until it answers: never on the main thread.
    IAdvertisingIdClient* client = _client;
    // The members are written after this wait, so the agent must outlive the fetch.
    auto answer = co_await engine::RunOnWorker(
        [client]() -> engine::Result<AdvertisingIdInfo> { return client->GetAdvertisingIdInfo(); });
    if (!answer) {
        engine::Log::Warning("[UserAgent] advertising id not available: {}", answer.ErrorText());
        co_return;
    }
    if (answer->id.empty()) co_return;
    _advertisingID = answer->id;
    _limitTracking = answer->limitTracking;
    Store(_preferences, _advertisingID);
}

// ---- the second phone system ----

std::string iOSUserAgent::IDFA() const {
    if (_preferences->HasKey(IDFA::AidKey)) return _preferences->GetString(IDFA::AidKey);
    return NoIdentifier;
}

std::string iOSUserAgent::DeviceType() const {
    return _facts.deviceModel.find("iPhone") != std::string::npos ? "iPhone" : "iPad";
}

engine::Task<> iOSUserAgent::WriteAdvertisingIdentifier() {
    co_await RequestAndStoreAdvertisingId(_client, _preferences);
}

engine::Task<> DummyUserAgent::WriteAdvertisingIdentifier() {
    co_await RequestAndStoreAdvertisingId(_client, _preferences);
}

engine::Task<> RequestAndStoreAdvertisingId(IAdvertisingIdClient* client,
                                            std::shared_ptr<engine::Preferences> preferences) {
    if (!client) {
        engine::Log::Warning("[UserAgent] no advertising-id client on this device");
        co_return;
    }
    engine::Completion<IdAnswer> answer;
    // Taken before the request, since the callback may run on a thread where Current() would not
    // give this coroutine's scheduler.
    engine::Scheduler* scheduler = engine::Scheduler::Current();
    // The answer may come on any thread, or after this wait has given up: the posted action
    // only completes what is still waiting.
    client->RequestAdvertisingIdentifier(
        [scheduler, answer](std::string id, bool, std::string error) mutable {
            scheduler->Post([answer, id = std::move(id), error = std::move(error)]() mutable {
                answer.TrySetResult({std::move(id), std::move(error)});
            });
        });
    if (!answer.IsDone()) {
        co_await engine::WhenAny(WaitFor(answer),
                                 engine::WaitFor(engine::Seconds(AdvertisingIdWaitSeconds)));
    }
    // The completion itself tells which side won the race. An answer that comes after this check
    // is not stored.
    if (!answer.IsDone()) {
        engine::Log::Warning("[UserAgent] the advertising id did not come");
        co_return;
    }
    const IdAnswer& got = answer.Result();
    if (!got.error.empty() || got.id.empty()) {
        engine::Log::Warning("[UserAgent] advertising id not available: {}", got.error);
        co_return;
    }
    Store(preferences, got.id);
}

}  // namespace hm
