/*
 * Ties the opt-in, the login and the saved game together for one running application, with the
 * shared objects kept in PlayServiceState. GameService_Check is the opening path: the opt-in, then
 * Login, then LoadSavings. OnPause, FetchSavings and Save act only while the login provider
 * reports a logged-in player, and leave their work running in the state's task scope. Both
 * providers are built on first use from the services that UsePlatform stored, so that call has to
 * come first.
 */
#include "services/cloud_save/play_service_manager.h"

#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "foundation/lifecycle/main_thread_helper.h"
#include "foundation/records/device_preferences.h"
#include "foundation/util/tasks_utils.h"
#include "services/cloud_save/android_play_save_provider.h"

namespace hm {
namespace {

struct PlayServiceState {
    bool isInited = false;
    std::shared_ptr<IGameServices> services;
    std::unique_ptr<IPlayProvider> playProvider;
    engine::Event<> dataFetched;
    std::unique_ptr<IGameSave> saveProvider;
    engine::Subscription pauseHook;
    engine::TaskScope tasks;  // Last: fetches end before the providers they use.
};

PlayServiceState& State() {
    return engine::Runtime::Get().State<PlayServiceState>();
}

void OnPause(bool isPaused) {
    // Going into pause is ignored. A resume uses the provider's LoadSavings, not the
    // InitialLoadSavings that the opening path runs.
    if (isPaused || !PlayServiceManager::PlayProvider().IsLogged()) return;
    TasksUtils::Forget(PlayServiceManager::SaveProvider().LoadSavings(), State().tasks);
}

engine::Task<> Fetch() {
    // The result is dropped, so listeners also hear of a declined or unneeded fetch and can't take
    // the event as proof that the progress changed.
    co_await PlayServiceManager::SaveProvider().FetchSavings();
    PlayServiceManager::DataFetched().Raise();
}

}  // namespace

void PlayServiceManager::UsePlatform(std::shared_ptr<IGameServices> services) {
    State().services = std::move(services);
}

bool PlayServiceManager::HasAcceptSaveProgress() {
    // A missing key reads as 0, so a player who never answered counts as not opted in.
    return DevicePreferences::Store().GetInt(AcceptKey, 0) != 0;
}

void PlayServiceManager::SetHasAcceptSaveProgress(bool value) {
    DevicePreferences::Store().SetInt(AcceptKey, value ? 1 : 0);
    engine::Log::Info("[PlayService] HasAcceptSaveProgress: {}", value ? "True" : "False");
}

bool PlayServiceManager::GameServiceAviable() {
    auto& services = State().services;
    return services && services->IsServiceAppInstalled();
}

IPlayProvider& PlayServiceManager::PlayProvider() {
    PlayServiceState& state = State();
    if (!state.playProvider) {
        // The provider takes its own share of the services here; a later UsePlatform call does not
        // change a login provider already made.
        state.playProvider = std::make_unique<NativePlayProvider>(state.services);
        state.playProvider->Init();
    }
    return *state.playProvider;
}

IGameSave& PlayServiceManager::SaveProvider() {
    PlayServiceState& state = State();
    if (!state.saveProvider) {
        state.saveProvider = std::make_unique<AndroidPlaySaveProvider>(state.services);
        state.saveProvider->Init(SavedGameName);
    }
    return *state.saveProvider;
}

engine::Event<>& PlayServiceManager::DataFetched() {
    return State().dataFetched;
}

void PlayServiceManager::Init() {
    PlayServiceState& state = State();
    if (state.isInited) return;
    state.isInited = true;
    state.pauseHook = ThreadHelper::ApplicationPauseStatusChanged().Subscribe(&OnPause);
}

engine::Task<bool> PlayServiceManager::GameService_Check() {
    bool accepted = HasAcceptSaveProgress();
    engine::Log::Info("[PlayService] GameService_Check: HasAcceptSaveProgress - {}",
                      accepted ? "True" : "False");
    if (!accepted) co_return false;
    if (!co_await Login()) {
        // A failed login withdraws the opt-in, so the next check stops at the stored answer
        // without a sign-in attempt until the player accepts again.
        SetHasAcceptSaveProgress(false);
        co_return false;
    }
    // The outcome of the load is not passed on: true from this method means opted in and logged
    // in, even when LoadSavings answered false.
    co_await LoadSavings();
    co_return true;
}

engine::Task<bool> PlayServiceManager::Login() {
    co_return co_await PlayProvider().Login();
}

engine::Task<bool> PlayServiceManager::LoadSavings() {
    if (!PlayProvider().IsLogged()) {
        engine::Log::Error("[PlayService] Unable to load saves. The player is not connected.");
        co_return false;
    }
    co_return co_await SaveProvider().InitialLoadSavings();
}

void PlayServiceManager::FetchSavings() {
    if (!PlayProvider().IsLogged()) {
        engine::Log::Info("FetchSavings IsLogged: False");
        return;
    }
    TasksUtils::Forget(Fetch(), State().tasks);
}

void PlayServiceManager::Save() {
    // Tested first so that no save provider is built for a player who is not logged in.
    if (!PlayProvider().IsLogged()) return;
    TasksUtils::Forget(SaveProvider().Save(), State().tasks);
}

}  // namespace hm
