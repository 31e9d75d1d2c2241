/*
 * Declares two abstract-style jobs, a load and a show, whose Execute hands back a task to await: a
 * bool for a load, an AdDisplayResult for a show. The two base classes hold the ad kind, the unit
 * id, the shared context and the callback subscription. Their subclasses fix the kind; a loader
 * subclass also supplies its own bid request, and a presenter subclass its placement name. Dispose
 * drops the subscription, and both base destructors call it.
 */
#pragma once

// One load attempt and one show of a full-screen ad unit. Each subscribes to the mediation
// service's callbacks when made and ends its subscription when disposed; callbacks of other
// units are ignored, and every callback is handled on the main thread.

#include <memory>
#include <string>

#include "ads_analytics/ads/ad_dispatcher.h"
#include "engine/async/completion.h"

namespace hm {

class FullScreenLoader : public ILoader {
public:
    static constexpr double TimeCapSeconds = 10;

    FullScreenLoader(AdKind kind, std::string adUnitId, std::shared_ptr<AdContext> context);
    // A virtual call made in a destructor stays in this class, so cleanup that a subclass puts
    // into its own Dispose override would not run from here.
    ~FullScreenLoader() override { Dispose(); }
    engine::Task<bool> Execute() override;
    void Dispose() override { _subscription.Reset(); }

protected:
    // Must not be reached from the base constructor, because the subclass part that implements it
    // does not exist yet at that point.
    virtual std::shared_ptr<IBidRequest> MakeBidRequest() = 0;
    std::shared_ptr<AdContext> _context;

private:
    void CreateBidRequest();

    AdKind _kind;
    std::string _adUnitId;
    engine::Completion<bool> _taskSource;
    bool _isFirstLoad = true;
    std::shared_ptr<IBidRequest> _bidRequest;
    CallbackList<MediationEvent>::Token _subscription;
};

class InterstitialLoader : public FullScreenLoader {
public:
    InterstitialLoader(std::string adUnitId, std::shared_ptr<AdContext> context)
        : FullScreenLoader(AdKind::Interstitial, std::move(adUnitId), std::move(context)) {}

protected:
    std::shared_ptr<IBidRequest> MakeBidRequest() override;
};

class RewardedLoader : public FullScreenLoader {
public:
    static constexpr int VideoWidth = 320, VideoHeight = 480;

    RewardedLoader(std::string adUnitId, std::shared_ptr<AdContext> context)
        : FullScreenLoader(AdKind::Rewarded, std::move(adUnitId), std::move(context)) {}

protected:
    std::shared_ptr<IBidRequest> MakeBidRequest() override;
};

class FullScreenPresenter : public IPresenter {
public:
    FullScreenPresenter(AdKind kind, std::string adUnitId, std::string placement,
                        std::shared_ptr<AdContext> context);
    ~FullScreenPresenter() override { Dispose(); }
    engine::Task<AdDisplayResult> Execute() override;
    void Dispose() override { _subscription.Reset(); }

private:
    // The pending task and the result it is to deliver travel together, so a callback can settle
    // the result before the task is completed.
    struct Showing {
        engine::Completion<AdDisplayResult> task;
        // A rewarded ad closed without its reward is Canceled; an interstitial is then done.
        AdDisplayResult result = AdDisplayResult::Canceled;
    };

    AdKind _kind;
    std::string _id;
    std::string _placement;
    std::shared_ptr<AdContext> _context;
    // Held through a shared pointer, so whoever keeps a copy can still use the task after the
    // presenter is destroyed.
    std::shared_ptr<Showing> _showing = std::make_shared<Showing>();
    CallbackList<MediationEvent>::Token _subscription;
};

class InterstitialPresenter : public FullScreenPresenter {
public:
    InterstitialPresenter(std::string adUnitId, std::shared_ptr<AdContext> context)
        : FullScreenPresenter(AdKind::Interstitial, std::move(adUnitId), "Interstitial_Dispatcher",
                              std::move(context)) {}
};

class RewardedPresenter : public FullScreenPresenter {
public:
    RewardedPresenter(std::string adUnitId, std::shared_ptr<AdContext> context)
        : FullScreenPresenter(AdKind::Rewarded, std::move(adUnitId), "Rewarded_Dispatcher",
                              std::move(context)) {}
};

}  // namespace hm
