#pragma once

// LevelServices is what the level screen asks of the rest of the game: the board, the booster
// stock, the ads, the analytics, the shop and the free-booster offer, and the native dialog.
// The program fills it in at start-up; until it does, each entry answers as a game without
// that service would (no ad is ever shown, nothing is bought, events go to the log). It lives
// in the running application, so a second run starts from these answers again.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/async/task.h"
#include "game/level/level_board.h"

namespace hm {

class IBoostersData;
class ViewRoot;

// The booster stock as a level uses it.
class ILevelBoosters {
public:
    virtual ~ILevelBoosters() = default;
    virtual int FreezesCount() const = 0;
    virtual int HintsCount() const = 0;
    // True only when a booster was taken from stock; with none in stock one may be bought into
    // stock with coins, which still answers false.
    virtual engine::Task<bool> UseFreeze() = 0;
    virtual engine::Task<bool> UseHint() = 0;
};

// Serves ILevelBoosters over any stock with the same four operations (the level record's).
template <typename TStock>
class BoostersOver : public ILevelBoosters {
public:
    explicit BoostersOver(TStock* stock) : _stock(stock) {}
    int FreezesCount() const override { return _stock->FreezesCount(); }
    int HintsCount() const override { return _stock->HintsCount(); }
    engine::Task<bool> UseFreeze() override { return _stock->UseFreeze(); }
    engine::Task<bool> UseHint() override { return _stock->UseHint(); }

private:
    TStock* _stock;
};

enum class BoosterSource { Freeze = 0, Hint = 1 };

using AnalyticsValue = std::variant<std::string, long long, double>;
using AnalyticsParams = std::map<std::string, AnalyticsValue>;

struct LevelServices {
    std::function<std::unique_ptr<ILevelBoard>(ViewRoot& root)> makeBoard;
    std::function<std::shared_ptr<ILevelBoosters>(const LevelData& data)> boosters;

    // An interstitial or a rewarded ad is being shown now.
    std::function<bool()> isAdShowing;
    std::function<bool()> isRewardedReady;
    // True only when the rewarded ad was watched to the end.
    std::function<engine::Task<bool>()> showRewarded;
    std::function<engine::Task<>()> showIndependentInterstitial;
    std::function<void()> showBanner;
    std::function<void()> hideBanner;

    std::function<void(const std::string& name, const AnalyticsParams& params)> sendEvent;
    std::function<void(const std::string& title, const std::string& message)> showDialog;

    // The shop as an overlay over fresh purse and stock objects; true when something was bought.
    std::function<engine::Task<bool>()> openShop;
    // The free-booster offer as an overlay; true when the booster was granted.
    std::function<engine::Task<bool>(BoosterSource source, const LevelData& data)> openFreeBooster;

    // The services of the running application, with the fallbacks in every entry not set.
    static LevelServices& Current();
    // Replaces the running application's services; empty entries keep their fallbacks.
    static void Install(LevelServices services);
};

// Shorthands over the current services.
void SendLevelEvent(const std::string& name, const AnalyticsParams& params = {});

}  // namespace hm
