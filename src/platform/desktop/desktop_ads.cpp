/*
 * Plays both ad services without a network, using timed tasks. Load and Show leave their answer to
 * a task in _tasks, which reports it to the listeners through Raise. _loaded links the calls: a
 * finished load enters its unit, IsReady looks it up and Show takes it out, so each full-screen
 * show needs a load of its own. Banners are kept apart in _banners.
 */
#include "platform/desktop/desktop_ads.h"

#include "engine/async/completion.h"
#include "engine/async/task_utils.h"
#include "engine/async/when.h"
#include "engine/log/log.h"

namespace hm {
namespace {

const char* FormatOf(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial:
            return "INTER";
        case AdKind::Rewarded:
            return "REWARDED";
        case AdKind::Banner:
            return "BANNER";
    }
    return "INTER";
}

// A bid request that nobody bids on.
class NoBids : public IBidRequest {
public:
    void SetHandlers(std::function<void(BidResponse)>,
                     std::function<void(BidError)> onFailure) override {
        _onFailure = std::move(onFailure);
    }
    void Send() override {
        engine::Scheduler* scheduler = engine::Scheduler::Current();
        if (!scheduler || !_onFailure) return;
        // The handler is copied into the posted job, since the request may be gone when the job
        // runs. Posting keeps the failure from arriving inside Send itself.
        scheduler->Post([failure = _onFailure] { failure({"no bids on this system"}); });
    }
    void ReleaseFetchManager() override {}

private:
    std::function<void(BidError)> _onFailure;
};

}  // namespace

engine::Task<> UnattendedTestAdCard::Present(AdKind) {
    // Nobody is there to close it: it stays until the ad ends.
    engine::Completion<> never;
    // Nothing completes this local completion, so the wait ends only when the task is stopped. In
    // PlayTestAd the timer therefore wins, and a rewarded ad pays.
    co_await never;
}

DesktopAdService::DesktopAdService(ITestAdCard* card) : _card(card) {
    if (!_card) {
        _unattended = std::make_unique<UnattendedTestAdCard>();
        _card = _unattended.get();
    }
}

void DesktopAdService::Raise(MediationEventType type, AdKind kind, const std::string& adUnitId,
                             const std::string& placement) {
    // Error and reward stay at their defaults: even RewardReceived carries an empty label and
    // amount 0.
    MediationEvent event{.type = type, .kind = kind, .adUnitId = adUnitId};
    event.info = {.adUnitIdentifier = adUnitId,
                  .adFormat = FormatOf(kind),
                  .networkName = "Test ads",
                  .networkPlacement = placement,
                  .creativeIdentifier = "test",
                  .placement = placement,
                  .revenue = 0,
                  .revenuePrecision = "exact",
                  .dspName = ""};
    _events.Raise(event);
}

engine::Task<> DesktopAdService::AnswerLater(MediationEvent event, bool markLoaded) {
    co_await engine::Delay(engine::Seconds(AnswerSeconds), {}, engine::TimeKind::Unscaled);
    // State changes before the event goes out, so a listener that asks IsInitialized or IsReady
    // from its handler gets the new answer.
    if (event.type == MediationEventType::SdkInitialized) _initialized = true;
    if (markLoaded) _loaded.insert({event.kind, event.adUnitId});
    Raise(event.type, event.kind, event.adUnitId);
}

void DesktopAdService::ShowMediationDebugger() {
    std::string loaded;
    for (const auto& [kind, unit] : _loaded) loaded += (loaded.empty() ? "" : ", ") + unit;
    engine::Log::Info(
        "[Test ads] The stand-in for the mediation debugger: initialised {}, consent {}, "
        "loaded: {}, banners: {}",
        _initialized, _consent, loaded.empty() ? "none" : loaded, _banners.size());
}

void DesktopAdService::Initialize() {
    _tasks.Start(AnswerLater({.type = MediationEventType::SdkInitialized}, false));
}

bool DesktopAdService::IsReady(AdKind kind, const std::string& adUnitId) const {
    return _loaded.contains({kind, adUnitId});
}

void DesktopAdService::Load(AdKind kind, const std::string& adUnitId) {
    // A unit that is already ready gets no second Loaded event.
    if (IsReady(kind, adUnitId)) return;
    // The flag is read now, not when the answer comes: set 0.1 s after this call, it leaves the
    // Loaded answer at 0.25 s unchanged.
    if (_noFill) {
        _tasks.Start(AnswerLater(
            {.type = MediationEventType::LoadFailed, .kind = kind, .adUnitId = adUnitId}, false));
        return;
    }
    _tasks.Start(AnswerLater(
        {.type = MediationEventType::Loaded, .kind = kind, .adUnitId = adUnitId}, true));
}

void DesktopAdService::Show(AdKind kind, const std::string& adUnitId,
                            const std::string& placement) {
    if (!IsReady(kind, adUnitId) || _noFill) {
        _loaded.erase({kind, adUnitId});
        _tasks.Start(AnswerLater(
            {.type = MediationEventType::DisplayFailed, .kind = kind, .adUnitId = adUnitId},
            false));
        return;
    }
    // Taken out before the ad plays, so a Load made while it is on screen is not turned away as
    // already ready.
    _loaded.erase({kind, adUnitId});
    _tasks.Start(PlayTestAd(kind, adUnitId, placement), "test ad");
}

engine::Task<bool> DesktopAdService::PlayTestAd(AdKind kind, std::string adUnitId,
                                                std::string placement) {
    Raise(MediationEventType::Displayed, kind, adUnitId, placement);
    Raise(MediationEventType::RevenuePaid, kind, adUnitId, placement);
    double length = kind == AdKind::Rewarded ? RewardedSeconds : InterstitialSeconds;
    // WhenAny gives the index of whichever ended first: 0 the card, 1 the timer. A rewarded ad
    // closed at 3 s gives 0 and pays nothing; left until 5 s it gives 1 and pays.
    std::size_t first = co_await engine::WhenAny(
        _card->Present(kind),
        engine::WaitFor(engine::Seconds(length), {}, engine::TimeKind::Unscaled));
    bool paid = kind == AdKind::Rewarded && first == 1;
    // Sent before Hidden, so a listener knows by the time the ad closes whether it paid.
    if (paid) Raise(MediationEventType::RewardReceived, kind, adUnitId, placement);
    Raise(MediationEventType::Hidden, kind, adUnitId, placement);
    co_return paid;
}

void DesktopAdService::CreateBanner(const std::string& adUnitId) {
    // A second call for the same unit is ignored, so it raises no further Loaded event.
    if (!_banners.insert(adUnitId).second) return;
    _tasks.Start(AnswerLater(
        {.type = MediationEventType::Loaded, .kind = AdKind::Banner, .adUnitId = adUnitId}, false));
}

void DesktopAdService::ShowBanner(const std::string& adUnitId) {
    if (_banners.contains(adUnitId)) _card->SetBannerVisible(true);
}

void DesktopAdService::HideBanner(const std::string&) {
    _card->SetBannerVisible(false);
}

std::shared_ptr<IBidRequest> DesktopAdService::InterstitialRequest(const std::string&) {
    return std::make_shared<NoBids>();
}
std::shared_ptr<IBidRequest> DesktopAdService::VideoRequest(int, int, const std::string&) {
    return std::make_shared<NoBids>();
}
std::shared_ptr<IBidRequest> DesktopAdService::BannerRequest(int, int, const std::string&) {
    return std::make_shared<NoBids>();
}

}  // namespace hm
