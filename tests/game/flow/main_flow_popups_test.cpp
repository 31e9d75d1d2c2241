// The main flow's own popups: their answers to buttons and to the back key.

#include <cmath>

#include <gtest/gtest.h>

#include "game/flow/all_levels_complete_popup.h"
#include "game/flow/exit_popup.h"
#include "game/flow/main_flow_fixture.h"
#include "game/flow/welcome_popup.h"

namespace hm {
namespace {

class MainFlowPopupsTest : public MainFlowTest {
protected:
    // Opens the popup, starts a task that will write its result into answer, and returns once the
    // opening has settled. Since the answer member has one fixed type, TResult can only be
    // AllLevelsCompleteResult; popups that answer with a bool are opened by hand in the tests.
    template <typename TPopup, typename TResult>
    std::optional<TResult>& Open() {
        // Clears the answer of an earlier popup, or the next wait for has_value would end at once.
        answer.reset();
        auto context = PopupManager::OpenWithResult<TPopup, TResult>();
        EXPECT_NE(context, nullptr);
        scope.Start(Await(context, answer));
        Settle();
        return answer;
    }
    // The context is passed by value so that the suspended task shares its ownership; the result
    // is written through the reference once the popup is answered.
    template <typename TResult>
    static engine::Task<> Await(std::shared_ptr<ViewManager::IContext<TResult>> context,
                                std::optional<TResult>& answer) {
        answer = co_await context->WaitForResult();
    }

    engine::TaskScope scope;
    std::optional<AllLevelsCompleteResult> answer;
};

TEST_F(MainFlowPopupsTest, TheBackKeyAnswersTheDefault) {
    std::optional<bool> exit;
    auto context = PopupManager::OpenWithResult<ExitPopup, bool>();
    scope.Start(Await(context, exit));
    Settle();
    app.Back();
    ASSERT_TRUE(app.WaitUntil([&] { return exit.has_value(); }));
    EXPECT_FALSE(*exit);

    Open<AllLevelsCompletePopup, AllLevelsCompleteResult>();
    app.Back();
    ASSERT_TRUE(app.WaitUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, AllLevelsCompleteResult::Default);

    Open<AllLevelsCompletePopup, AllLevelsCompleteResult>();
    Tap(OpenPopup<AllLevelsCompletePopup>()->_moreGamesButton->GetNode());
    ASSERT_TRUE(app.WaitUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, AllLevelsCompleteResult::MoreGames);
}

TEST_F(MainFlowPopupsTest, WelcomePagesForwardOnePerPressAndAnswersOnTheLastPage) {
    // The second round shows that a popup closed on its last page opens on the first one again.
    for (int round = 0; round < 2; ++round) {
        std::optional<bool> read;
        auto context = PopupManager::OpenWithResult<WelcomePopup, bool>();
        scope.Start(Await(context, read));
        Settle();
        WelcomePopup* popup = OpenPopup<WelcomePopup>();
        ASSERT_NE(popup, nullptr);
        // The page in view sits squarely in the window, not half a page aside.
        engine::Node& view = popup->_pagesScrollView->GetNode();
        // Indexed by page number, so the centre of a text tells where its page stands.
        engine::Text* texts[] = {popup->_textTitle.Get(), popup->textPage2.Get(),
                                 popup->textPage3.Get()};
        auto expectCentred = [&](int page) {
            engine::Vec2 shown = texts[page]->GetNode().Transform().WorldRect().Center();
            engine::Vec2 window = view.Transform().WorldRect().Center();
            EXPECT_NEAR(shown.x, window.x, 1) << "page " << page;
        };
        // Every opening starts on the first page.
        EXPECT_EQ(popup->_pagesScrollView->CurrentPage(), 0) << round;

        for (int page = 1; page < 3; ++page) {
            Tap(popup->_buttonContinue->GetNode());
            // The page needs time to slide in, so this polls until its text is less than 1 unit
            // from the window's centre.
            ASSERT_TRUE(app.WaitUntil([&] {
                engine::Vec2 shown = texts[page]->GetNode().Transform().WorldRect().Center();
                return std::abs(shown.x - view.Transform().WorldRect().Center().x) < 1;
            })) << "page "
                << page;
            EXPECT_EQ(popup->_pagesScrollView->CurrentPage(), page);
            expectCentred(page);
            // With three pages, the presses that bring up pages 1 and 2 must not answer; the third
            // press, made on page 2, does.
            EXPECT_FALSE(read.has_value());
        }
        Tap(popup->_buttonContinue->GetNode());
        ASSERT_TRUE(app.WaitUntil([&] { return read.has_value(); }));
        EXPECT_TRUE(*read);
    }
}

}  // namespace
}  // namespace hm
