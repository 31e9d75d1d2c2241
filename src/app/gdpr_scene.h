#pragma once

// The first scene, "GDPR": the consent windows on the paper, and the container host that lives
// for the whole run, whose installers build the consent, user-agent, reachability and
// publisher-analytics services, the consent scene's controller and the container's content
// loader, in that order. The host persists, so the analytics queue is ticked and the
// reachability probe runs after the scene.

#include <memory>
#include <string>

#include "ads_analytics/rest/requests.h"
#include "content/download/web_service_config.h"
#include "engine/io/preferences.h"
#include "engine/scene/scene.h"
#include "platform/advertising_id.h"
#include "platform/app_platform.h"

namespace hm {

struct GdprSceneSettings {
    AppFacts facts;
    std::shared_ptr<engine::Preferences> preferences;
    IAdvertisingIdClient* advertisingId = nullptr;
    std::string analyticsToken;
    Tarrowby::Settings analytics;
    // Where the container's content loader fetches from: a deployment setting, none by default,
    // and nothing in the game loads through it.
    WebServiceConfig contentLoader;
    // The welcome screen's links, the same for every language.
    std::string termsUrl;
    std::string privacyUrl;
};

void RegisterGdprScene(engine::SceneManager& scenes, GdprSceneSettings settings);

}  // namespace hm
