#pragma once

// The coin counter shown on every screen with coins: the balance, and a plus mark while it is
// below the cheaper booster. A tap raises Click (the screen opens the shop) and is reported.

#include <optional>
#include <string>

#include "engine/ui/text.h"
#include "game/economy/wallet.h"
#include "ui/controls/ui_button.h"

namespace hm {

class CoinPanelButton : public engine::ComponentBase<CoinPanelButton, UIButton> {
public:
    engine::Ref<engine::Text> counter;
    engine::Ref<engine::Node> plusIcon;

    // The owner calls it whenever coins may have changed. Before the wallet has been made it
    // shows nothing new.
    void UpdatePanel();
    void OnClick() override;

protected:
    void Awake() override;

private:
    engine::Task<> ObtainWallet();

    std::optional<Wallet> _wallet;
};

// The counter as every screen shows it: a coin badge with the plus mark on its end.
CoinPanelButton& BuildCoinPanelButton(engine::Node& parent, std::string name = "Coins");

}  // namespace hm
