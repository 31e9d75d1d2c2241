/*
 * Turns the mediation service's callbacks into results that a coroutine can await. Loaders and
 * presenters subscribe in their constructors, before Execute asks for a load or a show, so an
 * event raised during that request is not missed. Each callback filters for its ad kind and unit,
 * then hops to the main thread to complete the awaited task. A loader may first ask for a bid,
 * whose answer, good or bad, leads on to the mediation load.
 */
#include "ads_analytics/ads/ad_loaders.h"

#include "ads_analytics/ads/ad_settings.h"
#include "ads_analytics/ads/main_thread.h"
#include "foundation/util/tasks_utils.h"

namespace hm {
namespace {

// Hands a bid's answer to the mediation service and loads; kept by the bid request itself, so a
// bid that answers after its attempt has ended still loads the unit.
void LoadWithBid(const std::shared_ptr<AdContext>& context, AdKind kind, const std::string& unit,
                 const char* key, std::string payload) {
    // The lambda holds the context itself, so it needs no loader. The key is copied only as a
    // pointer and must outlive the hop, which the string literals passed below do. The parameter
    // is set before Load so that this load can use it.
    RunOnMainThread(context->scheduler, [context, kind, unit, key, payload] {
        context->mediation->SetLocalExtraParameter(kind, unit, key, payload);
        context->mediation->Load(kind, unit);
    });
}

}  // namespace

FullScreenLoader::FullScreenLoader(AdKind kind, std::string adUnitId,
                                   std::shared_ptr<AdContext> context)
    : _context(std::move(context)), _kind(kind), _adUnitId(std::move(adUnitId)) {
    // Captures copies of the unit and the task source instead of this, so a hop still queued when
    // the loader is destroyed touches no dead object.
    _subscription = _context->mediation->Events().Subscribe(
        [kind, unit = _adUnitId, source = _taskSource,
         scheduler = _context->scheduler](const MediationEvent& event) {
            if (event.kind != kind) return;
            bool loaded = event.type == MediationEventType::Loaded;
            if (!loaded && event.type != MediationEventType::LoadFailed) return;
            // The event is only a reference, so its unit id is copied for the later run.
            // TrySetResult lets the first outcome stand: a Loaded event arriving after a
            // LoadFailed changes nothing.
            RunOnMainThread(scheduler, [source, unit, id = event.adUnitId, loaded]() mutable {
                if (id == unit) source.TrySetResult(loaded);
            });
        });
}

engine::Task<bool> FullScreenLoader::Execute() {
    // Real time: a load that hangs must end even while the game is paused.
    TasksUtils::CancelAfter(std::optional(_taskSource), engine::Seconds(TimeCapSeconds));
    if (_isFirstLoad)
        CreateBidRequest();
    else
        _context->mediation->Load(_kind, _adUnitId);
    co_return co_await _taskSource;
}

void FullScreenLoader::CreateBidRequest() {
    // Without a phone platform or a bidding service there is nobody to ask for a bid, so the unit
    // loads directly. A null request further down ends the same way.
    if (!IsMobile(_context->platform) || !_context->bidding) {
        _context->mediation->Load(_kind, _adUnitId);
        return;
    }
    _isFirstLoad = false;
    _bidRequest = MakeBidRequest();
    if (!_bidRequest) {
        _context->mediation->Load(_kind, _adUnitId);
        return;
    }
    auto context = _context;
    AdKind kind = _kind;
    std::string unit = _adUnitId;
    // Handlers are set before Send so that a quick answer finds them. A failed bid still loads the
    // unit, passing the error along in place of the response.
    _bidRequest->SetHandlers(
        [context, kind, unit](BidResponse response) {
            LoadWithBid(context, kind, unit, "amazon_ad_response", response.nativeResponse);
        },
        [context, kind, unit](BidError error) {
            LoadWithBid(context, kind, unit, "amazon_ad_error", error.nativeError);
        });
    _bidRequest->Send();
}

// Uses the bidding service unchecked: CreateBidRequest calls this only after finding it non-null.
std::shared_ptr<IBidRequest> InterstitialLoader::MakeBidRequest() {
    return _context->bidding->InterstitialRequest(
        AdSdkSettings::PlatformSettings().BiddingInterstitialSlotId);
}

std::shared_ptr<IBidRequest> RewardedLoader::MakeBidRequest() {
    return _context->bidding->VideoRequest(
        VideoWidth, VideoHeight, AdSdkSettings::PlatformSettings().BiddingRewardedVideoSlotId);
}

FullScreenPresenter::FullScreenPresenter(AdKind kind, std::string adUnitId, std::string placement,
                                         std::shared_ptr<AdContext> context)
    : _kind(kind),
      _id(std::move(adUnitId)),
      _placement(std::move(placement)),
      _context(std::move(context)) {
    _subscription = _context->mediation->Events().Subscribe([kind, unit = _id, showing = _showing,
                                                             scheduler = _context->scheduler](
                                                                const MediationEvent& event) {
        if (event.kind != kind || event.adUnitId != unit) return;
        MediationEventType type = event.type;
        // Only the event type, the kind and the shared showing state travel to the main thread,
        // neither the event nor the presenter.
        RunOnMainThread(scheduler, [showing, type, kind] {
            switch (type) {
                case MediationEventType::RewardReceived:
                    // A reward is only noted here, and the wait goes on until the ad is hidden.
                    // RewardReceived followed by Hidden answers Success; a reward handled after
                    // Hidden comes too late to count.
                    if (!showing->task.IsDone()) showing->result = AdDisplayResult::Success;
                    break;
                case MediationEventType::Hidden:
                    showing->task.TrySetResult(
                        kind == AdKind::Interstitial ? AdDisplayResult::Success : showing->result);
                    break;
                case MediationEventType::DisplayFailed:
                    showing->task.TrySetResult(AdDisplayResult::Failed);
                    break;
                default:
                    break;
            }
        });
    });
}

engine::Task<AdDisplayResult> FullScreenPresenter::Execute() {
    _context->mediation->Show(_kind, _id, _placement);
    // No time cap applies here, unlike in the loader: the wait lasts until the unit reports Hidden
    // or DisplayFailed.
    co_return co_await _showing->task;
}

}  // namespace hm
