#pragma once

#include "engine/async/task.h"
#include "game/economy/wallet.h"

namespace hm {

// The booster stock as a level sees it.
class IBoostersData {
public:
    virtual ~IBoostersData() = default;
    virtual int FreezesCount() const = 0;
    virtual int HintsCount() const = 0;
    // True only when a booster was taken from stock. With none in stock one is bought into
    // stock when the coins suffice (still false: the next use takes it).
    virtual engine::Task<bool> UseFreeze() = 0;
    virtual engine::Task<bool> UseHint() = 0;
};

// The hint and freeze stock over the stored progress record, bought with coins or earned with
// a rewarded ad. Like the wallet it holds nothing of its own.
class BoostersController : public IBoostersData {
public:
    BoostersController(GameDataRepository& repository, Wallet wallet)
        : _repository(&repository), _wallet(wallet) {}

    int FreezesCount() const override { return _repository->FreezeCount(); }
    int HintsCount() const override { return _repository->HintCount(); }
    int FreezeCost() const;
    int HintCost() const;

    engine::Task<bool> UseFreeze() override;
    engine::Task<bool> UseHint() override;
    // One booster for a rewarded ad; false (with the dialog) when none could be watched.
    engine::Task<bool> SetHintForReward();
    engine::Task<bool> SetFreezeForReward();

private:
    enum class Kind { Hint, Freeze };
    bool Use(Kind kind);
    engine::Task<bool> Reward(Kind kind);

    GameDataRepository* _repository;
    Wallet _wallet;
};

}  // namespace hm
