/*
 * Opens the bonus popup as the paged tutor and as the invitation, and checks its pages, its
 * demonstration and the answer each way of closing gives. Open starts a task that waits for the
 * popup's result and stores it in the fixture's answer. A test therefore taps first and then lets
 * frames run until the answer is there.
 */
#include <gtest/gtest.h>

#include "daily/calendar/daily_bonus_promo_popup.h"
#include "daily/daily_fixture.h"

namespace hm::daily {
namespace {

using Promo = DailyBonusPromo;

class DailyBonusPromoTest : public testing::DailyScreenTest {
protected:
    DailyBonusPromoTest() {
        InstallPopups({BuildDailyBonusPromoPopup});
        app.Frames(2);
    }
    std::optional<Promo::ResultType>& Open(Promo::PopupType type) {
        // Cleared because tests open the popup more than once, and an old answer would end the
        // next wait at once.
        answer.reset();
        auto handle =
            PopupManager::OpenWithResult<DailyBonusPromoPopup, Promo::Data, Promo::ResultType>(
                Promo::Data{type});
        EXPECT_TRUE(handle);
        // Handle and answer are passed as parameters, not captured: a coroutine keeps its
        // parameters for as long as it runs, while captures would be gone with this temporary
        // lambda.
        _tasks.Start([](auto handle, std::optional<Promo::ResultType>& answer) -> engine::Task<> {
            answer = co_await handle->WaitForResult();
        }(handle, answer));
        // InPopup finds nodes of an active popup only, so frames pass before a test looks inside.
        app.Frames(3);
        return answer;
    }
    engine::Node& At(const std::string& path) { return InPopup("DailyBonusPromoPopup", path); }
    std::string TextAt(const std::string& path) {
        return At(path).GetComponent<engine::Text>()->GetText();
    }
    DailyBonusPromoPopup& Popup() {
        // The component sits on the popup's root, the parent of Panel.
        return *At("Panel").Parent()->GetComponent<DailyBonusPromoPopup>();
    }

    // Declared before the task scope, so it is still alive when the scope and its waiting task are
    // destroyed.
    std::optional<Promo::ResultType> answer;
    engine::TaskScope _tasks;
};

TEST_F(DailyBonusPromoTest, TheTutorTurnsPagesAndRunsItsDemonstration) {
    Open(Promo::PopupType::Tutor);
    EXPECT_TRUE(At("Panel/GotIt").ActiveSelf());
    EXPECT_FALSE(At("Panel/TryIt").ActiveSelf());
    EXPECT_FALSE(At("Panel/TryAnotherTime").ActiveSelf());
    EXPECT_FALSE(At("Backdrop").ActiveSelf());
    const std::string counter = "Panel/Pages/Content/Page2/Counter/Text";
    const std::string timer = "Panel/Pages/Content/Page2/Timer/Text";
    EXPECT_EQ(TextAt(counter), "0 / 15");
    EXPECT_EQ(TextAt(timer), "00:00");
    // The page turned to sits in the window, not beside it.
    auto pageInView = [this](int page) {
        float window = CentreOf(At("Panel/Pages")).x;
        float shown = CentreOf(At("Panel/Pages/Content/Page" + std::to_string(page))).x;
        return std::abs(window - shown) < 1;
    };
    EXPECT_TRUE(pageInView(0));

    // Page 2 is the last, so the third press must stay there, though it is still counted as an
    // event below. The wait lets the page settle before its centre is measured.
    for (int press = 1; press <= 3; ++press) {
        TapOn(At("Panel/Next"));
        app.Wait(std::chrono::milliseconds(400));
        EXPECT_EQ(Popup()._pagesScrollView->CurrentPage(), std::min(press, 2)) << press;
        EXPECT_TRUE(pageInView(std::min(press, 2))) << press;
    }
    EXPECT_EQ(analytics->Count("daily_tutor_next"), 3);
    // TimerText drops the fraction, so anything from 119 to just under 120 seconds reads 01:59.
    EXPECT_EQ(TextAt(timer), "01:59");
    // Long enough for the countdown to run out and the counter to be offered far more than 15.
    app.Wait(std::chrono::seconds(125));
    EXPECT_EQ(TextAt(counter), "15 / 15");
    EXPECT_EQ(TextAt(timer), "00:00");
    EXPECT_EQ(Popup().ItemCount(), 15);

    TapOn(At("Panel/GotIt"));
    ASSERT_TRUE(app.WaitUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, Promo::ResultType::Default);

    // Every opening starts afresh.
    Open(Promo::PopupType::Tutor);
    EXPECT_EQ(TextAt(counter), "0 / 15");
    EXPECT_EQ(Popup()._pagesScrollView->CurrentPage(), 0);
}

TEST_F(DailyBonusPromoTest, TheInvitationAnswersTryItAnotherTimeOrNothing) {
    struct Case {
        const char* button;
        Promo::ResultType result;
        const char* event;
    };
    for (Case c : {Case{"Panel/TryIt", Promo::ResultType::TryIt, "daily_info_tryit"},
                   Case{"Panel/TryAnotherTime", Promo::ResultType::TryAnotherTime,
                        "daily_info_tryanothertime"},
                   Case{nullptr, Promo::ResultType::Default, nullptr}}) {
        SCOPED_TRACE(c.button ? c.button : "back");
        Open(Promo::PopupType::Info);
        EXPECT_TRUE(At("Backdrop").ActiveSelf());
        EXPECT_FALSE(At("Panel/GotIt").ActiveSelf());
        EXPECT_TRUE(At("Panel/TryIt").ActiveSelf());
        if (c.button) {
            TapOn(At(c.button));
        } else {
            // Leaving with the back key also has to deliver a result, or whoever waits for the
            // popup would wait on.
            app.Back();
        }
        ASSERT_TRUE(app.WaitUntil([&] { return answer.has_value(); }));
        EXPECT_EQ(*answer, c.result);
        // The recorder is shared by all rounds of the loop and is not emptied. The count is still
        // 1 because each button is tapped in one round only.
        if (c.event) EXPECT_EQ(analytics->Count(c.event), 1);
    }
}

// Fractions are cut off, not rounded: 119.5 seconds become 119, one minute and 59.
TEST(DailyBonusPromoTimer, WholeMinutesAndSeconds) {
    EXPECT_EQ(DailyBonusPromoPopup::TimerText(120), "02:00");
    EXPECT_EQ(DailyBonusPromoPopup::TimerText(119.5f), "01:59");
    EXPECT_EQ(DailyBonusPromoPopup::TimerText(0.2f), "00:00");
}

}  // namespace
}  // namespace hm::daily
