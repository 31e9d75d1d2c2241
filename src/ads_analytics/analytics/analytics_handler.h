#pragma once

// Creates, starts and registers the providers of the game-facing hub at start-up. A provider
// whose start-up fails leaves the hub without providers; the start-up screen goes on all the
// same.

#include <map>
#include <memory>
#include <string>

#include "engine/async/task.h"
#include "engine/io/preferences.h"
#include "platform/analytics_services.h"

namespace hm {

class AnalyticsHandler {
public:
    // Answers, by provider class name, those that reported themselves ready.
    static engine::Task<std::map<std::string, bool>> Init(
        AnalyticsServices services, std::shared_ptr<engine::Preferences> preferences,
        bool developmentBuild);
    // The answer of the last Init.
    static const std::map<std::string, bool>& InitResult();

    // Before the first scene: listens to focus, pause and quit. Only quitting does anything:
    // it ends the three subscriptions.
    static void OnStart();
    static void OnMinimized(bool /*hasFocus*/) {}
    static void OnQuit();
};

}  // namespace hm
