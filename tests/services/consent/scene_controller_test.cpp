/*
 * Takes the consent scene through its start and checks in what order it lets the player on.
 * StartScene binds the installers into a container and initializes it; fake windows, a fake
 * consent service and a local server then play the player, the platform and the network. On a
 * first start the flow runs from the accepted terms through a successful probe and the consent
 * form to the "Splash" scene. What earlier runs stored in the preferences can shorten that path,
 * so tests set those values before starting the scene. The last tests use ConsentHandler without
 * the scene.
 */
#include "services/consent/scene_controller.h"

#include <functional>

#include <gtest/gtest.h>

#include "foundation/records/app_preferences.h"
#include "foundation/records/player_global_settings.h"
#include "services/consent/consent_installers.h"
#include "support/engine/net/test_server.h"
#include "support/engine/real_time.h"
#include "support/engine/test_app.h"
#include "support/platform/fake_consent_service.h"

namespace hm {
namespace {

using namespace std::chrono_literals;

// A window whose button the test presses: Show begins a showing, WaitToClose waits on it, and
// Answer ends it.
class FakeWindow : public IConsentWindow {
public:
    void Show() override {
        ++shows;
        visible = true;
        // Each showing needs a fresh completion. After one Answer the old one is already set, and
        // a wait on the second showing would end at once.
        _closed = engine::Completion<>();
    }
    engine::Task<> WaitToClose() override {
        // The copy shares its state with the member, so Answer still wakes this wait, while a
        // later Show can replace the member without affecting it.
        engine::Completion<> closed = _closed;
        co_await closed;
    }
    // The player presses the window's button and it hides.
    void Answer() {
        // Cleared before the result is set: should the waiter resume at once and call Show again,
        // the true written there has to be the last write.
        visible = false;
        _closed.TrySetResult();
    }
    int shows = 0;
    bool visible = false;

private:
    engine::Completion<> _closed;
};

class CountingAdvertisingId : public IAdvertisingIdentifierWriter {
public:
    void WriteAdvertisingIdentifier() override { ++writes; }
    int writes = 0;
};

class SceneControllerTest : public ::testing::Test {
protected:
    SceneControllerTest() {
        server.Answer("/probe", {.body = "ok"});
        {
            // The server lives just for this block. Its address stays well formed, but nothing of
            // this test listens there afterwards, so a probe to it fails.
            engine::TestServer gone;
            closedUrl = gone.Url("/probe");
        }
        // An empty scene is enough, since the tests look at nothing but the active scene's name.
        app.App().Scenes().Register("Splash", [](engine::Scene&) {});
        ConsentHandler::UsePlatform(consent);
        SceneController::UseAnalytics([this](std::string_view name) { events.emplace_back(name); });
    }

    // The consent scene's host: its installers in the scene's order, then its first frame.
    void StartScene(const std::string& probeUrl) {
        // Set before the container is initialized, so that the first probe already goes to this
        // test's address.
        NetworkReachabilityService::UseProbeAddresses({.defaultSite = probeUrl});
        ConsentInstaller consentInstaller;
        NetworkReachabilityInstaller reachabilityInstaller;
        GDPR_Installer sceneInstaller;
        sceneInstaller.welcomeScreen = welcome;
        sceneInstaller.noInternetConnectionPopup = noInternet;
        sceneInstaller.userAgentService = [this](IContainer&) { return advertisingId; };
        consentInstaller.InstallBindings(container);
        reachabilityInstaller.InstallBindings(container);
        sceneInstaller.InstallBindings(container);
        container.Initialization();
    }

    // Probes use real sockets, so a fixed number of frames could run out before the answer
    // arrives.
    [[nodiscard]] bool Until(const std::function<bool()>& done) {
        return engine::StepUntilInRealTime(done, [this] { app.Frames(1); });
    }

    // With no active scene the name is empty, which the checks made before the move count as not
    // being in "Splash".
    std::string ActiveScene() {
        auto* scene = app.App().Scenes().ActiveScene();
        return scene ? scene->Name() : std::string();
    }

