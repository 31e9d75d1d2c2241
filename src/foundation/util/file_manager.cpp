/*
 * Runs file work on worker threads and builds paths beneath the data folder. Writes go through a
 * mutex kept in the running application's state, the same one the header's awaitable record and
 * JSON reads lock, while LoadTexture reads without it. Failures part ways: a write throws into its
 * task, whereas a picture load or a folder creation logs and carries on.
 */
#include "foundation/util/file_manager.h"

#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/sprite_loader.h"

namespace hm {
namespace {
struct FileManagerState {
    std::shared_ptr<std::mutex> lock = std::make_shared<std::mutex>();
};
}  // namespace

std::shared_ptr<std::mutex> FileManager::Lock() {
    return engine::Runtime::Get().State<FileManagerState>().lock;
}

engine::Task<> FileManager::WriteAsync(std::filesystem::path path, engine::Bytes bytes) {
    // The job holds its own reference to the mutex, so the mutex stays alive even if the
    // application state goes first.
    auto lock = Lock();
    co_await engine::RunOnWorker([lock, path, bytes = std::move(bytes)] {
        std::lock_guard guard(*lock);
        if (auto written = engine::WriteFileAtomically(path, bytes); !written) {
            throw std::runtime_error(written.ErrorText());
        }
    });
}

// The co_return is never reached but makes this a coroutine, so the throw lands in the returned
// task; without it the exception would leave the call itself.
engine::Task<> FileManager::Fail(std::string error) {
    throw std::runtime_error(error);
    co_return;
}

engine::Task<std::shared_ptr<engine::Sprite>> FileManager::LoadTexture(std::filesystem::path path,
                                                                       float pixelsPerUnit) {
    if (!engine::Exists(path)) co_return nullptr;
    auto bytes = co_await engine::RunOnWorker([path] { return engine::ReadFile(path); });
    if (!bytes) {
        engine::Log::Warning("Cannot read {}: {}", path.string(), bytes.ErrorText());
        co_return nullptr;
    }
    auto sprite = co_await engine::LoadSprite(std::move(*bytes), {.pixelsPerUnit = pixelsPerUnit});
    if (!sprite) {
        engine::Log::Warning("{} is no picture: {}", path.string(), sprite.ErrorText());
        co_return nullptr;
    }
    co_return std::move(*sprite);
}

std::filesystem::path PersistentPathCombiner::Combine(
    std::initializer_list<std::string_view> parts) {
    std::filesystem::path path = engine::Runtime::Get().DataFolder();
    for (std::string_view part : parts) path /= std::filesystem::path(part);
    return path;
}

void PersistentPathCombiner::CheckPath(const std::filesystem::path& path) {
    if (engine::Exists(path)) return;
    if (auto made = engine::CreateFolders(path); !made) engine::Log::Error("{}", made.ErrorText());
}

// The last part becomes a folder too, so a file name does not belong among the parts. The path
// comes back even when creation failed.
std::filesystem::path PersistentPathCombiner::CombineAndCheckPath(
    std::initializer_list<std::string_view> parts) {
    std::filesystem::path path = Combine(parts);
    CheckPath(path);
    return path;
}

}  // namespace hm
