/*
 * Extends an already constructed runtime with the event system, then the tweens, and runs the
 * three application hooks last, without handing them the runtime.
 */
#include "support/game/screen_services.h"

#include "engine/tween/tween_system.h"
#include "engine/ui/events/event_system.h"
#include "foundation/lifecycle/app_root.h"
#include "foundation/lifecycle/main_thread_helper.h"
#include "ui/views/back_key.h"

namespace hm {

void InstallScreenServices(engine::Runtime& runtime) {
    runtime.AddSystem<engine::EventSystem>(runtime);
    engine::TweenSystem::Install(runtime);
    MainThreadHelper::Init();
    BackManager::Init();
    AppRoot::Init();
}

}  // namespace hm
