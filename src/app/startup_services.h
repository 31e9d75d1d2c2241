#pragma once

// What the start-up scenes need of the application's own services: the outside analytics
// services, the device's preference store, and the facts of the build and the device. The
// application sets them before the first scene; they belong to the running application.

#include <memory>

#include "engine/io/preferences.h"
#include "engine/runtime/runtime.h"
#include "platform/analytics_services.h"
#include "platform/app_platform.h"

namespace hm {

struct StartupServices {
    AnalyticsServices analytics;
    std::shared_ptr<engine::Preferences> preferences;
    AppFacts facts;

    static StartupServices& Current() { return engine::Runtime::Get().State<StartupServices>(); }
};

}  // namespace hm
