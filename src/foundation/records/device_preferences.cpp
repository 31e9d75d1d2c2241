/*
 * Keeps one preference store, bound to a file in the data folder, in the running application's
 * state, so callers share it.
 */
#include "foundation/records/device_preferences.h"

#include <memory>

#include "engine/runtime/runtime.h"

namespace hm {
namespace {
// The initializer creates the store together with this state, so Store() can dereference the
// pointer without a null check.
struct PreferencesState {
    std::unique_ptr<engine::Preferences> store = std::make_unique<engine::Preferences>(
        engine::Runtime::Get().DataFolder() / DevicePreferences::FileName);
};
}  // namespace

engine::Preferences& DevicePreferences::Store() {
    return *engine::Runtime::Get().State<PreferencesState>().store;
}

}  // namespace hm
