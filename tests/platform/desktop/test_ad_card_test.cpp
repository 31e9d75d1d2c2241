// The desktop's test ads as drawn: marked, counting down, closed early only when rewarded, over
// everything so the game beneath takes no tap, and the banner along the bottom edge.

#include "platform/desktop/test_ad_card.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "look/kit.h"
#include "look/look_fixture.h"
#include "look/strings.h"

namespace hm {
namespace {

// Joins a drawn card to a real ad service inside the look fixture, so the tests see an ad as the
// player does: by the texts and buttons in the scenes and by taps on them.
class TestAdCardTest : public look::LookTest {
protected:
    // A text of the card, by what it says.
    engine::Text* CardText(const std::string& text) {
        for (engine::Text* each : app.App().Scenes().FindObjectsOfType<engine::Text>())
            if (each->GetText() == text) return each;
        return nullptr;
    }
    // Finds the card by its countdown text and returns that text's node, not the card's root. Null
    // means that no countdown is in the scenes, which the tests take as no card being up.
    engine::Node* Card() {
        for (engine::Text* each : app.App().Scenes().FindObjectsOfType<engine::Text>())
            if (each->GetNode().Name() == "SecondsLeft") return &each->GetNode();
        return nullptr;
    }
    // Starts an ad without waiting for its end. The shared optional stays empty while the ad runs
    // and then tells whether it was paid; it is shared because the task goes on after this
    // function has returned.
    std::shared_ptr<std::optional<bool>> Play(AdKind kind) {
        auto paid = std::make_shared<std::optional<bool>>();
        app.App().Tasks().Start([](DesktopAdService* ads, AdKind kind,
                                   std::shared_ptr<std::optional<bool>> paid) -> engine::Task<> {
            *paid = co_await ads->PlayTestAd(kind, "unit", "placement");
        }(&ads, kind, paid));
        // Gives the task and the card's drawing time to happen before the caller looks for texts.
        app.Frames(2);
        return paid;
    }

    // The service holds a pointer to the card, so the card is declared first and destroyed last.
    DrawnTestAdCard card;
    DesktopAdService ads{&card};
};

TEST_F(TestAdCardTest, ARewardedAdIsMarkedCountsDownAndClosedEarlyPaysNothing) {
    auto paid = Play(AdKind::Rewarded);
    ASSERT_NE(Card(), nullptr);
    EXPECT_NE(CardText(look::Strings::Get("test_ad_label")), nullptr) << "marked as a test ad";
    EXPECT_NE(CardText("5"), nullptr);
    app.Wait(engine::Seconds(2));
    // Two of the five seconds have gone, and 5 - 2 leaves 3.
    EXPECT_NE(CardText("3"), nullptr);

    UIButton* close = nullptr;
    for (UIButton* each : app.App().Scenes().FindObjectsOfType<UIButton>())
        if (each->GetNode().Name() == "Close") close = each;
    ASSERT_NE(close, nullptr);
    app.TapAt(Middle(close->GetNode()));
    app.Frames(1);
    // An empty optional does not equal false, so this also proves that the ad has ended.
    EXPECT_EQ(*paid, false);
    EXPECT_EQ(Card(), nullptr) << "the card comes down with the ad";
}

TEST_F(TestAdCardTest, AnInterstitialCoversTheGameAndGoesByItselfAfterTwoSeconds) {
    engine::Scene& scene = app.App().Scenes().PersistentScene();
    int clicks = 0;
    engine::Node* button = nullptr;
    {
        engine::SceneManager::BuildBatch batch(scene.Manager());
        engine::Node& screen = look::CanvasRoot(scene, "Game");
        UIButton& play = look::Button(screen, "Play", {.label = "button_continue"});
        play.Listen(play.Click.Subscribe([&] { ++clicks; }));
        button = &play.GetNode();
    }
    app.Frames(2);
    auto paid = Play(AdKind::Interstitial);
    for (UIButton* each : app.App().Scenes().FindObjectsOfType<UIButton>())
        EXPECT_NE(each->GetNode().Name(), "Close") << "an interstitial cannot be closed";
    // The tap goes to the middle of the game's own button, the same spot that counts as a click
    // once the card is gone.
    app.TapAt(Middle(*button));
    EXPECT_EQ(clicks, 0) << "the card takes the tap";

    // Just past the two seconds, so the ad has ended by itself; an interstitial reports false
    // because it pays no reward.
    app.Wait(engine::Seconds(2.05));
    EXPECT_EQ(*paid, false);
    // The result is set before the card has left the scenes, which takes one more frame.
    app.Frames(1);
    EXPECT_EQ(Card(), nullptr);
    app.TapAt(Middle(*button));
    EXPECT_EQ(clicks, 1) << "the game is in reach again";
}

TEST_F(TestAdCardTest, TheBannerRunsAlongTheBottomEdge) {
    card.SetBannerVisible(true);
    app.Frames(2);
    ASSERT_TRUE(card.BannerVisible());
    engine::Node* strip = nullptr;
    for (engine::Text* each : app.App().Scenes().FindObjectsOfType<engine::Text>())
        if (each->GetText() == look::Strings::Get("test_ad_banner"))
            strip = each->GetNode().Parent();
    ASSERT_NE(strip, nullptr);
    engine::Rect rect = strip->Transform().WorldRect();
    // World y grows upwards from the bottom edge, so 0 means that the strip touches it.
    EXPECT_NEAR(rect.y, 0, 0.5f);
    EXPECT_NEAR(rect.width, 1080, 0.5f) << "the whole width of the screen";
    EXPECT_NEAR(rect.height, DrawnTestAdCard::BannerHeight, 0.5f);
    card.SetBannerVisible(false);
    EXPECT_FALSE(card.BannerVisible());
}

}  // namespace
}  // namespace hm
