/*
 * Opens the consent popups in a running test app and checks what each interaction answers. The
 * fixture builds the popup templates under an inactive root and hands them to the popup layer; a
 * test then opens a popup through PopupManager, finds the live instance with Shown, and presses
 * its controls or the back key. Answers reach the test through coroutines that write into an
 * optional, so frames have to be stepped between an input and its check.
 */
#include "services/consent/consent_popups.h"

#include <gtest/gtest.h>

#include "ads_analytics/analytics/analytics.h"
#include "foundation/records/app_data_repository.h"
#include "foundation/records/storage.h"
#include "look/popup_layer.h"
#include "support/engine/test_app.h"
#include "support/game/screen_services.h"
#include "ui/views/popup_manager.h"

namespace hm {
namespace {

// Keeps the event names in sending order and drops their parameters, so a test can compare the
// whole list and notice an extra event as well as a lacking one.
class Recorded : public IAnalytics {
public:
    std::vector<std::string> events;
    engine::Task<bool> Init() override { co_return true; }
    void SendCustomEvent(const std::string& name, const EventParams*,
                         const std::optional<std::string>&) override {
        events.push_back(name);
    }
};

class ConsentPopupsTest : public ::testing::Test {
protected:
    ConsentPopupsTest() {
        engine::Runtime& runtime = app.App();
        InstallScreenServices(runtime);
        look::RegisterLookAssets();
        Pool::Init();
        Analytics::Init();
        Analytics::RegisterProvider(analytics);
        engine::Scene& scene = runtime.Scenes().PersistentScene();
        engine::Node& templates = scene.CreateRoot("ConsentTemplates");
        // Shown looks for nodes active in the hierarchy. With an active root it could return a
        // template instead of the popup that was opened.
        templates.SetActive(false);
        std::vector<ViewSource> popups;
        for (auto build :
             {BuildAdvertisingPreferencesPopup, BuildPersonalizePopup, BuildWelcomeTermsPopup}) {
            popups.push_back({&build(templates), {}, {}});
        }
        look::InstallPopupLayer(scene, popups);
        app.Frames(2);
    }

    // Gives null when no popup of the type is active, which is also how a test sees that one has
    // closed.
    template <typename T>
    T* Shown() {
        auto found = app.App().Scenes().FindObjectsOfType<T>();
        for (T* popup : found)
            if (popup->GetNode().ActiveInHierarchy()) return popup;
        return nullptr;
    }
    // Goes through the app's input at the centre of the node's rectangle instead of calling a
    // handler. The 30 frames let the press take effect before the caller checks.
    void Tap(engine::Node& node) {
        app.TapAt(node.Transform().WorldRect().Center());
        app.Frames(30);
    }
    template <typename T>
    std::optional<T> Answer(std::shared_ptr<ViewManager::IContext<T>> handle) {
        std::optional<T> answer;
        scope.Start([](auto handle, std::optional<T>& answer) -> engine::Task<> {
            answer = co_await handle->WaitForResult();
        }(handle, answer));
        return answer;
    }

