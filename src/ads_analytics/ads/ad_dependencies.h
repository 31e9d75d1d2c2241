#pragma once

// What the ads need of the rest of the game, kept narrow so that the application wires it: the
// player's progress record (current level, full-screen-ad counter), the remote tuning values of
// the pacing, and the consent to request ads.

#include <functional>
#include <memory>

#include "engine/async/task.h"
#include "engine/io/preferences.h"
#include "platform/ads.h"
#include "platform/analytics_services.h"
#include "platform/app_platform.h"

namespace hm {

class IAdProgress {
public:
    virtual ~IAdProgress() = default;
    // Completes once the progress record is loaded.
    virtual engine::Task<> Load() = 0;
    // The number of the main level being played, counted from 1.
    virtual engine::Task<int> CurrentLevel() = 0;
    // Adds one to the lifetime count of full-screen ads, saves it, and answers the new count.
    virtual engine::Task<int> AddFullScreenAd() = 0;
};

// Remote tuning values over their built-in defaults, read at every use.
class IAdPacingConfig {
public:
    virtual ~IAdPacingConfig() = default;
    virtual int InterStartIndex() const { return 2; }
    virtual int InterTimeInterval() const { return 120; }  // seconds
};

struct AdServices {
    IAdMediation* mediation = nullptr;
    IHeaderBidding* bidding = nullptr;
    // The services that get the ad revenue reports directly.
    AnalyticsServices analytics;
    RuntimePlatform platform = RuntimePlatform::Other;
    bool developmentBuild = false;
    std::shared_ptr<engine::Preferences> preferences;
    std::shared_ptr<IAdProgress> progress;
    std::shared_ptr<IAdPacingConfig> pacing;
    // Read once, when the ads start.
    std::function<bool()> canRequestAds;
};

}  // namespace hm
