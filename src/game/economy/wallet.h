#pragma once

#include "foundation/records/game_data_repository.h"

namespace hm {

// Adds without wrapping: a sum beyond the range of an int stays at its end.
int SaturatingAdd(int a, int b);

// The coin purse over the stored coin count. It holds nothing of its own, so any number of
// wallets over one repository agree. Every change is stored at once.
class Wallet {
public:
    explicit Wallet(GameDataRepository& repository) : _repository(&repository) {}

    int CoinCount() const { return _repository->CoinCount(); }
    // The balance saturates instead of wrapping.
    void TopUpCoins(int coins);
    // All or nothing: false, and nothing changes, when the balance is short.
    bool SpendCoins(int coins);
    // Whether the balance is below the cheaper booster.
    bool IsNeedTopUp() const;

private:
    GameDataRepository* _repository;
};

}  // namespace hm
