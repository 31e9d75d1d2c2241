#include "foundation/records/save_manager.h"

#include <deque>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "engine/io/file_system.h"
#include "engine/runtime/runtime.h"

namespace hm {
namespace {

// The work of one file path: jobs run one at a time, in the order queued, by whichever worker
// took the first of them. This is the path's lock and keeps its order too, which a plain mutex
// would not: two workers may reach a mutex in either order.
struct FileQueue {
    std::mutex lock;
    std::deque<std::function<void()>> jobs;
    bool draining = false;

    void Drain() {
        for (;;) {
            std::function<void()> job;
            {
                std::lock_guard guard(lock);
                if (jobs.empty()) {
                    draining = false;
                    return;
                }
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            job();
        }
    }
};

struct SaveManagerState {
    std::filesystem::path path = engine::Runtime::Get().DataFolder();
    std::mutex lockersLock;  // The table is looked up and extended for every file job.
    std::unordered_map<std::string, std::shared_ptr<FileQueue>> lockers;

    std::shared_ptr<FileQueue> Locker(const std::filesystem::path& full) {
        std::lock_guard guard(lockersLock);
        auto& queue = lockers[full.string()];
        if (!queue) queue = std::make_shared<FileQueue>();
        return queue;
    }
};

SaveManagerState& State() {
    return engine::Runtime::Get().State<SaveManagerState>();
}

}  // namespace

std::filesystem::path SaveManager::Path() {
    return State().path;
}

std::filesystem::path SaveManager::GetFilePath(std::string_view relativeFilePath) {
    std::filesystem::path full = Path() / std::filesystem::path(relativeFilePath);
    if (!relativeFilePath.empty()) {
        std::filesystem::path folder = full.parent_path();
        if (!folder.empty() && !engine::Exists(folder)) {
            if (auto made = engine::CreateFolders(folder); !made) {
                engine::Log::Error("{}", made.ErrorText());
            }
        }
    }
    return full;
}

engine::Scheduler* SaveManager::MainScheduler() {
    return &engine::Runtime::Get().GetScheduler();
}

engine::Task<> SaveManager::Await(engine::Completion<> done) {
    co_await done;
}

void SaveManager::Enqueue(const std::filesystem::path& full, std::function<void()> job) {
    std::shared_ptr<FileQueue> queue = State().Locker(full);
    bool start = false;
    {
        std::lock_guard guard(queue->lock);
        queue->jobs.push_back(std::move(job));
        start = !std::exchange(queue->draining, true);
    }
    if (start) MainScheduler()->RunOnWorkerThread([queue] { queue->Drain(); });
}

std::optional<engine::Bytes> SaveManager::ReadBytes(const std::filesystem::path& full) {
    if (!engine::Exists(full)) return std::nullopt;
    auto bytes = engine::ReadFile(full);
    if (!bytes) {
        // The file is there but cannot be opened: the path alone says which one.
        engine::Log::Error("{}", full.string());
        SetAside(full);
        return std::nullopt;
    }
    return std::move(*bytes);
}

void SaveManager::SetAside(const std::filesystem::path& full) {
    if (auto moved = engine::MoveAside(full); !moved) {
        engine::Log::Error("{}", moved.ErrorText());
    } else {
        engine::Log::Info("[Storage] Kept the unreadable file as {}", moved->filename().string());
    }
}

void SaveManager::WriteBytes(const std::filesystem::path& full, const engine::Bytes& bytes) {
    if (auto written = engine::WriteFileAtomically(full, bytes); !written) {
        engine::Log::Warning("[Storage] Save data error: {}", written.ErrorText());
    }
}

}  // namespace hm
