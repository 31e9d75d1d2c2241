#include "game/level/level_services.h"

#include "engine/log/log.h"
#include "engine/runtime/runtime.h"

namespace hm {
namespace {

// A stock without boosters and without coins: every use answers false and changes nothing.
class NoBoosters : public ILevelBoosters {
public:
    int FreezesCount() const override { return 0; }
    int HintsCount() const override { return 0; }
    engine::Task<bool> UseFreeze() override { co_return false; }
    engine::Task<bool> UseHint() override { co_return false; }
};

// Touches only empty entries, so filling twice changes nothing. A new entry in LevelServices needs
// a fallback here too, since calling an empty std::function throws.
void Fill(LevelServices& services) {
    // This fallback returns a null board after logging the error, so whoever calls makeBoard has
    // to check the pointer.
    if (!services.makeBoard)
        services.makeBoard = [](ViewRoot&) {
            engine::Log::Error("[Level] No board is installed for the level screen");
            return std::unique_ptr<ILevelBoard>();
        };
    if (!services.boosters)
        services.boosters = [](const LevelData&) { return std::make_shared<NoBoosters>(); };
    if (!services.isAdShowing) services.isAdShowing = [] { return false; };
    if (!services.isRewardedReady) services.isRewardedReady = [] { return false; };
    // The return type is spelled out because a lambda that is a coroutine cannot have it deduced.
    if (!services.showRewarded)
        services.showRewarded = []() -> engine::Task<bool> { co_return false; };
    if (!services.showIndependentInterstitial)
        services.showIndependentInterstitial = []() -> engine::Task<> { co_return; };
    if (!services.showBanner) services.showBanner = [] {};
    if (!services.hideBanner) services.hideBanner = [] {};
    if (!services.sendEvent)
        services.sendEvent = [](const std::string& name, const AnalyticsParams&) {
            engine::Log::Info("[Level] event {}", name);
        };
    if (!services.showDialog)
        services.showDialog = [](const std::string& title, const std::string& message) {
            engine::Log::Warning("[Level] {}: {}", title, message);
        };
    if (!services.openShop) services.openShop = []() -> engine::Task<bool> { co_return false; };
    if (!services.openFreeBooster)
        services.openFreeBooster = [](BoosterSource, const LevelData&) -> engine::Task<bool> {
            co_return false;
        };
}

struct LevelServicesState {
    LevelServices services;
    bool filled = false;
};

}  // namespace

// Fills the state on first use only. Install assigns over the same object, so a reference kept
// from here sees the newly installed entries.
LevelServices& LevelServices::Current() {
    auto& state = engine::Runtime::Get().State<LevelServicesState>();
    if (!state.filled) {
        Fill(state.services);
        state.filled = true;
    }
    return state.services;
}

// Replaces the whole set and merges nothing: if a second call leaves openShop empty, the fallback
// takes over, not the shop installed before.
void LevelServices::Install(LevelServices services) {
    auto& state = engine::Runtime::Get().State<LevelServicesState>();
    Fill(services);
    state.services = std::move(services);
    state.filled = true;
}

// Looks the services up on every call, so events follow a later Install.
void SendLevelEvent(const std::string& name, const AnalyticsParams& params) {
    LevelServices::Current().sendEvent(name, params);
}

}  // namespace hm