    // Members are destroyed in reverse order, so the app and the container go while the server
    // still exists.
    engine::TestServer server;
    engine::TestApp app;
    std::string closedUrl;
    BaseContainer container;
    std::shared_ptr<FakeConsentService> consent = std::make_shared<FakeConsentService>();
    std::shared_ptr<FakeWindow> welcome = std::make_shared<FakeWindow>();
    std::shared_ptr<FakeWindow> noInternet = std::make_shared<FakeWindow>();
    std::shared_ptr<CountingAdvertisingId> advertisingId =
        std::make_shared<CountingAdvertisingId>();
    std::vector<std::string> events;
};

TEST_F(SceneControllerTest, FirstStartOnlineAcceptsTheTermsAsksForConsentAndMovesOn) {
    StartScene(server.Url("/probe"));
    app.Frames(1);
    EXPECT_EQ(welcome->shows, 1);
    EXPECT_EQ(events, std::vector<std::string>{"WelcomeScreenOpen"});
    EXPECT_EQ(advertisingId->writes, 0) << "nothing goes on before the terms are accepted";
    EXPECT_FALSE(PlayerGlobalSettings::IsGDPRAccepted().Value());

    welcome->Answer();
    app.Frames(1);
    EXPECT_TRUE(PlayerGlobalSettings::IsGDPRAccepted().Value());
    EXPECT_EQ(advertisingId->writes, 1);

    // The form waits for a probe over a real socket, hence Until here where single frames did for
    // the earlier steps.
    ASSERT_TRUE(Until([&] { return consent->formsShown == 1; })) << "after the first probe";
    EXPECT_FALSE(consent->lastParameters.tagForUnderAgeOfConsent);
    EXPECT_EQ(noInternet->shows, 0);
    app.Frames(2);
    EXPECT_NE(ActiveScene(), "Splash") << "the form is still open";

    consent->DismissForm();
    app.Frames(2);
    // The status is stored by name, the form in which LastConsentStatus reads it back.
    EXPECT_EQ(AppPreferences::GetString(ConsentHandler::PreviousStatusKey), "Obtained");
    EXPECT_EQ(ActiveScene(), "Splash");
    container.Dispose();
}

TEST_F(SceneControllerTest, OfflineTheNoInternetWindowComesBackUntilAProbeSucceeds) {
    // With the terms already accepted the welcome window is skipped and the flow goes straight to
    // the network check.
    PlayerGlobalSettings::IsGDPRAccepted().SetValue(true);
    StartScene(closedUrl);
    ASSERT_TRUE(Until([&] { return noInternet->shows == 1; }));
    EXPECT_EQ(welcome->shows, 0);
    noInternet->Answer();
    app.Frames(1);
    EXPECT_EQ(noInternet->shows, 2) << "the latest probe still finds no internet";
    EXPECT_EQ(consent->updates, 0);

    NetworkReachabilityService::UseProbeAddresses({.defaultSite = server.Url("/probe")});
    ASSERT_TRUE(Until([&] {
        // The window can return several times before a probe reaches the new address, so it is
        // answered whenever it is up, until the consent update has been asked for.
        if (noInternet->visible) noInternet->Answer();
        return consent->updates == 1;
    }));
    consent->DismissForm();
    app.Frames(2);
    EXPECT_EQ(ActiveScene(), "Splash");
    container.Dispose();
}

TEST_F(SceneControllerTest, AReturningPlayerWithConsentSkipsTheGateAndTheLateAnswerShowsNoForm) {
    PlayerGlobalSettings::IsGDPRAccepted().SetValue(true);
    // Written in lower case on purpose: the stored name is read without regard to case.
    AppPreferences::SetString(ConsentHandler::PreviousStatusKey, "obtained");
    // The update stays unanswered while the scene starts, and the probe address is closed too, so
    // reaching "Splash" shows that neither was waited for.
    consent->holdUpdates = true;
    consent->canRequestAds = true;
    StartScene(closedUrl);
    app.Frames(2);
    EXPECT_EQ(ActiveScene(), "Splash") << "ads may be requested: no need to wait for the update";
    EXPECT_EQ(welcome->shows, 0);
    EXPECT_EQ(noInternet->shows, 0);
    EXPECT_EQ(advertisingId->writes, 1) << "the identifier is written at every start";

    // Number 1 is stored as "NotRequired". The late answer thus replaces the "obtained" of the
    // earlier run without opening a form.
    consent->status = 1;
    consent->ReleaseUpdates();
    app.Frames(1);
    EXPECT_EQ(consent->formsShown, 0);
    EXPECT_EQ(AppPreferences::GetString(ConsentHandler::PreviousStatusKey), "NotRequired");
    container.Dispose();
}

TEST_F(SceneControllerTest, AnUpdateErrorIsKeptAndTheStatusStoredAnyway) {
    consent->updateError = ConsentFormError{"the consent service is unreachable"};
    ConsentHandler handler({"test-device"});
    handler.Initialization();
    std::optional<bool> answer;
    engine::TaskScope scope;
    scope.Start([](ConsentHandler& handler, std::optional<bool>& answer) -> engine::Task<> {
        answer = co_await handler.ConsentUpdate();
    }(handler, answer));
    app.Frames(1);
    // Compares the optional itself, so the check also fails if the update has not finished: an
    // empty optional does not equal false.
    EXPECT_EQ(answer, false);
    EXPECT_EQ(ConsentHandler::ErrorMessage(), "the consent service is unreachable");
    EXPECT_EQ(ConsentHandler::LastConsentStatus(), ConsentStatus::Required);
}

TEST(ConsentStatusTest, TheStoredNameReadsWithoutRegardToCase) {
    engine::TestApp app;
    struct Case {
        const char* stored;
        ConsentStatus expected;
    };
    // "Maybe" and a lone blank match no status name and read as Unknown instead of failing, while
    // "NOTREQUIRED" differs from its name in case alone.
    for (Case c : {Case{"Obtained", ConsentStatus::Obtained},
                   Case{"NOTREQUIRED", ConsentStatus::NotRequired},
                   Case{"required", ConsentStatus::Required}, Case{"Maybe", ConsentStatus::Unknown},
                   Case{" ", ConsentStatus::Unknown}}) {
        AppPreferences::DeleteKey(ConsentHandler::PreviousStatusKey);
        AppPreferences::SetString(ConsentHandler::PreviousStatusKey, c.stored);
        EXPECT_EQ(ConsentHandler::LastConsentStatus(), c.expected) << c.stored;
    }
    EXPECT_EQ(ConsentStatusFromNumber(3), ConsentStatus::Obtained);
    // A number without a status gives Unknown, just as an unmatched name does.
    EXPECT_EQ(ConsentStatusFromNumber(7), ConsentStatus::Unknown);
}

}  // namespace
}  // namespace hm
