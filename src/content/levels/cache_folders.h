#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/async/task.h"

namespace hm {

// Empties one cache folder below the data folder, keeping the folder; a folder that does not
// exist is left so (not made).
engine::Task<> DeleteAllInPath(std::string path);

// The clearing of the content caches at every start: the level-order files only when the
// network is reachable (offline, the kept copy is all there is), the other folders always.
engine::Task<> ClearContentCaches(bool reachable, std::vector<std::string> alwaysCleared);

}  // namespace hm
