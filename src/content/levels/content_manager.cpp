/*
 * Keeps a queue of level bundles to fetch, runs it through a single worker task and hands the
 * opened bundles to callers. LoadLevel puts a wanted level at the front, Preload appends the
 * coming ones, and Worker runs the front loader and then removes it; waiters get their answer when
 * the loader is completed. The semaphore guards the queue and is held for a whole download, so
 * changes wait for the running transfer, except for Dispose, which clears the queue at once.
 * ContentManager adds the mapping from level numbers to paths and dates, and follows the player's
 * progress.
 */
#include "content/levels/content_manager.h"

#include <algorithm>

#include "content/download/content_names.h"
#include "content/levels/player_progress.h"
#include "engine/async/scheduler.h"
#include "engine/io/file_system.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"

namespace hm {

Loader::Loader(std::string levelPath, std::string remoteFolder)
    : _levelPath(std::move(levelPath)), _remoteFolder(std::move(remoteFolder)) {}

engine::Task<> Loader::Execute(WebSpacesService& service, std::filesystem::path localPath) {
    std::string file = _levelPath + std::string(Extension);
    std::filesystem::path local = localPath / file;
    // Asked here, not on a worker: a look-up of one name is quicker than the frame that the
    // hand-over back to the main thread would cost a level that is already on the device.
    if (engine::Exists(local)) {
        Complete(LoadResult::Success);
        co_return;
    }
    Complete(co_await service.TransferBundle(_remoteFolder + file, local));
}

BaseContentManager::BaseContentManager(std::string remoteFolder, std::string localFolder)
    : _remoteFolder(std::move(remoteFolder)), _localPath(GetLocalPath(localFolder)) {
    if (auto made = engine::CreateFolders(_localPath); !made) {
        engine::Log::Error("[Content] {}", made.ErrorText());
    }
    // Started last, when the folder has been made and the members that Worker uses exist. A folder
    // that could not be made is only logged; the queue starts all the same.
    _tasks.Start(Worker(), "content queue");
}

BaseContentManager::~BaseContentManager() {
    // Waiters get their Canceled answer before the tasks are stopped; the other way round, the
    // queued loaders would still be open when Worker is gone.
    Dispose();
    _tasks.StopAll();
}

std::filesystem::path BaseContentManager::GetLocalPath(std::string_view path) {
    return engine::Runtime::Get().DataFolder() / std::filesystem::path(path);
}

std::filesystem::path BaseContentManager::GetLevelLocalPath(const std::string& levelPath) const {
    return _localPath / (levelPath + std::string(Loader::Extension));
}

void BaseContentManager::DeleteAllLevels(std::string_view path) {
    if (auto done = engine::DeleteFolderContents(GetLocalPath(path)); !done) {
        engine::Log::Warning("[Content] {}", done.ErrorText());
    }
}

void BaseContentManager::DeleteLevel(const std::string& levelPath) {
    // The name becomes part of a path to be removed, so one that fails the check is left alone.
    if (!IsSafeFileName(levelPath)) return;
    std::error_code ignored;
    std::filesystem::remove(GetLevelLocalPath(levelPath), ignored);
}

bool BaseContentManager::IsQueued(const std::string& levelPath) const {
    return std::ranges::any_of(_loaders,
                               [&](const auto& l) { return l->LevelPath() == levelPath; });
}

std::vector<std::string> BaseContentManager::QueuedPaths() const {
    std::vector<std::string> paths;
    paths.reserve(_loaders.size());
    for (const auto& loader : _loaders) paths.push_back(loader->LevelPath());
    return paths;
}

engine::Task<> BaseContentManager::Worker() {
    while (!_cts.IsCancellationRequested()) {
        if (_loaders.empty()) {
            // An empty queue is looked at once per frame, without holding the lock.
            co_await engine::NextFrame();
            continue;
        }
        engine::SemaphoreLease lease = co_await _semaphore.Acquire();
        // The wait for the lock may have been long, and Dispose can empty the queue meanwhile.
        // Both conditions are tested again because front() on an empty deque is undefined.
        if (_cts.IsCancellationRequested() || _loaders.empty()) continue;
        _currentLoader = _loaders.front();
        try {
            co_await _currentLoader->Execute(_webSpaces, _localPath);
        } catch (const std::exception& failure) {
            // Its waiters must not wait for ever, nor the queue stop behind it.
            engine::Log::Error("[Content] level {}: {}", _currentLoader->LevelPath(),
                               failure.what());
            _currentLoader->Complete(LoadResult::ContentIssue);
        }
        // Searched by pointer instead of popping the front: Dispose may have rebuilt the queue
        // during the download.
        auto current = std::ranges::find(_loaders, _currentLoader);
        if (current != _loaders.end()) _loaders.erase(current);
        _currentLoader.reset();
    }
}

engine::Task<std::shared_ptr<Loader>> BaseContentManager::LoadLevel(std::string levelPath) {
    if (_disposed || !IsSafeFileName(levelPath)) {
        if (!_disposed) engine::Log::Warning("[Content] Refused the level path {:?}", levelPath);
        // A refused path also gets a loader, one already completed, so callers can await its Task
        // as they do for any other.
        auto refused = std::make_shared<Loader>(std::move(levelPath), _remoteFolder);
        refused->Complete(_disposed ? LoadResult::Canceled : LoadResult::ContentIssue);
        co_return refused;
    }
    auto found =
        std::ranges::find_if(_loaders, [&](const auto& l) { return l->LevelPath() == levelPath; });
    // The level now downloading is returned without taking the lock, which is held until that
    // download ends; by then its loader would have left the queue.
    if (found != _loaders.end() && *found == _currentLoader) co_return *found;
    engine::SemaphoreLease lease = co_await _semaphore.Acquire();
    // The queue may have changed while the lock was held for a download.
    found =
        std::ranges::find_if(_loaders, [&](const auto& l) { return l->LevelPath() == levelPath; });
    std::shared_ptr<Loader> loader;
    if (found == _loaders.end()) {
        loader = std::make_shared<Loader>(levelPath, _remoteFolder);
    } else {
        loader = *found;
        // Moved, not replaced, so those already waiting on this loader still get their answer.
        // With A, B, C queued, asking for C gives C, A, B.
        _loaders.erase(found);
    }
    // Dispose may have run during the wait for the lock. Worker takes nothing more then, so a
    // loader put in the queue would never be completed.
    if (_disposed) {
        loader->Complete(LoadResult::Canceled);
        co_return loader;
    }
    _loaders.push_front(loader);
    co_return loader;
}

engine::Task<BundlePtr> BaseContentManager::GetLevel(std::string levelPath) {
    engine::Log::Info("level_loading_start {}", levelPath);
    std::filesystem::path file = GetLevelLocalPath(levelPath);
    std::shared_ptr<Loader> loader = co_await LoadLevel(levelPath);
    LoadResult result = co_await loader->Task();
    if (result != LoadResult::Success) {
        engine::Log::Info("level_failed {} error: {}", levelPath, LoadResultName(result));
        co_return nullptr;
    }
    engine::Log::Info("level_loaded {}", levelPath);
    BundlePtr bundle = co_await AsyncBundleLoader::LoadFromFile(file);
    if (!bundle) {
        // Kept, it would count as present for ever and the level could never be had.
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
    }
    co_return bundle;
}

void BaseContentManager::Dispose() {
    if (_disposed) return;
    // Set before any loader is completed: a waiter that comes back to LoadLevel is then refused
    // with Canceled and cannot queue anew.
    _disposed = true;
    _webSpaces.Dispose();
    _cts.Cancel();
    // Taken out first: a waiter resumed by its answer may come back to the queue at once.
    std::deque<std::shared_ptr<Loader>> dropped;
    std::swap(dropped, _loaders);
    for (const auto& loader : dropped) {
        // The loader in progress stays queued for Worker, which completes it with the outcome of
        // the stopped transfer and then removes it.
        if (loader == _currentLoader) _loaders.push_back(loader);
    }
    for (const auto& loader : dropped) {
        if (loader != _currentLoader) loader->Complete(LoadResult::Canceled);
    }
}

ContentManager::ContentManager(std::string remoteFolder, std::string localFolder,
                               IPlayerProgress* repository, std::optional<OrderConfig> orderConfig)
    : BaseContentManager(std::move(remoteFolder), std::move(localFolder)),
      _repository(repository),
      _orderConfig(std::move(orderConfig)) {
    if (_repository) _changed = _repository->Changed().Subscribe([this] { OnGameDataChanged(); });
    if (_orderConfig && !_orderConfig->Levels.empty()) {
        // The first entry holds the highest position, which becomes the upper limit for Entry.
        // Without entries no level is found.
        _maxLevelPosition = _orderConfig->Levels.front().position;
    }
}

ContentManager::~ContentManager() {
    // Done here as well as in the base: Preload uses members of this class, and they are gone by
    // the time the base destructor runs.
    Dispose();
    Tasks().StopAll();
}

const LevelConfig* ContentManager::Entry(int level) const {
    if (level <= 0 || !_orderConfig || level > _maxLevelPosition) return nullptr;
    // The first position may claim more levels than there are entries: those have none.
    auto count = static_cast<long>(_orderConfig->Levels.size());
    // Entries run from the highest level down to level 1. With 5 entries, level 5 is index 0 and
    // level 1 is index 4; if the first position claims 8, level 7 gives -2 and has no entry.
    long index = count - level;
    if (index < 0 || index >= count) return nullptr;
    return &_orderConfig->Levels[static_cast<std::size_t>(index)];
}

std::optional<std::string> ContentManager::GetLevelPath(int level) const {
    const LevelConfig* entry = Entry(level);
    if (!entry || !IsSafeFileName(entry->path)) return std::nullopt;
    return entry->path;
}

std::optional<date::local_seconds> ContentManager::GetLevelDate(int level) const {
    if (level < FirstDatedLevel) return std::nullopt;
    const LevelConfig* entry = Entry(level);
    if (!entry) return std::nullopt;
    auto date = ParseExactDate(entry->date);
    if (!date) engine::Log::Warning("[Content] Level {} has no readable release date", level);
    return date;
}

engine::Task<> ContentManager::Preload() {
    if (!_repository || _repository->CurrentLevel() <= 0) co_return;
    engine::SemaphoreLease lease = co_await QueueLock().Acquire();
    // The manager may have been disposed while this waited for the lock.
    if (IsDisposed()) co_return;
    for (int level = _repository->CurrentLevel();
         level < _repository->CurrentLevel() + PreloadCount; ++level) {
        // Level 1 is never preloaded, though it still uses up one of the PreloadCount places.
        if (level <= 1) continue;
        auto path = GetLevelPath(level);
        // Already queued levels are skipped. Nothing suspends between this test and the append, so
        // the same level is not added twice here.
        if (!path || IsQueued(*path)) continue;
        Append(std::make_shared<Loader>(*path, RemoteFolder()));
    }
}

void ContentManager::OnGameDataChanged() {
    Tasks().Start(Preload(), "preload levels");
    // The level just passed is no longer needed on the device. At level 1 this asks for level 0,
    // which has no path, so nothing is deleted.
    if (auto passed = GetLevelPath(_repository->CurrentLevel() - 1)) DeleteLevel(*passed);
}

engine::Task<BundlePtr> ContentManager::GetLevel(int index) {
    auto path = GetLevelPath(index);
    if (!path) co_return nullptr;
    co_return co_await BaseContentManager::GetLevel(*path);
}

void ContentManager::Dispose() {
    BaseContentManager::Dispose();
    // Dropping the subscription ends the calls to OnGameDataChanged, which would otherwise start
    // new preloads.
    _changed = {};
}

}  // namespace hm
