/*
 * Passes an event through the hub in a fixed order: the extra parameters join the map, the debug
 * overlay records the result, the registered providers receive it, and the second hub gets the
 * same map last. The hub's state lives in the running application, so without one its calls do
 * nothing or answer false or zero. Registering a provider is what turns the hub on; until then an
 * event gets no further than the overlay.
 */
#include "ads_analytics/analytics/analytics.h"

#include <algorithm>

#include <fmt/format.h>

#include "ads_analytics/analytics/analytics_core.h"
#include "ads_analytics/analytics/analytics_debug.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "foundation/util/logger.h"

namespace hm {
namespace {

struct HubState {
    std::vector<std::shared_ptr<IAnalytics>> providers;
    EventParams cachedEventParams;
    std::vector<std::pair<std::string, std::function<EventValue()>>> customEventsExtraParams;
    bool enabled = false;
};

HubState* State() {
    engine::Runtime* runtime = engine::Runtime::Current();
    return runtime ? &runtime->State<HubState>() : nullptr;
}

bool Contains(const EventParams& params, const std::string& name) {
    return std::any_of(params.begin(), params.end(),
                       [&](const auto& entry) { return entry.first == name; });
}

}  // namespace

void Analytics::Init() {
    // Assigning a fresh state drops the providers, the extra parameters and the enabled flag
    // together, so a registration made before this call is lost.
    if (HubState* state = State()) *state = HubState{};
}

void Analytics::RegisterProvider(std::shared_ptr<IAnalytics> provider) {
    HubState* state = State();
    if (!state || !provider) return;
    state->providers.push_back(std::move(provider));
    state->enabled = true;
}

void Analytics::AddCustomEventsExtraParam(const std::string& key,
                                          std::function<EventValue()> producer) {
    if (HubState* state = State()) state->customEventsExtraParams.emplace_back(key, producer);
}

bool Analytics::IsEnabled() {
    HubState* state = State();
    return state && state->enabled;
}

std::size_t Analytics::ProviderCount() {
    HubState* state = State();
    return state ? state->providers.size() : 0;
}

void Analytics::SendCustomEvent(const std::string& eventName, EventParams* param,
                                const std::optional<std::string>& commonName) {
    HubState* state = State();
    if (!state) return;
    AnalyticsDebug& overlay = AnalyticsDebug::GameHub();
    if (!state->enabled && !overlay.Enabled()) return;
    HM_VERBOSE(Analytics, "event", eventName);

    // When the caller gives a map, the extras are appended to that very map, and the caller sees
    // them afterwards.
    EventParams* map = param;
    if (!map) {
        state->cachedEventParams.clear();
        map = &state->cachedEventParams;
    }
    for (const auto& [name, producer] : state->customEventsExtraParams) {
        // A clash would silently overwrite what the sender meant; the sender's value wins.
        if (Contains(*map, name)) {
            engine::Log::Error("[Analytics] extra parameter {} is already in {}", name, eventName);
            continue;
        }
        // The producer runs for each event sent, so the value is the one current at that moment.
        map->emplace_back(name, producer());
    }
    if (overlay.Enabled()) overlay.Add(eventName, *map);
    // With the overlay on but no provider registered, the event has been listed and stops here,
    // short of the second hub.
    if (!state->enabled) return;

    // A provider may register another while it is handed the event: walk a snapshot.
    auto providers = state->providers;
    for (const auto& provider : providers) provider->SendCustomEvent(eventName, map, commonName);
    // The map already holds this hub's extras, so the second hub checks its own extras for clashes
    // with them too.
    AnalyticsCore::Analytics::SendCustomEvent(eventName, map);
}

std::optional<std::string> EventValueText(const EventValue& value) {
    return std::visit(
        [](const auto& v) -> std::optional<std::string> {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return std::nullopt;
            } else if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<V, bool>) {
                // Flags need their own branch because fmt would write them in lower case.
                return std::string(v ? "True" : "False");
            } else {
                // Numbers come here: an integer 7 gives "7" and a real 0.25 gives "0.25".
                return fmt::format("{}", v);
            }
        },
        value);
}

AnalyticsData& AnalyticsData::Instance() {
    return engine::Runtime::Get().State<AnalyticsData>();
}

AnalyticsConfig& AnalyticsConfig::Instance() {
    return engine::Runtime::Get().State<AnalyticsConfig>();
}

}  // namespace hm
