/*
 * Gives the win popups one table of callbacks into other features, in which each entry can be
 * called without a test for empty. Fill puts a harmless default into the entries left open, both
 * on first use and on installation.
 */
#include "game/results/results_services.h"

#include "engine/runtime/runtime.h"

namespace hm {
namespace {

void Fill(ResultsServices& services) {
    // Only empty entries are replaced, so a caller may install just the features it has. The
    // defaults finish at once: no popup opens, the quest answer is Default, no reward waits and
    // there is no picture copy.
    if (!services.openChest)
        services.openChest = [](GameDataRepository*, int) -> engine::Task<> { co_return; };
    if (!services.openQuests)
        services.openQuests = [](const WinPopupData&) -> engine::Task<QuestAnswer> {
            co_return QuestAnswer::Default;
        };
    if (!services.openShop)
        services.openShop = [](GameDataRepository*) -> engine::Task<> { co_return; };
    if (!services.openCrossPromo) services.openCrossPromo = [] {};
    if (!services.questRewardWaiting) services.questRewardWaiting = [] { return false; };
    if (!services.copySketch)
        services.copySketch = [](engine::Node&, float) -> engine::Node* { return nullptr; };
}

struct ResultsServicesState {
    ResultsServices services;
    bool filled = false;
};

}  // namespace

ResultsServices& ResultsServices::Current() {
    auto& state = engine::Runtime::Get().State<ResultsServicesState>();
    // The defaults are filled in on the first request and the flag prevents a repeat. Install sets
    // the flag as well, since its table is already complete.
    if (!state.filled) {
        Fill(state.services);
        state.filled = true;
    }
    return state.services;
}

void ResultsServices::Install(ResultsServices services) {
    auto& state = engine::Runtime::Get().State<ResultsServicesState>();
    // The new table is completed before it replaces the old one, so an entry left out falls back
    // to its default and does not keep an earlier installation's callback.
    Fill(services);
    state.services = std::move(services);
    state.filled = true;
}

}  // namespace hm
