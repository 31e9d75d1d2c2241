/*
 * Keeps repeated play from repeating reports: stored flags for lifetime events, the last path for
 * zooms, a stored counter for milestones.
 */
#include "game/flow/level_reports.h"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/records/game_data_repository.h"

namespace hm {

void LevelReports::SendFirstTime(bool GameData::* flag, const std::string& name,
                                 EventParams params) const {
    if (!_repository || _repository->Data().*flag) return;
    Analytics::SendCustomEvent(name, std::move(params));
    auto scope = _repository->GetUpdateBridge();
    scope.Data().*flag = true;
}

// Only the latest path is remembered: zooming A, A, B, A gives true, false, true, true.
bool LevelReports::FirstZoomOf(const std::string& levelPath) {
    if (levelPath == _zoomed) return false;
    _zoomed = levelPath;
    return true;
}

void LevelReports::CountFoundDifference(std::optional<std::string> commonName) const {
    if (!_repository) return;
    auto scope = _repository->GetUpdateBridge();
    // The count rises even when no event follows. With 10 among the milestones, going from 9 to 10
    // sends "dif_10_found".
    int count = ++scope->CountClickedPoints;
    const std::vector<int>& milestones = AnalyticsData::DiffFounded();
    if (std::ranges::find(milestones, count) == milestones.end()) return;
    Analytics::SendCustomEvent(fmt::format("dif_{}_found", count), nullptr, commonName);
}

}  // namespace hm
