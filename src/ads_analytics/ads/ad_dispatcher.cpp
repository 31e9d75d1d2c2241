/*
 * Runs one show or one load of an ad unit from request to answer. ShowAsync and LoadAsync both
 * move to the main thread, turn away a request made during a show, and ask the mediation service
 * through IsLoaded what state the unit is in. The derived dispatchers supply the loader or
 * presenter that does the work and the analytics events around it. Exceptions thrown while an ad
 * loads or shows become ordinary answers here.
 */
#include "ads_analytics/ads/ad_dispatcher.h"

#include "ads_analytics/ads/ad_loaders.h"
#include "ads_analytics/ads/main_thread.h"
#include "ads_analytics/analytics/analytics.h"
#include "engine/log/log.h"

namespace hm {
namespace {

// Holds a flag for the length of a scope, also when the task is stopped halfway.
class Holding {
public:
    explicit Holding(bool& flag) : _flag(flag) { _flag = true; }
    ~Holding() { _flag = false; }
    Holding(const Holding&) = delete;
    Holding& operator=(const Holding&) = delete;

private:
    bool& _flag;
};

// Counts one show for the length of a scope, so each co_return of ShowAsync gives its count back.
// When a second show is refused during a first, the count goes 1, 2, 1 and IsAttemptToShow stays
// true.
class Attempt {
public:
    explicit Attempt(std::atomic<int>& attempts) : _attempts(attempts) { ++_attempts; }
    ~Attempt() { --_attempts; }
    Attempt(const Attempt&) = delete;
    Attempt& operator=(const Attempt&) = delete;

private:
    std::atomic<int>& _attempts;
};

}  // namespace

const char* AdDisplayResultName(AdDisplayResult result) {
    switch (result) {
        case AdDisplayResult::NotLoaded:
            return "NotLoaded";
        case AdDisplayResult::Failed:
            return "Failed";
        case AdDisplayResult::Canceled:
            return "Canceled";
        case AdDisplayResult::Success:
            return "Success";
    }
    // Reached only by a value outside the four enumerators.
    return "Failed";
}

engine::Task<AdDisplayResult> AdDispatcher::ShowAsync() {
    // Counted before the thread switch, so IsAttemptToShow already answers true while the show
    // waits for the main thread.
    Attempt attempt(_attempts);
    co_await ResumeOnMainThread(_context->scheduler);
    // A plain bool, so it is tested and set after the switch to the main thread. Nothing suspends
    // between this test and Holding below, so two shows cannot both get past it.
    if (_isShowing) co_return AdDisplayResult::Failed;
    if (!IsLoaded()) {
        NotLoaded();
        co_return AdDisplayResult::NotLoaded;
    }
    std::unique_ptr<IPresenter> presenter;
    AdDisplayResult result = AdDisplayResult::Failed;
    try {
        Holding showing(_isShowing);
        presenter = GetPresenter();
        result = co_await presenter->Execute();
    } catch (const engine::Canceled&) {
        // A canceled wait is answered as Failed, not as AdDisplayResult::Canceled, and is not
        // logged.
        result = AdDisplayResult::Failed;
    } catch (const std::exception& failure) {
        engine::Log::Error("[Ads] showing {} failed: {}", ID, failure.what());
        result = AdDisplayResult::Failed;
    }
    // Still null when GetPresenter itself threw.
    if (presenter) presenter->Dispose();
    co_return result;
}

engine::Task<bool> AdDispatcher::LoadAsync() {
    co_await ResumeOnMainThread(_context->scheduler);
    if (_isShowing) co_return false;
    if (IsLoaded()) co_return true;
    std::unique_ptr<ILoader> loader;
    try {
        loader = GetLoader();
        // In the dispatchers below this only sends an analytics event; the loading happens in
        // Execute.
        TryToLoad();
        co_await loader->Execute();
    } catch (const engine::Canceled&) {
        // The time cap: the next attempt follows.
        loader.reset();
        co_return false;
    } catch (const std::exception& failure) {
        engine::Log::Error("[Ads] loading {} failed: {}", ID, failure.what());
        loader.reset();
        co_return false;
    }
    loader->Dispose();
    // The loader's own result is dropped; the mediation service has the last word on whether an ad
    // is ready.
    co_return IsLoaded();
}

std::unique_ptr<ILoader> InterstitialDispatcher::GetLoader() {
    return std::make_unique<InterstitialLoader>(ID, _context);
}
std::unique_ptr<IPresenter> InterstitialDispatcher::GetPresenter() {
    return std::make_unique<InterstitialPresenter>(ID, _context);
}
bool InterstitialDispatcher::IsLoaded() const {
    return _context->mediation->IsReady(AdKind::Interstitial, ID);
}
void InterstitialDispatcher::TryToLoad() {
    Analytics::SendCustomEvent("Ads_Interstitial_Loading_Started");
}

std::unique_ptr<ILoader> RewardedDispatcher::GetLoader() {
    return std::make_unique<RewardedLoader>(ID, _context);
}
std::unique_ptr<IPresenter> RewardedDispatcher::GetPresenter() {
    return std::make_unique<RewardedPresenter>(ID, _context);
}
bool RewardedDispatcher::IsLoaded() const {
    return _context->mediation->IsReady(AdKind::Rewarded, ID);
}
void RewardedDispatcher::TryToLoad() {
    Analytics::SendCustomEvent("Ads_Rewarded_Loading_Started");
}
// Called when a show finds no ad. The interstitial counterpart does nothing.
void RewardedDispatcher::NotLoaded() {
    Analytics::SendCustomEvent("EventNoRewardedAds");
}

}  // namespace hm
