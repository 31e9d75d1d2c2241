#pragma once

#include <memory>

#include "engine/async/event.h"
#include "engine/async/task.h"
#include "platform/saved_games.h"
#include "services/cloud_save/play_providers.h"

namespace hm {

// The cloud save of the player's progress, for players who opted in: login, the read of the
// cloud copy at start and on every resume, the merge of a copy that is ahead when the lobby or
// the daily calendar opens, and a fresh copy after every win. Its state belongs to the running
// application. Main thread only.
class PlayServiceManager {
public:
    // The platform's game services, before the first use; none means no login ever succeeds.
    static void UsePlatform(std::shared_ptr<IGameServices> services);

    // The save-progress opt-in, kept in the device preferences.
    static bool HasAcceptSaveProgress();
    static void SetHasAcceptSaveProgress(bool value);
    static bool GameServiceAviable();

    // Once per run: re-reads the cloud copy whenever the application resumes.
    static void Init();
    static engine::Task<bool> GameService_Check();
    static engine::Task<bool> Login();
    static engine::Task<bool> LoadSavings();
    // Both run on by themselves; the caller does not wait.
    static void FetchSavings();
    static void Save();

    // Raised after every fetch attempt of a logged-in player, whatever its outcome.
    static engine::Event<>& DataFetched();

    // The providers, made on first use.
    static IPlayProvider& PlayProvider();
    static IGameSave& SaveProvider();

    static constexpr const char* AcceptKey = "acceptIsLogged";
    static constexpr const char* SavedGameName = "game.dat";
};

}  // namespace hm
