/*
 * Signs the player in through the platform's game services when there are some, and offers
 * log-only counterparts that report success without them. Both login classes keep the outcome in
 * _isLogged, so callers can ask for it later without signing in again. The save counterpart reads
 * the progress only in Save, which turns it into JSON for the log.
 */
#include "services/cloud_save/play_providers.h"

#include "engine/log/log.h"
#include "services/cloud_save/game_save.h"

namespace hm {

void NativePlayProvider::Init() {
    if (_services) _services->Activate();
}

engine::Task<bool> NativePlayProvider::Login() {
    if (_services && _services->IsAuthenticated()) {
        _isLogged = true;
        co_return true;
    }
    // The error is preset so that a null _services still ends in the failure path with a message;
    // _isLogged is then set to false like after a refused sign-in.
    SignInResult result{.error = "this platform has no game services"};
    if (_services) result = co_await _services->Authenticate();
    if (!result.success) {
        engine::Log::Info("[PlayService] Failed to connect to Play Service: {}", result.error);
    }
    engine::Log::Info("[PlayService] Connect to Play Service: {}",
                      result.success ? "True" : "False");
    _isLogged = result.success;
    co_return result.success;
}

void DummyPlayProvider::Init() {
    engine::Log::Info("[PlayService] Init");
}

engine::Task<bool> DummyPlayProvider::Login() {
    engine::Log::Info("[PlayService] Login");
    _isLogged = true;
    co_return true;
}

engine::Task<bool> DummyPlaySaveProvider::InitialLoadSavings() {
    engine::Log::Info("[PlayService] InitialLoadSavings");
    co_return true;
}

engine::Task<bool> DummyPlaySaveProvider::LoadSavings() {
    engine::Log::Info("[PlayService] LoadSavings");
    co_return true;
}

engine::Task<bool> DummyPlaySaveProvider::FetchSavings() {
    engine::Log::Info("[PlayService] Fetch data");
    co_return true;
}

engine::Task<bool> DummyPlaySaveProvider::Save() {
    std::string json = co_await GameSave::ToJson();
    engine::Log::Info("[PlayService] Save game {}", json);
    co_return true;
}

}  // namespace hm
