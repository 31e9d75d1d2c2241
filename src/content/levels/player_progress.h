#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/async/event.h"
#include "engine/async/task.h"

namespace hm {

// The values of the player's progress record that the remote configuration fixes once per
// installation.
struct SavedParameters {
    bool isDailyQuestsEnabled = false;
    bool isRestart = false;
    std::optional<std::string> levelOrder;
};

// What content reads of the player's progress record and the little it writes, so that content
// needs no knowledge of the record's file. The progress repository serves it.
class IPlayerProgress {
public:
    virtual ~IPlayerProgress() = default;

    virtual int CurrentLevel() const = 0;
    // The level-order file name fixed for this player; none or empty until it is fixed.
    virtual std::optional<std::string> LevelOrder() const = 0;
    // Raised after every committed change of the record.
    virtual engine::Event<>& Changed() = 0;
    // One edit scope: the change is made on the live record and saved when it returns.
    virtual void UpdateSavedParameters(const std::function<void(SavedParameters&)>& change) = 0;
};

// How content reaches the progress record of the running application: the application
// registers where it comes from; until then content works without one.
using PlayerProgressSource = std::function<engine::Task<IPlayerProgress*>()>;
void SetPlayerProgressSource(PlayerProgressSource source);
// Null when no source is registered.
engine::Task<IPlayerProgress*> GetPlayerProgress();

}  // namespace hm
