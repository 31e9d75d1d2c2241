#pragma once

// What the main game and the daily challenge both report while a level is played: the events a
// player sends once in a lifetime, a level's first zoom, and the milestones of found
// differences. The two flows differ in what their events carry (the main game names the level's
// number too), so they hand over the parameters.

#include <optional>
#include <string>

#include "ads_analytics/analytics/analytics.h"
#include "foundation/records/game_data.h"

namespace hm {

class GameDataRepository;

class LevelReports {
public:
    void SetRepository(GameDataRepository* repository) { _repository = repository; }

    // Sends `name` with `params` unless the progress record's `flag` says it was sent before;
    // the flag is set right after, in one scope. Nothing without a record.
    void SendFirstTime(bool GameData::* flag, const std::string& name, EventParams params) const;
    // True the first time `levelPath` is zoomed since another level was: a level's zoom is
    // reported once however often the player zooms it.
    bool FirstZoomOf(const std::string& levelPath);
    // One more difference found over the player's lifetime; when the new count is a milestone,
    // "dif_{0}_found" with the count in it, under `commonName` where the flow gives one.
    void CountFoundDifference(std::optional<std::string> commonName) const;

private:
    GameDataRepository* _repository = nullptr;
    std::string _zoomed;  // the level path last reported as zoomed
};

}  // namespace hm
