/*
 * Adds the second hub's extra parameters to an event and hands it to the providers. Both ways of
 * sending start in Prepare, which decides whether the event is wanted, appends the extras and
 * feeds the overlay; the sender then walks the providers. A tutorial step can take that same route
 * as an event, and is also handed to the providers directly. Everything works on one state owned
 * by the running application; without an application the calls do nothing, and IsEnabled answers
 * false.
 */
#include "ads_analytics/analytics/analytics_core.h"

#include <algorithm>
#include <stdexcept>

#include "ads_analytics/analytics/analytics_debug.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"

namespace hm::AnalyticsCore {
namespace {

using ExtraParams = std::vector<std::pair<std::string, ValueProducer>>;

struct CoreState {
    // One per kind, in the order they came.
    std::vector<std::shared_ptr<IAnalytics>> providers;
    ExtraParams customEventsExtraParams;
    ExtraParams tutorialEventsExtraParams;
    bool enabled = false;
};

CoreState* State() {
    engine::Runtime* runtime = engine::Runtime::Current();
    return runtime ? &runtime->State<CoreState>() : nullptr;
}

// Keeps keys unique within a list. An existing key gets the new producer in its old place, so the
// order in which extras are added to events does not change.
void AddOrUpdate(ExtraParams& params, const std::string& key, ValueProducer producer) {
    for (auto& entry : params) {
        if (entry.first == key) {
            entry.second = std::move(producer);
            return;
        }
    }
    params.emplace_back(key, std::move(producer));
}

void Remove(ExtraParams& params, const std::string& key) {
    std::erase_if(params, [&](const auto& entry) { return entry.first == key; });
}

// A parameter already in the map wins over an extra of the same name; the extra is logged and
// skipped, and its producer is not run.
void AddExtras(const ExtraParams& extras, EventParams& params, const std::string& eventName) {
    for (const auto& [name, producer] : extras) {
        bool present = std::any_of(params.begin(), params.end(),
                                   [&](const auto& entry) { return entry.first == name; });
        if (present) {
            engine::Log::Error("[Analytics] extra parameter {} is already in {}", name, eventName);
            continue;
        }
        params.emplace_back(name, producer());
    }
}

// Steps shared by both ways of sending; answers the map to hand on, or none to stop.
EventParams* Prepare(CoreState& state, const std::string& eventName, EventParams* param,
                     EventParams& fresh) {
    AnalyticsDebug& overlay = AnalyticsDebug::CoreHub();
    // Leaves before the map is touched, so with no provider and no overlay the producers do not
    // run.
    if (!state.enabled && !overlay.Enabled()) return nullptr;
    // The fallback map belongs to the caller because the returned pointer may point at it and must
    // outlive this function. A map given by the sender is extended in place.
    EventParams* map = param ? param : &fresh;
    AddExtras(state.customEventsExtraParams, *map, eventName);
    if (overlay.Enabled()) overlay.Add(eventName, *map);
    // With only the overlay on, the event has been recorded by now, and the null tells the sender
    // to stop.
    return state.enabled ? map : nullptr;
}

}  // namespace

void Analytics::RegisterProvider(std::shared_ptr<IAnalytics> provider) {
    CoreState* state = State();
    if (!state || !provider) return;
    // The kind is checked against the whole list before anything is added, so a refused provider
    // leaves the hub as it was.
    AnalyticsType type = provider->Type();
    for (const auto& each : state->providers)
        if (each->Type() == type)
            throw std::logic_error("an analytics provider of this kind is already registered");
    state->providers.push_back(std::move(provider));
    state->enabled = true;
}

bool Analytics::IsEnabled() {
    CoreState* state = State();
    return state && state->enabled;
}

void Analytics::SendCustomEvent(const std::string& eventName, EventParams* param) {
    CoreState* state = State();
    if (!state) return;
    EventParams fresh;
    EventParams* map = Prepare(*state, eventName, param, fresh);
    if (!map) return;
    // Copied after Prepare, so the providers also get the extras.
    const EventParams copy = *map;
    // The loop walks a snapshot, so a provider registered during a send cannot invalidate the
    // iteration; it receives events from the next send on.
    auto providers = state->providers;
    for (const auto& provider : providers) provider->SendCustomEvent(eventName, copy);
}

// Sends to a choice of providers by kind. With types holding just Attribution, Include reaches the
// attribution provider alone and Exclude reaches the others. An empty list reaches every provider
// in either mode.
void Analytics::SendCustomEventInIncludedAnalytics(const std::string& eventName, EventParams* param,
                                                   AnalyticsIncludingType includingType,
                                                   const std::vector<AnalyticsType>& types) {
    CoreState* state = State();
    if (!state) return;
    EventParams fresh;
    EventParams* map = Prepare(*state, eventName, param, fresh);
    if (!map) return;
    auto providers = state->providers;
    for (const auto& provider : providers) {
        bool listed = std::find(types.begin(), types.end(), provider->Type()) != types.end();
        bool chosen =
            types.empty() || (includingType == AnalyticsIncludingType::Include ? listed : !listed);
        if (chosen) provider->SendCustomEvent(eventName, *map);
    }
}

void Analytics::SetUserData() {
    CoreState* state = State();
    if (!state || !state->enabled) return;
    // Reaches the providers present now; one registered later does not get this call.
    for (const auto& provider : state->providers) provider->SetUserData();
}

// Step 3 with sendCustomEvent set raises the event "Tutorial" with step = 3, then calls
// SendTutorialStep(3) on the providers. Without the flag only the direct calls are made.
void Analytics::SendTutorialStep(int step, bool sendCustomEvent) {
    CoreState* state = State();
    if (!state) return;
    if (!state->enabled && !AnalyticsDebug::CoreHub().Enabled()) return;
    if (sendCustomEvent) {
        EventParams params{{"step", step}};
        // Tutorial extras go in before SendCustomEvent adds the general ones, so where both lists
        // hold a key the tutorial value stays. An extra named "step" loses to the step itself.
        AddExtras(state->tutorialEventsExtraParams, params, "Tutorial");
        SendCustomEvent("Tutorial", &params);
    }
    // The overlay alone can bring the call this far; there is then no provider to hand the step
    // to.
    if (!state->enabled) return;
    for (const auto& provider : state->providers) provider->SendTutorialStep(step);
}

void Analytics::SendBufferedEvents() {
    CoreState* state = State();
    if (!state || !state->enabled) return;
    for (const auto& provider : state->providers) provider->SendBufferedEvents();
}

void Analytics::AddOrUpdateCustomEventsParam(const std::string& key, ValueProducer producer) {
    if (CoreState* state = State()) AddOrUpdate(state->customEventsExtraParams, key, producer);
}
void Analytics::AddOrUpdateTutorialEventsParam(const std::string& key, ValueProducer producer) {
    if (CoreState* state = State()) AddOrUpdate(state->tutorialEventsExtraParams, key, producer);
}
void Analytics::RemoveCustomEventsParam(const std::string& key) {
    if (CoreState* state = State()) Remove(state->customEventsExtraParams, key);
}
void Analytics::RemoveTutorialEventsParam(const std::string& key) {
    if (CoreState* state = State()) Remove(state->tutorialEventsExtraParams, key);
}

}  // namespace hm::AnalyticsCore
