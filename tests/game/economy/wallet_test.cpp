/*
 * Checks coin and booster handling both in memory and in the saved record. SetStock puts a known
 * balance and stock into the shared game object, a Wallet or BoostersController built over it
 * acts, and Stored then reads game.dat back from disk. The table tests run their rows on one
 * fixture, so each row sets its own starting values first. The rewarded tests also steer the ad
 * mediation and compare the events and dialogs that follow.
 */
#include "game/economy/wallet.h"

#include <limits>

#include <gtest/gtest.h>

#include "engine/io/file_system.h"
#include "engine/io/record.h"
#include "game/economy/boosters_controller.h"
#include "meta/meta_fixture.h"

namespace hm {
namespace {

using meta_testing::MetaTest;
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

class WalletTest : public MetaTest {
protected:
    void SetStock(int coins, int hints, int freezes) {
        auto bridge = game->GetUpdateBridge();
        bridge->coinCount = coins;
        bridge->BonusHintCount = hints;
        bridge->BonusFreezeCount = freezes;
    }
    // The record as the next start of the game reads it.
    GameData Stored() {
        // Draining lets work queued on the workers finish first, so a save still under way cannot
        // leave this read with an older file.
        app.App().GetScheduler().DrainWorkers();
        auto bytes = engine::ReadFile(app.DataFolder() / "game.dat");
        EXPECT_TRUE(bytes) << bytes.ErrorText();
        // A failed read or decode marks the test as failed and yields a default GameData, since
        // gtest's ASSERT macros cannot be used in a function that returns a value.
        if (!bytes) return {};
        auto record = engine::DecodeRecord<GameData>(*bytes);
        EXPECT_TRUE(record) << record.ErrorText();
        return record ? *record : GameData{};
    }
};

TEST_F(WalletTest, BalanceSaturatesAndSpendingIsAllOrNothing) {
    struct Case {
        int balance, topUp, spend;
        bool spent;
        int after;
    };
    // The sum stops at the int limits: kMax - 1 topped up by 5 gives kMax. A spend passes only
    // when the balance covers it, so even a price of 0 is refused at kMin, while a price of -3
    // raises 5 coins to 8.
    const Case cases[] = {
        {0, 0, 0, true, 0},
        {10, 5, 15, true, 0},
        {10, 0, 11, false, 10},
        {kMax - 1, 5, 0, true, kMax},
        {kMax, kMax, 1, true, kMax - 1},
        {kMin + 1, -5, 0, false, kMin},
        {5, 0, -3, true, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.balance << " + " << c.topUp << " - " << c.spend);
        SetStock(c.balance, 0, 0);
        Wallet wallet(*game);
        wallet.TopUpCoins(c.topUp);
        EXPECT_EQ(wallet.SpendCoins(c.spend), c.spent);
        EXPECT_EQ(Wallet(*game).CoinCount(), c.after);
        EXPECT_EQ(Stored().coinCount, c.after);
    }
}

TEST_F(WalletTest, TopUpIsNeededBelowTheCheaperBooster) {
    struct Case {
        int freezePrice, hintPrice, balance;
        bool needed;
    };
    // The lower of the two prices decides, whichever booster has it: with 10 and 20, a balance of
    // 9 needs a top-up and 10 does not.
    const Case cases[] = {{15, 15, 14, true},
                          {15, 15, 15, false},
                          {10, 20, 9, true},
                          {10, 20, 10, false},
                          {20, 10, 9, true}};
    for (const Case& c : cases) {
        SetTuning([&](ConfigData& data) {
            data.coinsFreeze = c.freezePrice;
            data.coinsHint = c.hintPrice;
        });
        SetStock(c.balance, 0, 0);
        EXPECT_EQ(Wallet(*game).IsNeedTopUp(), c.needed) << c.balance;
    }
}

TEST_F(WalletTest, UsingABoosterTakesStockOrBuysOneIntoStock) {
    struct Case {
        int coins, stock;
        bool used;
        int coinsAfter, stockAfter;
    };
    const Case cases[] = {
        {0, 3, true, 0, 2},     // from stock, coins untouched
        {15, 0, false, 0, 1},   // bought into stock for the next tap
        {14, 0, false, 14, 0},  // short of coins: nothing changes
        {0, -2, true, 0, -3},   // only 0 counts as empty
    };
    for (bool hint : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message()
                         << (hint ? "hint " : "freeze ") << c.coins << "/" << c.stock);
            SetStock(c.coins, hint ? c.stock : 0, hint ? 0 : c.stock);
            BoostersController boosters(*game, Wallet(*game));
            bool used = Await(hint ? boosters.UseHint() : boosters.UseFreeze());
            EXPECT_EQ(used, c.used);
            GameData stored = Stored();
            EXPECT_EQ(stored.coinCount, c.coinsAfter);
            EXPECT_EQ(hint ? stored.BonusHintCount : stored.BonusFreezeCount, c.stockAfter);
            EXPECT_EQ(hint ? boosters.HintsCount() : boosters.FreezesCount(), c.stockAfter);
        }
    }
}

