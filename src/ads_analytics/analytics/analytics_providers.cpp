/*
 * Starts four outside analytics services and turns game events into the form that three of them
 * take. Init answers whether the service is ready and lets the exception for a missing one out to
 * its caller, while sending catches and logs such exceptions so that they do not reach the game
 * code. The platform and social starts may wait, the first on repeated dependency checks, the
 * second on a callback raced against a timer. Sending does not consult _isInited, so the caller
 * decides which providers get events.
 */
#include "ads_analytics/analytics/analytics_providers.h"

#include <algorithm>
#include <stdexcept>

#include "engine/async/task_utils.h"
#include "engine/async/when.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"

namespace hm {
namespace {

// Turns a null service into an exception that names it, so one check serves both paths: out of
// Init it reaches the awaiting caller, inside a send it ends in the catch block.
template <typename Service>
Service& Require(Service* service, const char* what) {
    if (!service) throw std::runtime_error(std::string("the ") + what + " service is missing");
    return *service;
}

// Wraps the completion in a task that WhenAny can race. It is taken by value because the coroutine
// may still be suspended after the race is over.
engine::Task<> WaitFor(engine::Completion<bool> done) {
    co_await done;
}

}  // namespace

// ---- product metrics ----

engine::Task<bool> ProductMetricsProvider::Init() {
    Require(_service, "product-metrics").Start();
    _isInited = true;
    engine::Log::Info("[Analytics] product metrics started: {}", _service->Description());
    co_return true;
}

void ProductMetricsProvider::SendCustomEvent(const std::string& eventName, const EventParams* param,
                                             const std::optional<std::string>&) {
    try {
        Require(_service, "product-metrics").ReportEvent(eventName, param);
    } catch (const std::exception& failure) {
        engine::Log::Error("{}", failure.what());
    }
}

// ---- attribution ----

engine::Task<bool> AttributionProvider::Init() {
    Require(_service, "attribution").Start();
    _isInited = true;
    engine::Log::Info("[Analytics] attribution started: {}", _service->Description());
    co_return true;
}

void AttributionProvider::SendCustomEvent(const std::string& eventName, const EventParams* param,
                                          const std::optional<std::string>& commonName) {
    // The common name, when given, replaces the event name both in the exclusion test and in what
    // is sent, so the excluded list has to hold names in that form.
    const std::string& name = commonName ? *commonName : eventName;
    const auto& excluded = AnalyticsConfig::AttributionUnnecessaryEvents();
    if (std::find(excluded.begin(), excluded.end(), name) != excluded.end()) return;
    try {
        // The member vector is reused between events, so it must be emptied first: an earlier
        // event that threw halfway leaves its parameters behind.
        _cachedParams.clear();
        if (param) {
            for (const auto& [key, value] : *param) {
                auto text = EventValueText(value);
                // One parameter without a text form drops the whole event, not just that
                // parameter.
                if (!text) throw std::invalid_argument("parameter " + key + " has no value");
                _cachedParams.emplace_back(key, *text);
            }
        }
        Require(_service, "attribution").LogEvent(name, _cachedParams);
    } catch (const std::exception& failure) {
        engine::Log::Error("{}", failure.what());
    }
}

// ---- platform analytics ----

std::vector<PlatformParameter> PlatformAnalyticsProvider::Convert(const EventParams& params) {
    std::vector<PlatformParameter> converted;
    converted.reserve(params.size());
    for (const auto& [name, value] : params) {
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // The type decides at compile time: text and double pass unchanged, a 32-bit 7
                // becomes a 64-bit 7, and true becomes the text "True". The result may therefore
                // be shorter than the input.
                if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, double>) {
                    converted.push_back({name, v});
                } else if constexpr (std::is_same_v<V, std::int32_t> ||
                                     std::is_same_v<V, std::int64_t>) {
                    converted.push_back({name, static_cast<std::int64_t>(v)});
                } else if constexpr (std::is_same_v<V, bool>) {
                    converted.push_back({name, std::string(v ? "True" : "False")});
                }
                // Nulls and single-precision reals are not the service's types: skipped.
            },
            value);
    }
    return converted;
}

