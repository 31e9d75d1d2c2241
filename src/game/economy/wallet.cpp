/*
 * Changes the stored coin count through the repository's update bridge, with arithmetic that stops
 * at the limits of int.
 */
#include "game/economy/wallet.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "content/remote_config/remote_game_config.h"

namespace hm {

int SaturatingAdd(int a, int b) {
    // The sum is formed in 64 bits, where two ints cannot overflow: 2147483647 + 1 gives
    // 2147483648, which the clamp brings back to 2147483647.
    std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

void Wallet::TopUpCoins(int coins) {
    auto bridge = _repository->GetUpdateBridge();
    bridge->coinCount = SaturatingAdd(bridge->coinCount, coins);
}

bool Wallet::SpendCoins(int coins) {
    // Checked before the bridge is opened, so a refused purchase leaves the record untouched.
    if (CoinCount() < coins) return false;
    auto bridge = _repository->GetUpdateBridge();
    std::int64_t left = static_cast<std::int64_t>(bridge->coinCount) - coins;
    bridge->coinCount = static_cast<int>(std::clamp<std::int64_t>(
        left, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    return true;
}

bool Wallet::IsNeedTopUp() const {
    ConfigData tuning = RemoteGameConfig::Data();
    // With costs of 15 and 10, a balance of 9 needs a top-up and 10 does not.
    return CoinCount() < std::min(tuning.coinsFreeze, tuning.coinsHint);
}

}  // namespace hm