    engine::TestApp app;
    std::shared_ptr<Recorded> analytics = std::make_shared<Recorded>();
    engine::TaskScope scope;
};

TEST_F(ConsentPopupsTest, AdvertisingPreferencesFollowTheSwitchAndAnswerBySaveOrBack) {
    std::optional<bool> answer;
    auto wait = [&](auto handle) {
        // One optional serves both openings. Left at the first answer, false, it would end the
        // second wait at once.
        answer.reset();
        // The lambda captures nothing and takes the handle as a parameter, because parameters live
        // in the coroutine's frame while captures would vanish with the temporary lambda. The
        // answer is a reference, so it must outlive the wait.
        scope.Start([](auto handle, std::optional<bool>& answer) -> engine::Task<> {
            answer = co_await handle->WaitForResult();
        }(handle, answer));
        app.Frames(30);
    };
    wait(
        PopupManager::OpenWithResult<AdvertisingPreferencesPopup, AdvertisingPreferencesData, bool>(
            {.isAllow = true}));
    auto* popup = Shown<AdvertisingPreferencesPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isAllowAds);
    EXPECT_TRUE(popup->_toggle->IsOn());
    Tap(popup->_toggle->GetNode());
    EXPECT_FALSE(popup->isAllowAds);
    app.Back();
    ASSERT_TRUE(app.WaitUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(*answer);

    int changes = 0;
    AppDataRepository* device = nullptr;
    scope.Start([](AppDataRepository*& out) -> engine::Task<> {
        out = co_await Storage::GetRepository<AppDataRepository>();
    }(device));
    ASSERT_TRUE(app.WaitUntil([&] { return device != nullptr; }));
    // Subscribed before the second popup opens, so that the change made by Save is counted.
    auto counted = device->Changed.Subscribe([&changes] { ++changes; });
    // This time the switch starts off and is not touched, so the true answer below cannot have
    // come from it.
    wait(
        PopupManager::OpenWithResult<AdvertisingPreferencesPopup, AdvertisingPreferencesData, bool>(
            {.isAllow = false}));
    // Finds the tap target by its name under the button's parent, so renaming that node in the
    // layout breaks this test.
    Tap(*popup->_saveButton->GetNode().Parent()->Find("Save"));
    ASSERT_TRUE(app.WaitUntil([&] { return answer.has_value(); }));
    EXPECT_TRUE(*answer) << "Save answers true whatever the switch shows";
    EXPECT_TRUE(app.WaitUntil([&] { return changes == 1; }));
}

TEST_F(ConsentPopupsTest, PersonalizeAnswersOptionsAcceptOrDefault) {
    using Result = PersonalizeResult;
    // The number picks the way out: 0 clicks the "options" link, 1 taps the accept button, 2
    // presses back.
    for (auto [how, expected] :
         {std::pair{0, Result::Options}, {1, Result::Accept}, {2, Result::Default}}) {
        std::optional<Result> answer;
        scope.Start([](auto handle, std::optional<Result>& answer) -> engine::Task<> {
            answer = co_await handle->WaitForResult();
        }(PopupManager::OpenWithResult<PersonalizePopup, Result>(), answer));
        app.Frames(30);
        auto* popup = Shown<PersonalizePopup>();
        ASSERT_NE(popup, nullptr);
        if (how == 0) {
            // Calls the click handler directly, so the result does not depend on where the link's
            // text is laid out.
            popup->_textClickHandler->ActionOnClick("networks", 0);
            app.Frames(2);
            EXPECT_FALSE(answer) << "another link leaves it open";
            popup->_textClickHandler->ActionOnClick("options", 0);
        } else if (how == 1) {
            Tap(popup->_acceptButton->GetNode());
        } else {
            app.Back();
        }
        ASSERT_TRUE(app.WaitUntil([&] { return answer.has_value(); })) << how;
        EXPECT_EQ(*answer, expected) << how;
        // Shown returns the first active popup of the type, so the answered one needs time to
        // leave before the next pass looks for its own.
        app.Frames(30);
    }
}

TEST_F(ConsentPopupsTest, WelcomeIgnoresTheBackKeyAndClosesOnContinue) {
    PopupManager::Open<WelcomeTermsPopup>();
    app.Frames(60);
    auto* popup = Shown<WelcomeTermsPopup>();
    ASSERT_NE(popup, nullptr);
    app.Back();
    app.Frames(30);
    EXPECT_NE(Shown<WelcomeTermsPopup>(), nullptr);
    Tap(popup->_acceptButton->GetNode());
    app.Frames(30);
    EXPECT_EQ(Shown<WelcomeTermsPopup>(), nullptr);
    // Comparing the full list also shows that the ignored back press sent no event.
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"WelcomeScreenAccept"}));
}

}  // namespace
}  // namespace hm
