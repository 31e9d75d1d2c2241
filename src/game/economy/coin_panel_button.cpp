#include "game/economy/coin_panel_button.h"

#include <string>

#include "ads_analytics/analytics/analytics.h"
#include "foundation/records/storage.h"

namespace hm {

void CoinPanelButton::Awake() {
    UIButton::Awake();
    Tasks().Start(ObtainWallet(), "coin counter");
}

engine::Task<> CoinPanelButton::ObtainWallet() {
    GameDataRepository* repository = co_await Storage::GetRepository<GameDataRepository>();
    if (repository) _wallet.emplace(*repository);
}

void CoinPanelButton::UpdatePanel() {
    if (!_wallet) {
        // Made at once when the record is loaded already, as it is after start-up.
        if (auto* repository = Storage::Find<GameDataRepository>()) _wallet.emplace(*repository);
        if (!_wallet) return;
    }
    if (counter) counter->SetText(std::to_string(_wallet->CoinCount()));
    if (plusIcon) plusIcon->SetActive(_wallet->IsNeedTopUp());
}

void CoinPanelButton::OnClick() {
    UIButton::OnClick();
    // Also when the frame's click gate dropped the tap.
    Analytics::SendCustomEvent("wallet_to_shop");
}

}  // namespace hm