void PlatformAnalyticsProvider::SendCustomEvent(const std::string& eventName,
                                                const EventParams* param,
                                                const std::optional<std::string>&) {
    try {
        IPlatformAnalyticsService& service = Require(_service, "platform analytics");
        if (!param) {
            service.LogEvent(eventName);
            return;
        }
        service.LogEvent(eventName, Convert(*param));
    } catch (const std::exception& failure) {
        engine::Log::Error("{}", failure.what());
    }
}

engine::Event<std::string>& PlatformAnalyticsProvider::OnLoadInstanceId() {
    // The local type is the key to the runtime's state, so no code outside this function can name
    // the slot and reach the event another way.
    struct Slot {
        engine::Event<std::string> event;
    };
    return engine::Runtime::Get().State<Slot>().event;
}

engine::Task<bool> PlatformAnalyticsProvider::Init() {
    IPlatformAnalyticsService& service = Require(_service, "platform analytics");
    if (!service.HasDefaultInstance()) service.CreateDefaultInstance();
    _isInited = co_await service.CheckAndFixDependencies();
    // The first check is made above, so the loop adds at most four, each after a one-second pause:
    // five checks and four seconds of pauses in all. It ends early on the first success.
    for (int check = 1; !_isInited && check < DependencyChecks; ++check) {
        co_await engine::Delay(engine::Seconds(1));
        _isInited = co_await service.CheckAndFixDependencies();
    }
    if (!_isInited) {
        engine::Log::Warning("[Analytics] platform analytics dependencies are not available");
        co_return false;
    }
    if (_development) service.SetDebugLogging(true);
    std::string id = co_await LoadInstanceId(_service, _preferences);
    // The id is stored, if it can be, before the event is raised, and only those already
    // subscribed by now are told.
    if (OnLoadInstanceId().HasListeners()) OnLoadInstanceId().Raise(id);
    co_return _isInited;
}

engine::Task<std::string> PlatformAnalyticsProvider::LoadInstanceId(
    IPlatformAnalyticsService* service, std::shared_ptr<engine::Preferences> prefs) {
    // A stored id wins without asking the service, so it stays the same between starts for as long
    // as the key is kept.
    if (prefs->HasKey(InstanceIdKey)) co_return prefs->GetString(InstanceIdKey);
    std::string id = co_await Require(service, "platform analytics").InstanceId();
    // An empty id is returned but not stored; otherwise the next start would find the key and
    // never ask again.
    if (!id.empty()) {
        prefs->SetString(InstanceIdKey, id);
        // Saving runs on a worker, with its own shared hold on the preferences. Its result is
        // ignored, so a failed save still yields the id for this run.
        co_await engine::RunOnWorker([prefs] { (void)prefs->Save(); });
    }
    co_return id;
}

// ---- social SDK ----

engine::Task<bool> SocialSdkProvider::Init() {
    ISocialSdk& sdk = Require(_sdk, "social-network");
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
        _isInited = true;
        _inited.TrySetResult(true);
    } else {
        // The callback keeps a bare pointer to this provider, which must therefore live until the
        // SDK has called back, even after Init has given up.
        sdk.Initialize([this] { InitCallback(); });
    }
    // Skips the wait when the SDK was running already or called back from within Initialize.
    if (!_inited.IsDone()) {
        co_await engine::WhenAny(WaitFor(_inited),
                                 engine::WaitFor(engine::Seconds(InitLimitSeconds)));
    }
    // WhenAny returns for either side, so the completion itself tells whether the SDK or the timer
    // came first.
    if (!_inited.IsDone()) {
        engine::Log::Warning("[Analytics] the social-network SDK did not start in time");
        co_return false;
    }
    co_return _inited.Result();
}

void SocialSdkProvider::InitCallback() {
    // A callback from an SDK that did not start leaves the completion open, so Init then runs to
    // its full time limit and answers false.
    if (!_sdk || !_sdk->IsInitialized()) return;
    _sdk->ActivateApp();
    _isInited = true;
    _inited.TrySetResult(true);
}

}  // namespace hm
