#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/async/event.h"
#include "engine/async/task.h"
#include "engine/io/record_fields.h"
#include "foundation/records/save_manager.h"
#include "foundation/records/update_bridge.h"

namespace hm {

template <typename TData = void>
class BaseRepository;

// What Storage keeps of every repository: something that loads itself once.
template <>
class BaseRepository<void> {
public:
    virtual ~BaseRepository() = default;
    virtual engine::Task<> Init() = 0;
};

// One player record kept in memory for the whole run and stored whole in one file. Readers
// read Data() directly; writers change it inside an edit scope (GetUpdateBridge), whose end
// commits: the record's image is saved on a worker and Changed is raised. Main thread only.
template <typename TData>
class BaseRepository : public BaseRepository<void> {
    static_assert(engine::NamedRecord<TData>, "a repository keeps a named record");

public:
    // `path` is relative to the data folder, or absolute.
    explicit BaseRepository(std::string path) : _path(std::move(path)) {}
    ~BaseRepository() override { CancelActiveBridge(); }
    BaseRepository(const BaseRepository&) = delete;
    BaseRepository& operator=(const BaseRepository&) = delete;

    TData& Data() { return _data; }
    const TData& Data() const { return _data; }

    engine::Event<> Changed;

    // Loads the record, or makes a fresh one when the file is missing or unreadable, and writes
    // it back at once, so a damaged file is replaced on disk by the record now in force.
    engine::Task<> Init() override {
        std::optional<TData> read = co_await SaveManager::Read<TData>(_path);
        if (read) {
            Apply(std::move(*read));
            co_return;
        }
        Apply(co_await MakeFresh());
    }

    // The commit: the record becomes the live one, its image is saved, an open edit scope is
    // cancelled (its edits are part of this commit), and Changed is raised.
    virtual void Apply(TData data) {
        HandleNewData(data);
        _data = std::move(data);
        Save();
        CancelActiveBridge();
        Changed.Raise();
    }

    // May adjust a record about to become the live one.
    virtual void HandleNewData(TData& /*data*/) {}

    // Opens an edit scope over the live record; a scope opened before is cancelled.
    UpdateBridge<TData> GetUpdateBridge() {
        CancelActiveBridge();
        UpdateBridge<TData> bridge(_data, [this](TData& data) { Apply(data); });
        _activeBridge = bridge.Handle();
        return bridge;
    }

    const std::string& FilePath() const { return _path; }

protected:
    // The record used when the file is missing or unreadable, before anyone reads or saves it.
    // Runs inside Storage's request, which holds the one storage slot: another repository is
    // reached through Storage::GetRepositoryDuringLoad.
    virtual engine::Task<TData> MakeFresh() { co_return TData{}; }

    // Starts the save of the live record's image; a failure is only logged.
    void Save() { [[maybe_unused]] auto started = SaveManager::Save(_data, _path); }

private:
    void CancelActiveBridge() {
        if (auto bridge = _activeBridge.lock()) bridge->disposeAction = nullptr;
        _activeBridge.reset();
    }

    std::string _path;
    TData _data{};
    std::weak_ptr<typename UpdateBridge<TData>::State> _activeBridge;
};

}  // namespace hm
