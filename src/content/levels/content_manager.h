#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <date/date.h>

#include "content/download/web_spaces_service.h"
#include "content/levels/bundle_loader.h"
#include "content/levels/level_order.h"
#include "engine/async/completion.h"
#include "engine/async/semaphore.h"

namespace hm {

class IPlayerProgress;

// One queued bundle download. Its result is set once; later settings are ignored.
class Loader {
public:
    static constexpr std::string_view Extension = ".corvane3d";

    Loader(std::string levelPath, std::string remoteFolder);

    const std::string& LevelPath() const { return _levelPath; }
    // Awaits the result.
    engine::Completion<LoadResult>::Awaiter Task() const { return _tcs.Wait(); }
    bool IsDone() const { return _tcs.IsDone(); }
    void Complete(LoadResult result) { _tcs.TrySetResult(result); }

    // Succeeds at once when the bundle is in the local folder; else fetches it there.
    engine::Task<> Execute(WebSpacesService& service, std::filesystem::path localPath);

private:
    std::string _levelPath;
    std::string _remoteFolder;
    engine::Completion<LoadResult> _tcs;
};

// The bundles of one content family in one local folder, fetched from one folder of the content
// server one at a time in queue order. A caller that needs a level now moves it to the head of
// the queue and awaits it.
class BaseContentManager {
public:
    BaseContentManager(std::string remoteFolder, std::string localFolder);
    virtual ~BaseContentManager();
    BaseContentManager(const BaseContentManager&) = delete;
    BaseContentManager& operator=(const BaseContentManager&) = delete;

    // The opened bundle, or none when it could not be had; a kept file that is no bundle is
    // removed, so that the next request fetches it again.
    engine::Task<BundlePtr> GetLevel(std::string levelPath);
    // Puts the level at the head of the queue (after the download running now).
    engine::Task<std::shared_ptr<Loader>> LoadLevel(std::string levelPath);
    void DeleteLevel(const std::string& levelPath);
    std::filesystem::path GetLevelLocalPath(const std::string& levelPath) const;
    static std::filesystem::path GetLocalPath(std::string_view path);
    static void DeleteAllLevels(std::string_view path);

    // Stops the worker after the download it runs, which is cancelled; queued loaders answer
    // Canceled.
    virtual void Dispose();

    const std::string& RemoteFolder() const { return _remoteFolder; }
    std::size_t QueuedCount() const { return _loaders.size(); }
    // The queued paths, head first; for a look at the queue.
    std::vector<std::string> QueuedPaths() const;

protected:
    bool IsQueued(const std::string& levelPath) const;
    bool IsDisposed() const { return _disposed; }
    void Append(std::shared_ptr<Loader> loader) { _loaders.push_back(std::move(loader)); }
    engine::AsyncSemaphore& QueueLock() { return _semaphore; }
    engine::TaskScope& Tasks() { return _tasks; }

private:
    engine::Task<> Worker();

    std::string _remoteFolder;
    std::deque<std::shared_ptr<Loader>> _loaders;
    engine::AsyncSemaphore _semaphore{1};
    std::filesystem::path _localPath;
    WebSpacesService _webSpaces;
    engine::CancellationSource _cts;
    std::shared_ptr<Loader> _currentLoader;
    bool _disposed = false;
    // Last, so the worker stops before anything it uses goes.
    engine::TaskScope _tasks;
};

// The manager of the main levels: level numbers map to bundle paths and release times through
// the level order; the next levels are fetched ahead, and the bundle of a passed level goes.
class ContentManager : public BaseContentManager {
public:
    static constexpr int PreloadCount = 5;
    // Release dates are only read from this level on.
    static constexpr int FirstDatedLevel = 3128;

    ContentManager(std::string remoteFolder, std::string localFolder, IPlayerProgress* repository,
                   std::optional<OrderConfig> orderConfig);
    ~ContentManager() override;

    int MaxLevelPosition() const { return _maxLevelPosition; }
    // None for a level the order has no entry for, or whose path is no safe file name.
    std::optional<std::string> GetLevelPath(int level) const;
    // None before the dated levels, without an entry, or for a date not in the fixed form.
    std::optional<date::local_seconds> GetLevelDate(int level) const;

    engine::Task<> Preload();
    engine::Task<BundlePtr> GetLevel(int index);
    using BaseContentManager::GetLevel;

    void Dispose() override;

private:
    const LevelConfig* Entry(int level) const;
    void OnGameDataChanged();

    IPlayerProgress* _repository;
    std::optional<OrderConfig> _orderConfig;
    int _maxLevelPosition = 0;
    engine::Subscription _changed;
};

}  // namespace hm
