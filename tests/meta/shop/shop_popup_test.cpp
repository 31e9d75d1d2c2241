/*
 * Plays the shop and the free booster offer, both of which pay out after a rewarded ad. The ad's
 * outcome comes from the fixture's mediation, and a grant is checked in the saved game record. The
 * two popups answer differently: the shop stays open after each free hint and ends with false,
 * while the offer closes itself with true once the booster is granted.
 */
#include "meta/shop/shop_popup.h"

#include <gtest/gtest.h>

#include "meta/popup_fixture.h"
#include "meta/shop/free_booster_popup.h"

namespace hm {
namespace {

using meta_testing::PopupTest;

class ShopPopupTest : public PopupTest {};

TEST_F(ShopPopupTest, FreeHintAfterARewardedAdKeepsTheShopOpenAndAnswersFalse) {
    // The banner is shown first, so the test can see the shop hide it and bring it back on
    // closing.
    Advertisement::Banner().Show();
    std::optional<bool> answer;
    auto shop = PopupManager::OpenWithResult<ShopPopup, ShopPopupData, bool>(
        {game, Wallet(*game), BoostersController(*game, Wallet(*game))});
    ASSERT_NE(shop, nullptr);
    shop->AsOverlay();
    Start([](auto shop, std::optional<bool>& answer) -> engine::Task<> {
        answer = co_await shop->WaitForResult();
    }(shop, answer));
    app.Frames(3);
    EXPECT_FALSE(Advertisement::Banner().IsBannerActive());
    EXPECT_EQ(TextOf("Coins"), "0");
    EXPECT_TRUE(IsOpen("Plus"));

    for (int hints = 1; hints <= 2; ++hints) {
        Tap("FreeHint");
        app.Wait(engine::TestApp::Seconds(5.2));
        // Each finished ad adds one hint, and the same open shop can be used again.
        EXPECT_EQ(Stored().BonusHintCount, hints);
        EXPECT_TRUE(IsOpen("ShopPopup"));
    }
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "hint_shop_rewarded"), 2);

    Tap("Close");
    ASSERT_TRUE(app.WaitUntil([&] { return answer.has_value(); }));
    // The answer is false although two free hints were granted.
    EXPECT_FALSE(*answer);
    EXPECT_TRUE(Advertisement::Banner().IsBannerActive());
}

TEST_F(ShopPopupTest, WithoutTheOfferTheShopOnlyShowsTheBalance) {
    // The offer has to be switched off before the shop is opened.
    SetTuning([](ConfigData& data) { data.shopHintRew = false; });
    {
        auto bridge = game->GetUpdateBridge();
        bridge->coinCount = 40;
    }
    PopupManager::OpenWithResult<ShopPopup, ShopPopupData, bool>({game, Wallet(*game), {}});
    app.Frames(3);
    EXPECT_FALSE(IsOpen("FreeHintRow"));
    EXPECT_EQ(TextOf("Coins"), "40");
    EXPECT_FALSE(IsOpen("Plus"));
}

TEST_F(ShopPopupTest, FreeBoosterClosesWithTrueOnlyOnceGranted) {
    // The first ad fails, which must neither grant the booster nor close the offer.
    mediation.adResult = AdDisplayResult::Failed;
    std::optional<bool> answer;
    auto offer = PopupManager::OpenWithResult<FreeBoosterPopup, FreeBoosterPopupData, bool>(
        {FreeBoosterSourceType::Freeze, BoostersController(*game, Wallet(*game))});
    offer->AsOverlay();
    Start([](auto offer, std::optional<bool>& answer) -> engine::Task<> {
        answer = co_await offer->WaitForResult();
    }(offer, answer));
    app.Frames(3);
    EXPECT_TRUE(IsOpen("Freeze"));
    EXPECT_FALSE(IsOpen("Hint"));
    EXPECT_EQ(TextOf("Heading"), GetText("free_freeze"));

    Tap("Free");
    app.Wait(engine::TestApp::Seconds(5.2));
    EXPECT_TRUE(IsOpen("FreeBoosterPopup"));  // a failed ad: try again or leave
    // The failure is reported in one dialog.
    EXPECT_EQ(Dialogs().size(), 1u);

    mediation.adResult = AdDisplayResult::Success;
    Tap("Free");
    ASSERT_TRUE(app.WaitUntil([&] { return answer.has_value(); }));
    EXPECT_TRUE(*answer);
    // Two attempts leave one freeze, so the failed ad paid nothing.
    EXPECT_EQ(Stored().BonusFreezeCount, 1);
    EXPECT_TRUE(Sent("freeze_finish_popup_yes"));
}

}  // namespace
}  // namespace hm
