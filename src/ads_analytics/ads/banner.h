#pragma once

// The banner at the bottom centre of the screen during play. The real one asks for a 320 x 50
// bid on phones, then has the mediation service create the banner; it can be shown once the
// progress record has loaded. The do-nothing one only records whether it would be shown.

#include <memory>
#include <string>

#include "ads_analytics/ads/ad_dependencies.h"
#include "ads_analytics/ads/ad_dispatcher.h"
#include "engine/async/event.h"

namespace hm {

class IBannerDispatcher {
public:
    virtual ~IBannerDispatcher() = default;
    virtual bool IsBannerActive() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class DummyBanner : public IBannerDispatcher {
public:
    bool IsBannerActive() const override { return _active; }
    void Show() override { _active = true; }
    void Hide() override { _active = false; }

private:
    bool _active = false;
};

class Banner : public IBannerDispatcher {
public:
    static constexpr int Width = 320;
    static constexpr int Height = 50;

    Banner(std::string id, std::shared_ptr<AdContext> context,
           std::shared_ptr<IAdProgress> progress);
    ~Banner() override;

    bool IsBannerActive() const override { return _isBannerActive; }
    void Show() override;
    void Hide() override;

    // Raised on the main thread for every banner the mediation service loads or fails to.
    engine::Event<> Loaded;
    engine::Event<> LoadFailed;

private:
    void CreateBidRequest();
    void CreateMediationBanner();
    engine::Task<> FetchProgress(std::shared_ptr<IAdProgress> progress);

    std::string _id;
    std::shared_ptr<AdContext> _context;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _progressArrived = false;
    bool _isBannerActive = false;
    CallbackList<MediationEvent>::Token _subscription;
    engine::TaskScope _tasks;
};

}  // namespace hm
