/*
 * Creates and shows one banner unit, asking the bidding service for a pre-bid first where there is
 * one. The constructor starts the request, and its answer, good or bad, leads to the mediation
 * banner being created. Callbacks may arrive after the object is gone, so they carry a weak
 * pointer to _alive and check it on the main thread. Show has no effect until the player's
 * progress has been loaded.
 */
#include "ads_analytics/ads/banner.h"

#include "ads_analytics/ads/ad_settings.h"
#include "ads_analytics/ads/main_thread.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"

namespace hm {
namespace {

// One pre-bid request for the whole run: a new banner releases the one before.
struct BannerRequestSlot {
    std::shared_ptr<IBidRequest> request;
};

}  // namespace

Banner::Banner(std::string id, std::shared_ptr<AdContext> context,
               std::shared_ptr<IAdProgress> progress)
    : _id(std::move(id)), _context(std::move(context)) {
    CreateBidRequest();
    _context->mediation->SetBannerExtraParameter(_id, "adaptive_banner", "true");
    _context->mediation->SetBannerBackgroundColor(_id, AdSdkSettings::BannerColor());

    std::weak_ptr<bool> alive = _alive;
    engine::Scheduler* scheduler = _context->scheduler;
    _subscription = _context->mediation->Events().Subscribe(
        [this, alive, scheduler](const MediationEvent& event) {
            // Matched by ad kind alone, not by unit id, so loads and failures of any banner unit
            // reach this object's listeners.
            if (event.kind != AdKind::Banner) return;
            bool loaded = event.type == MediationEventType::Loaded;
            if (!loaded && event.type != MediationEventType::LoadFailed) return;
            RunOnMainThread(scheduler, [this, alive, loaded] {
                // Ending the subscription does not take back work already handed to the main
                // thread, so this check must come before any use of the object.
                if (alive.expired()) return;
                engine::Event<>& event = loaded ? Loaded : LoadFailed;
                if (event.HasListeners()) event.Raise();
            });
        });
    if (progress) _tasks.Start(FetchProgress(std::move(progress)), "banner progress");
}

Banner::~Banner() {
    _subscription.Reset();
}

engine::Task<> Banner::FetchProgress(std::shared_ptr<IAdProgress> progress) {
    co_await progress->Load();
    // Opens the gate in Show; a Show call made earlier is not replayed.
    _progressArrived = true;
}

void Banner::CreateBidRequest() {
    // With no pre-bid to wait for, the banner is created within the constructor.
    if (!IsMobile(_context->platform) || !_context->bidding) {
        CreateMediationBanner();
        return;
    }
    auto& slot = engine::Runtime::Get().State<BannerRequestSlot>();
    // The slot outlives the banners, so the previous banner's request is still here to be
    // released.
    if (slot.request) slot.request->ReleaseFetchManager();
    slot.request = _context->bidding->BannerRequest(
        Width, Height, AdSdkSettings::PlatformSettings().BiddingBannerSlotId);
    if (!slot.request) {
        CreateMediationBanner();
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    engine::Scheduler* scheduler = _context->scheduler;
    // Both outcomes end here, so a failed bid still yields a banner. The key is kept as a bare
    // pointer, which is sound for the string literals passed below. The parameter is set before
    // creation so that the new banner can use it.
    auto answer = [this, alive, scheduler](const char* key, std::string payload) {
        RunOnMainThread(scheduler, [this, alive, key, payload] {
            if (alive.expired()) return;
            _context->mediation->SetLocalExtraParameter(AdKind::Banner, _id, key, payload);
            CreateMediationBanner();
        });
    };
    slot.request->SetHandlers(
        [answer](BidResponse response) { answer("amazon_ad_response", response.nativeResponse); },
        [answer](BidError error) { answer("amazon_ad_error", error.nativeError); });
    // Sent after the handlers are set, so that a quick answer finds them in place.
    slot.request->Send();
}

void Banner::CreateMediationBanner() {
    _context->mediation->CreateBanner(_id);
    _context->mediation->SetBannerPlacement(_id, "Level_Bottom");
}

void Banner::Show() {
    // The request is dropped, not remembered: the caller has to call Show again later.
    if (!_progressArrived) return;
    _context->mediation->ShowBanner(_id);
    _isBannerActive = true;
}

void Banner::Hide() {
    _context->mediation->HideBanner(_id);
    _isBannerActive = false;
}

}  // namespace hm
