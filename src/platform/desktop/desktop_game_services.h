#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/saved_games.h"

namespace hm {

// The game services of a desktop: the player is signed in once the cloud folder can be reached,
// and each saved game is one file in that folder. Data folders that share one cloud folder are
// the devices of one player. A commit made while another device moved the cloud on is kept
// beside this device's data and reported as a conflict by the next open, as the platforms do.
class DesktopGameServices : public IGameServices, private ISavedGamesClient {
public:
    // No cloud folder: sign-in fails and nothing is saved. `deviceFolder` is this device's data
    // folder, where commits wait that the cloud did not take.
    DesktopGameServices(std::optional<std::filesystem::path> cloudFolder,
                        std::filesystem::path deviceFolder);

    void Activate() override { _activated = true; }
    bool IsAuthenticated() const override { return _authenticated; }
    engine::Task<SignInResult> Authenticate() override;
    ISavedGamesClient* SavedGames() override { return this; }
    bool IsServiceAppInstalled() override { return _cloudFolder.has_value(); }

    // The saved game's file in the cloud folder, for tests and tools.
    std::optional<std::filesystem::path> CloudFile(const std::string& name) const;

private:
    engine::Task<SavedGameOpened> Open(std::string name, ConflictResolver resolver) override;
    engine::Task<SavedGameRead> Read(SavedGameMetadata game) override;
    engine::Task<SavedGameWritten> Commit(SavedGameMetadata game, SavedGameChange change,
                                          engine::Bytes data) override;

    std::optional<std::filesystem::path> _cloudFolder;
    std::filesystem::path _deviceFolder;
    bool _activated = false;
    bool _authenticated = false;
};

}  // namespace hm
