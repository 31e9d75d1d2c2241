/*
 * Delivers named events to listeners held in the running application's state. Each spot name has
 * its own largest-first queue, and a separate queue holds the catch-all listeners. Invoke runs the
 * spot's own listeners first with the parameters, then the catch-alls with just the name, which
 * they get even when nobody listens to that spot. SpotParams turns the stored values back into
 * text for callers and for the error log.
 */
#include "foundation/util/spot_service.h"

#include <cstdlib>
#include <typeindex>

#include <cxxabi.h>

#include "engine/log/log.h"
#include "engine/runtime/runtime.h"

namespace hm {
namespace {

using Listeners = PriorityQueue<SpotAction>;

struct SpotState {
    std::map<std::string, std::shared_ptr<Listeners>, std::less<>> spots;
    PriorityQueue<SpotCatchAll> onSpot{false};
};

SpotState& State() {
    return engine::Runtime::Get().State<SpotState>();
}

// The demangler allocates its result with malloc, hence the free, which accepts null. If
// demangling fails the raw name is used; a successful case turns "i" into "int".
std::string Readable(const char* mangled) {
    int status = 0;
    char* name = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string readable = status == 0 && name ? name : mangled;
    std::free(name);
    return readable;
}

}  // namespace

void SpotService::AddListener(const std::string& spotType, SpotAction action, float priority) {
    auto& queue = State().spots[spotType];
    // The map lookup has just created an empty pointer for a new name, so the queue is made here;
    // false puts the largest priority on top.
    if (!queue) queue = std::make_shared<Listeners>(false);
    queue->Enqueue(std::move(action), priority);
}

bool SpotService::RemoveListener(const std::string& spotType, const SpotAction& action) {
    auto& spots = State().spots;
    auto found = spots.find(spotType);
    if (found == spots.end()) return true;
    // The queue stays in the map after its last listener goes, so a repeated removal then answers
    // false, not the true of an unknown spot.
    return found->second->Remove(action);
}

void SpotService::AddListener(SpotCatchAll action, float priority) {
    State().onSpot.Enqueue(std::move(action), priority);
}

bool SpotService::RemoveListener(const SpotCatchAll& action) {
    return State().onSpot.Remove(action);
}

void SpotService::Invoke(const std::string& spotType, const SpotParameters& parameters) {
    SpotState& state = State();
    if (auto found = state.spots.find(spotType); found != state.spots.end()) {
        // A listener may add spots while it runs; the queue itself is shared, so listeners it
        // adds or removes count from the next position on.
        auto spots = state.spots;
        std::shared_ptr<Listeners> queue = spots[spotType];
        for (int i = 0; i < queue->Count(); ++i) {
            // The copied handle keeps the function alive while it runs, even if the listener
            // removes itself. Order is by heap position: priorities 3, 1, 2 added in that order
            // run as 3, 1, 2.
            SpotAction listener = (*queue)[i];
            if (listener && *listener) (*listener)(parameters);
        }
    }
    for (int i = 0; i < state.onSpot.Count(); ++i) {
        SpotCatchAll listener = state.onSpot[i];
        if (listener && *listener) (*listener)(spotType);
    }
}

std::string SpotParams::GetInvokePlaceName(const SpotParameters* parameters) {
    if (!parameters || parameters->empty() || !(*parameters)[0].has_value()) return "unknown";
    const std::any& place = (*parameters)[0];
    // any_cast matches the exact type, so each form of text needs its own test; a string literal
    // is stored as const char*.
    if (const auto* text = std::any_cast<std::string>(&place)) return *text;
    if (const auto* text = std::any_cast<std::string_view>(&place)) return std::string(*text);
    if (const auto* text = std::any_cast<const char*>(&place)) return *text ? *text : "";
    // The downloader puts its request's type there.
    if (const auto* type = std::any_cast<std::type_index>(&place)) return Readable(type->name());
    return Readable(place.type().name());
}

// The wanted type comes first in the arguments but last in the message.
void SpotParams::LogWrongType(const std::type_info& wanted, const std::type_info& found,
                              std::size_t index) {
    engine::Log::Error("Spot parameter {} holds a {}, not a {}", index, Readable(found.name()),
                       Readable(wanted.name()));
}

}  // namespace hm
