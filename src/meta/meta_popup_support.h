#pragma once

// What the popups of the meta features share: while one is open the popup canvas matches the
// screen by its own factor (0.9 leans to the height), and the previous factor comes back when it
// starts closing.

#include <string>
#include <string_view>

#include "daily/data/daily_utils.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "foundation/audio/sound_manager.h"

namespace hm {

// State a component makes for itself at run time: a copy of the component (a popup copied from
// its template) starts with a fresh one instead of sharing or copying it.
template <typename T>
struct Fresh {
    T value{};
    Fresh() = default;
    Fresh(const Fresh&) {}
    Fresh& operator=(const Fresh&) { return *this; }
    T& operator*() { return value; }
    T* operator->() { return &value; }
};

namespace meta {
using hm::PlayClick;

// A visible text in the player's language.
inline std::string GetText(std::string_view key) {
    return daily::DailyUtils::GetText(key);
}
}  // namespace meta

class ScreenMatch {
public:
    static constexpr float kDefaultTarget = 0.9f;

    // Saves the factor of the screen scaler above the popup and sets the target; a popup with
    // no scaler above it leaves everything alone.
    void Apply(engine::Node& popup, float target);
    // Back to the saved factor over `duration` (0: at once).
    void Restore(engine::Seconds duration);

private:
    engine::Ref<engine::CanvasScaler> _canvasScaler;
    float _previousMatchInPopupManager = 0;
};

}  // namespace hm
