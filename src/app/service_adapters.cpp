/*
 * Implements the small interfaces of the ads, content and cloud-save features on top of the
 * progress record, the remote configuration and the daily stores. The adapters keep no data of
 * their own: a read asks the repository or configuration, and a write goes through the
 * repository's update bridge. The functions at the end hand out the adapters behind their
 * interfaces, so callers don't see the repositories.
 */
#include "app/service_adapters.h"

#include "ads_analytics/analytics/analytics.h"
#include "content/remote_config/remote_game_config.h"
#include "daily/data/daily_repositories.h"
#include "engine/runtime/runtime.h"
#include "foundation/records/game_data_repository.h"
#include "foundation/records/storage.h"

namespace hm {
namespace {

class RecordsAdProgress : public IAdProgress {
public:
    // Awaited only for the loading it brings about; the repository itself is not needed here.
    engine::Task<> Load() override { co_await Storage::GetRepository<GameDataRepository>(); }
    engine::Task<int> CurrentLevel() override {
        GameDataRepository* repository = co_await Storage::GetRepository<GameDataRepository>();
        // Without a repository the player counts as being on level 1.
        co_return repository ? repository->CurrentLevel() : 1;
    }
    engine::Task<int> AddFullScreenAd() override {
        GameDataRepository* repository = co_await Storage::GetRepository<GameDataRepository>();
        if (!repository) co_return 0;
        auto bridge = repository->GetUpdateBridge();
        // Incremented before it is returned, so the caller gets the new count: a stored 4 becomes
        // 5 and 5 is the answer.
        co_return ++bridge->FullScreenAds;
    }
};

class RemotePacing : public IAdPacingConfig {
public:
    int InterStartIndex() const override { return RemoteGameConfig::Data().InterStartIndex; }
    int InterTimeInterval() const override { return RemoteGameConfig::Data().InterTimeInterval; }
};

class RecordsPlayerProgress : public IPlayerProgress {
public:
    // Keeps a reference, so the repository must outlive this view.
    explicit RecordsPlayerProgress(GameDataRepository& repository) : _repository(repository) {}

    int CurrentLevel() const override { return _repository.CurrentLevel(); }
    std::optional<std::string> LevelOrder() const override { return _repository.LevelOrder(); }
    engine::Event<>& Changed() override { return _repository.Changed; }
    void UpdateSavedParameters(const std::function<void(SavedParameters&)>& change) override {
        auto bridge = _repository.GetUpdateBridge();
        GameData& data = bridge.Data();
        // The callback gets a copy of three fields instead of the whole record, so it cannot touch
        // the others. The copy is written back while the bridge is still open; if the callback
        // throws, the assignments below are skipped and the three fields stay as they were.
        SavedParameters parameters{.isDailyQuestsEnabled = data.isDailyQuestsEnabled,
                                   .isRestart = data.isRestart,
                                   .levelOrder = data.levelOrder};
        change(parameters);
        data.isDailyQuestsEnabled = parameters.isDailyQuestsEnabled;
        data.isRestart = parameters.isRestart;
        data.levelOrder = parameters.levelOrder;
    }

private:
    GameDataRepository& _repository;
};

// One view per run, made with the repository it serves.
struct PlayerProgressState {
    std::unique_ptr<RecordsPlayerProgress> view;
};

engine::Task<IPlayerProgress*> ObtainPlayerProgress() {
    auto& state = engine::Runtime::Get().State<PlayerProgressState>();
    if (!state.view) {
        GameDataRepository* repository = co_await Storage::GetRepository<GameDataRepository>();
        // Nothing is stored on failure, so the next call tries again.
        if (!repository) co_return nullptr;
        // Checked again because the await may suspend: two callers can both have found the view
        // empty, and the second must not replace the object whose address the first was given.
        if (!state.view) state.view = std::make_unique<RecordsPlayerProgress>(*repository);
    }
    co_return state.view.get();
}

class DailyStoresProgress : public IDailyProgressModel {
public:
    engine::Task<DailyProgress> Current() override {
        DailyProgress progress;
        // A store that is not available leaves its part of the progress empty.
        if (auto* days = co_await daily::DailyDataRepository::Get()) progress.Days = days->Days();
        if (auto* bonuses = co_await daily::BonusStorageDataRepository::Get())
            for (const auto& [month, entry] : bonuses->Bonuses())
                progress.Bonuses[month] = entry.MaxFoundDifferences;
        co_return progress;
    }

    engine::Task<> Replace(DailyProgress progress) override {
        auto* days = co_await daily::DailyDataRepository::Get();
        auto* bonuses = co_await daily::BonusStorageDataRepository::Get();
        // The bonuses are written through the day store's bridge too, so without that store
        // nothing is replaced.
        if (!days) co_return;
        // Both maps live in the one daily save record: one edit writes the file once.
        {
            auto bridge = days->GetUpdateBridge();
            bridge->Days = progress.Days;
            // Cleared first, so a month absent from the incoming progress does not survive the
            // replacement.
            bridge->BonusLevels.clear();
            for (const auto& [month, found] : progress.Bonuses)
                bridge->BonusLevels[month].MaxFoundDifferences = found;
        }
        // The block above has ended the edit by now, so neither store fetches while the bridge is
        // open.
        days->FetchLevels();
        if (bonuses) bonuses->FetchData();
    }
};

}  // namespace

std::shared_ptr<IAdProgress> AdProgressOverRecords() {
    return std::make_shared<RecordsAdProgress>();
}

std::shared_ptr<IAdPacingConfig> AdPacingOverRemoteConfig() {
    return std::make_shared<RemotePacing>();
}

PlayerProgressSource PlayerProgressOverRecords() {
    return ObtainPlayerProgress;
}

std::shared_ptr<IDailyProgressModel> DailyProgressOverStores() {
    return std::make_shared<DailyStoresProgress>();
}

}  // namespace hm
