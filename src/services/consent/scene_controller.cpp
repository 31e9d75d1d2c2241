/*
 * Runs the consent scene's start-up as one coroutine, started by Initialization and held in the
 * controller's task scope. Run awaits its steps one after another, and a step that throws stops
 * those behind it. The remembered acceptance and consent status let later starts pass the welcome
 * screen and the internet gate without waiting. The next scene's name and the analytics function
 * are kept in runtime state, where the static functions reach them without a controller.
 */
#include "services/consent/scene_controller.h"

#include <vector>

#include "engine/async/task_utils.h"
#include "engine/async/when.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/records/player_global_settings.h"
#include "foundation/util/tasks_utils.h"
#include "services/consent/app_tracking_transparency.h"

namespace hm {
namespace {

struct SceneControllerState {
    std::string nextSceneName;
    std::function<void(std::string_view)> sendEvent;
};

SceneControllerState& State() {
    return engine::Runtime::Get().State<SceneControllerState>();
}

// Drops the bool so that the update fits into the Task<> list given to WhenAny.
engine::Task<> Finished(engine::Task<bool> update) {
    co_await std::move(update);
}

}  // namespace

SceneController::SceneController(
    std::shared_ptr<ConsentHandler> consentHandler,
    std::shared_ptr<IAdvertisingIdentifierWriter> userAgentService,
    std::shared_ptr<NetworkReachabilityService> networkReachabilityService,
    std::shared_ptr<IConsentWindow> noInternetConnectionPopup,
    std::shared_ptr<IConsentWindow> welcomeScreen, std::string nextSceneName)
    : _consentHandler(std::move(consentHandler)),
      _userAgentService(std::move(userAgentService)),
      _networkReachabilityService(std::move(networkReachabilityService)),
      _noInternetConnectionPopup(std::move(noInternetConnectionPopup)),
      _welcomeScreen(std::move(welcomeScreen)) {
    State().nextSceneName = std::move(nextSceneName);
}

void SceneController::UseAnalytics(std::function<void(std::string_view)> send) {
    State().sendEvent = std::move(send);
}

const std::string& SceneController::NextSceneName() {
    return State().nextSceneName;
}

void SceneController::Initialization() {
    // A failing step ends the sequence with a log line, and the next scene is not loaded.
    TasksUtils::Forget(Run(), _tasks);
}

engine::Task<> SceneController::Run() {
    engine::Runtime::Get().SetTargetFrameRate(60);
    EnableSoundInGame();
    co_await ShowWelcomeScreen();
    co_await RequestAtt();
    co_await CheckInternetConnection();
    co_await ShowConsent();
    // Reached whatever the consent step's outcome, since the update's bool is not looked at; only
    // an exception keeps the sequence from getting here.
    LoadToNextScene();
}

void SceneController::EnableSoundInGame() {
    SoundManager::Init(1, 1);
}

engine::Task<> SceneController::ShowWelcomeScreen() {
    // Checked before the window is, so a missing welcome screen is an error only while the terms
    // are not yet accepted.
    if (PlayerGlobalSettings::IsGDPRAccepted().Value()) co_return;
    if (!_welcomeScreen) throw std::runtime_error("the consent scene has no welcome screen");
    // Show must come before WaitToClose, which waits for the latest showing.
    _welcomeScreen->Show();
    if (auto& send = State().sendEvent) send("WelcomeScreenOpen");
    co_await _welcomeScreen->WaitToClose();
    // Set only after the window has closed, so a game left with the screen still open shows it
    // again at the next start.
    PlayerGlobalSettings::IsGDPRAccepted().SetValue(true);
}

engine::Task<> SceneController::RequestAtt() {
    // The system's question is asked only where it applies and has no answer yet. The identifier
    // is written after it, whatever the answer was.
    if (AppTrackingTransparency::IsAttApplies() &&
        AppTrackingTransparency::Status() == AuthorizationStatus::NotDetermined) {
        co_await AppTrackingTransparency::RequestTrackingAuthorizationAsync();
    }
    if (_userAgentService) _userAgentService->WriteAdvertisingIdentifier();
}

engine::Task<> SceneController::CheckInternetConnection() {
    ConsentStatus last = ConsentHandler::LastConsentStatus();
    // With one of these two stored, the game can start offline. Unknown, as on a first start, and
    // Required go through the gate.
    if (last == ConsentStatus::NotRequired || last == ConsentStatus::Obtained) co_return;
    if (!_networkReachabilityService) {
        throw std::runtime_error("the consent scene has no reachability service");
    }
    // The condition below holds its own reference to the service, so the polling does not depend
    // on the controller's member.
    auto reachability = _networkReachabilityService;
    co_await engine::WaitUntil([reachability] { return reachability->IsReady(); });
    // Reachability is read again only after the window closes. If the first two taps still find no
    // connection and the third does, the window has been shown three times.
    while (!reachability->IsInternetReachable()) {
        if (!_noInternetConnectionPopup) {
            throw std::runtime_error("the consent scene has no no-internet window");
        }
        _noInternetConnectionPopup->Show();
        co_await _noInternetConnectionPopup->WaitToClose();
    }
}

engine::Task<> SceneController::ShowConsent() {
    if (!_consentHandler) throw std::runtime_error("the consent scene has no consent handler");
    std::vector<engine::Task<>> first;
    first.push_back(Finished(_consentHandler->ConsentUpdate()));
    LogConsentState("<before>");
    // Ends the wait as soon as ads may be requested, even with the update still running. If that
    // never happens, the update's own end does it, on an error too.
    first.push_back(engine::WaitUntil([] { return ConsentHandler::CanRequestAds(); }));
    co_await engine::WhenAny(std::move(first));
    // An answer still to come must not put a form over the game.
    if (ConsentHandler::CanRequestAds()) _consentHandler->SkipConsent();
    LogConsentState("<after>");
}

void SceneController::LoadToNextScene() {
    engine::Runtime::Get().Scenes().LoadScene(NextSceneName());
}

void SceneController::LogConsentState(std::string_view moment) const {
    engine::Log::Info(
        "{} ConsentHandler.ErrorMessage= {}, ConsentHandler.CanRequestAds = {}, "
        "ConsentHandler.CurrentConsentStatus= {}, ConsentHandler.LastConsentStatus= {} ",
        moment, ConsentHandler::ErrorMessage(), ConsentHandler::CanRequestAds() ? "True" : "False",
        NameOf(ConsentHandler::CurrentConsentStatus()),
        NameOf(ConsentHandler::LastConsentStatus()));
}

}  // namespace hm
