/*
 * Decides whether an interstitial may be shown now, by player level and, for the paced variant, by
 * the time since the last paced show. The level and the pacing limits come from the services held
 * by Advertisement, with fallbacks when either is absent. The paced path reads the stored end time
 * first, and its internal step writes it again after the show has been awaited.
 */
#include "ads_analytics/ads/ads_controller.h"

#include "ads_analytics/ads/advertisement.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"

namespace hm {
namespace {

struct PacingState {
    std::int64_t lastDateInterTimeInterval = 0;
};

PacingState& State() {
    return engine::Runtime::Get().State<PacingState>();
}

constexpr std::int64_t TicksPerSecond = 10'000'000;
// Ticks from 0001-01-01 to 1970-01-01.
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

std::int64_t UtcTicks() {
    auto since = engine::Runtime::Get().UtcNow().time_since_epoch();
    using Tick = std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;
    // At the Unix epoch this gives 621,355,968,000,000,000; one second later it is 10,000,000
    // more.
    return UnixEpochTicks + std::chrono::duration_cast<Tick>(since).count();
}

// Without a progress service the level counts as 0.
engine::Task<int> CurrentLevel() {
    auto progress = Advertisement::Services().progress;
    co_return progress ? co_await progress->CurrentLevel() : 0;
}

// The defaults are static because a reference to them is returned and must stay valid after the
// call.
const IAdPacingConfig& Pacing() {
    static const IAdPacingConfig defaults;
    const auto& pacing = Advertisement::Services().pacing;
    return pacing ? *pacing : defaults;
}

}  // namespace

std::int64_t AdsController::LastDateInterTimeInterval() {
    return State().lastDateInterTimeInterval;
}

engine::Task<> AdsController::ShowTimeInterstitial() {
    int level = co_await CurrentLevel();
    const IAdPacingConfig& config = Pacing();
    // The comparison is strict: with a start index of 3, level 3 shows nothing and level 4 is the
    // first that may.
    if (!(config.InterStartIndex() < level)) co_return;
    PacingState& state = State();
    if (state.lastDateInterTimeInterval == 0) {
        engine::Log::Info("[INTER] SITI first empty");
        co_await ShowTimeInterstitialInternal();
        co_return;
    }
    std::int64_t now = UtcTicks();
    // With an interval of 30 the limit is 300,000,000 ticks; a gap of exactly that length already
    // lets the ad through.
    if (now - state.lastDateInterTimeInterval <
        static_cast<std::int64_t>(config.InterTimeInterval()) * TicksPerSecond) {
        engine::Log::Info("[INTER] SITI intervalLast < intervalInterConfig ");
        co_return;
    }
    engine::Log::Info("[INTER] SITI show inter");
    co_await ShowTimeInterstitialInternal();
}

engine::Task<> AdsController::ShowTimeInterstitialInternal() {
    if (!Advertisement::Interstitial().IsReady()) co_return;
    // The shared pointer keeps this dispatcher alive across the await, even if a switch change
    // replaces it meanwhile.
    auto interstitial = Advertisement::InterstitialDispatcher();
    co_await interstitial->ShowAsync();
    // Written after the await, so time spent watching the ad is not counted; the early return
    // above leaves the clock untouched.
    State().lastDateInterTimeInterval = UtcTicks();
    engine::Log::Info("[INTER] TimeInterstitialShowed");
}

engine::Task<> AdsController::ShowIndependentInterstitial() {
    int level = co_await CurrentLevel();
    const IAdPacingConfig& config = Pacing();
    auto interstitial = Advertisement::InterstitialDispatcher();
    if (interstitial->IsReady() && config.InterStartIndex() < level) {
        co_await interstitial->ShowAsync();
        engine::Log::Info("[INTER] RestartInterstitialShowed");
    }
}

}  // namespace hm
