/*
 * Loads the daily record once, keeps it in runtime state and writes it back as numbered whole
 * images. Get hands out a raw pointer that the runtime state owns. Edit changes the record and
 * Save encodes it before the hand-off, so a worker touches only its own bytes and the shared
 * writer, not the live record.
 */
#include "daily/data/daily_save.h"

#include "engine/async/scheduler.h"
#include "engine/async/semaphore.h"
#include "engine/io/file_system.h"
#include "engine/io/record.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"

namespace hm::daily {
namespace {

struct SaveState {
    engine::AsyncSemaphore gate{1};
    std::unique_ptr<DailySave> save;
};

}  // namespace

engine::Task<DailySave*> DailySave::Get() {
    auto& state = engine::Runtime::Get().State<SaveState>();
    // The gate stays held across the worker read, so a second caller waits, then finds the record
    // set and gets the same pointer instead of loading again.
    engine::SemaphoreLease lease = co_await state.gate.Acquire();
    if (state.save) co_return state.save.get();
    std::filesystem::path file = engine::Runtime::Get().DataFolder() / Path;
    auto read = co_await engine::RunOnWorker([file]() -> engine::Result<DailyChallengeData::Model> {
        // A missing file counts as a good read of a default model: nothing is logged, and the Save
        // below creates the file.
        if (!engine::Exists(file)) return DailyChallengeData::Model{};
        auto bytes = engine::ReadFile(file);
        if (!bytes) return engine::Error{bytes.ErrorText()};
        return engine::DecodeRecord<DailyChallengeData::Model>(*bytes);
    });
    auto save = std::make_unique<DailySave>();
    if (read) {
        save->_record = std::move(*read);
    } else {
        engine::Log::Warning("[Storage] Load data error: {}", read.ErrorText());
    }
    save->Save();
    state.save = std::move(save);
    co_return state.save.get();
}

void DailySave::Edit(const std::function<void(DailyChallengeData::Model&)>& change) {
    change(_record);
    Save();
    Changed.Raise();
}

void DailySave::Save() {
    auto bytes = engine::EncodeRecord(_record);
    if (!bytes) {
        engine::Log::Error("[Storage] Save data error: {}", bytes.ErrorText());
        return;
    }
    // Numbers start at 1, above the writer's initial 0, so the first image passes. If image 3
    // lands before image 2, written is 3 and image 2 is dropped.
    std::uint64_t order = ++_saves;
    std::filesystem::path file = engine::Runtime::Get().DataFolder() / Path;
    engine::Scheduler* scheduler = engine::Scheduler::Current();
    scheduler->RunOnWorkerThread(
        [writer = _writer, order, file, scheduler, bytes = std::move(*bytes)] {
            std::lock_guard hold(writer->lock);
            // A later image already landed: this one would undo it.
            if (order <= writer->written) return;
            writer->written = order;
            auto done = engine::CreateFolders(file.parent_path());
            if (done) done = engine::WriteFileAtomically(file, bytes);
            if (!done) {
                scheduler->Post([error = done.ErrorText()] {
                    engine::Log::Warning("[Storage] Save data error: {}", error);
                });
            }
        });
}

}  // namespace hm::daily