TEST_F(WalletTest, RewardedBoosterIsStoredWhenTheAdPaysEvenIfTheRecordWasSavedMeanwhile) {
    SetStock(0, 0, 0);
    BoostersController boosters(*game, Wallet(*game));
    std::optional<bool> granted;
    // The lambda captures nothing and takes references as parameters: its closure is gone once
    // this statement ends, while the coroutine goes on and still needs the controller and granted,
    // which live in the test body.
    Start([](BoostersController& boosters, std::optional<bool>& granted) -> engine::Task<> {
        granted = co_await boosters.SetHintForReward();
    }(boosters, granted));
    app.Wait(engine::TestApp::Seconds(1));
    Wallet(*game).TopUpCoins(3);  // another part of the game stores the record during the ad
    ASSERT_TRUE(app.WaitUntil([&] { return granted.has_value(); }));
    EXPECT_TRUE(*granted);
    // Both changes must survive: a reward saved from a copy of the record taken before the ad
    // would put the coins back to 0.
    GameData stored = Stored();
    EXPECT_EQ(stored.BonusHintCount, 1);
    EXPECT_EQ(stored.coinCount, 3);
    EXPECT_TRUE(Sent("Shop_Free_Hint"));
    EXPECT_TRUE(Sent("RewardedHint"));
    EXPECT_TRUE(Dialogs().empty());
}

TEST_F(WalletTest, NoRewardWithoutAFinishedAd) {
    struct Case {
        bool initialized, ready;
        AdDisplayResult result;
        int shown;
    };
    // The first two rows keep the result at Success, so only the missing initialization or
    // readiness can stop the reward, and no ad is shown. The last two show one ad that does not
    // pay.
    const Case cases[] = {{false, true, AdDisplayResult::Success, 0},
                          {true, false, AdDisplayResult::Success, 0},
                          {true, true, AdDisplayResult::Canceled, 1},
                          {true, true, AdDisplayResult::Failed, 1}};
    for (const Case& c : cases) {
        recorder->events.clear();
        dialogs->dialogs.clear();
        mediation.adsShown = 0;
        SetAdsInitialized(c.initialized);
        SetRewardedReady(c.ready);
        mediation.adResult = c.result;
        SetStock(0, 0, 0);
        BoostersController boosters(*game, Wallet(*game));
        EXPECT_FALSE(Await(boosters.SetFreezeForReward()));
        EXPECT_EQ(mediation.adsShown, c.shown);
        EXPECT_EQ(Stored().BonusFreezeCount, 0);
        std::vector<std::string> sent;
        // The filter leaves out unrelated analytics but keeps names starting with Rewarded, so an
        // event for a reward that was not earned would break the comparison.
        for (const std::string& name : Events())
            if (name.starts_with("Shop_") || name.starts_with("Rewarded")) sent.push_back(name);
        EXPECT_EQ(sent,
                  (std::vector<std::string>{"Shop_Free_Freeze", "Shop_Free_Freeze_Unavailable"}));
        EXPECT_EQ(Dialogs(), std::vector<std::string>{NoAdDialog()});
    }
}

}  // namespace
}  // namespace hm
