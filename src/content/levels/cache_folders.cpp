/*
 * Empties cache folders on a worker thread, one after another, and only logs a failure, so one bad
 * folder does not keep the next from being cleared.
 */
#include "content/levels/cache_folders.h"

#include "content/levels/level_order.h"
#include "engine/async/scheduler.h"
#include "engine/io/file_system.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"

namespace hm {

engine::Task<> DeleteAllInPath(std::string path) {
    // The path must be relative: joined with an absolute one, the data folder would be dropped.
    std::filesystem::path folder = engine::Runtime::Get().DataFolder() / path;
    auto done =
        co_await engine::RunOnWorker([folder] { return engine::DeleteFolderContents(folder); });
    if (!done) engine::Log::Warning("[Content] {}", done.ErrorText());
}

engine::Task<> ClearContentCaches(bool reachable, std::vector<std::string> alwaysCleared) {
    if (reachable) co_await DeleteAllInPath(MainLevelsConfig::LocalConfigFolder());
    for (std::string& folder : alwaysCleared) co_await DeleteAllInPath(std::move(folder));
}

}  // namespace hm
