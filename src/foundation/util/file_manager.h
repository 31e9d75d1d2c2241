#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/async/scheduler.h"
#include "engine/async/task.h"
#include "engine/io/file_system.h"
#include "engine/io/record.h"
#include "engine/ui/sprite.h"

namespace hm {

// Whole-file reads and writes of records, JSON and text. The awaitable forms run on a worker
// behind one lock of the running application, so at most one of them touches a file at a time;
// the plain forms take no lock. Writes replace files atomically.
class FileManager {
public:
    // None for a missing file, a record of another type or any failure.
    template <engine::NamedRecord T>
    static std::optional<T> Read(const std::filesystem::path& path) {
        if (!engine::Exists(path)) return std::nullopt;
        auto bytes = engine::ReadFile(path);
        if (!bytes) return std::nullopt;
        auto record = engine::DecodeRecord<T>(*bytes);
        if (!record) return std::nullopt;
        return std::move(*record);
    }

    template <engine::NamedRecord T>
    static engine::Task<std::optional<T>> ReadAsync(std::filesystem::path path) {
        auto lock = Lock();
        co_return co_await engine::RunOnWorker([lock, path] {
            std::lock_guard guard(*lock);
            return Read<T>(path);
        });
    }

    // A failure reaches the awaiting caller.
    template <engine::Record T>
    static engine::Task<T> ReadJson(std::filesystem::path path) {
        auto lock = Lock();
        co_return co_await engine::RunOnWorker([lock, path] {
            std::lock_guard guard(*lock);
            auto bytes = engine::ReadFile(path);
            if (!bytes) throw std::runtime_error(bytes.ErrorText());
            auto record = engine::FromJson<T>(engine::AsText(*bytes));
            if (!record) throw std::runtime_error(record.ErrorText());
            return std::move(*record);
        });
    }

    template <engine::NamedRecord T>
    static engine::Status Save(const std::filesystem::path& path, const T& source) {
        auto bytes = engine::EncodeRecord(source);
        if (!bytes) return engine::Error{bytes.ErrorText()};
        return engine::WriteFileAtomically(path, *bytes);
    }

    // The image is taken now; a failure faults the wait.
    template <engine::NamedRecord T>
    static engine::Task<> SaveAsync(std::filesystem::path path, const T& source) {
        auto bytes = engine::EncodeRecord(source);
        if (!bytes) return Fail(bytes.ErrorText());
        return WriteAsync(std::move(path), std::move(*bytes));
    }

    template <engine::Record T>
    static engine::Task<> SaveJson(std::filesystem::path path, const T& source,
                                   engine::JsonStyle settings = {}) {
        auto text = engine::ToJson(source, settings);
        if (!text) return Fail(text.ErrorText());
        return WriteAsync(std::move(path), engine::Bytes(text->begin(), text->end()));
    }

    static engine::Status SaveText(const std::filesystem::path& path, std::string_view text) {
        return engine::WriteFileAtomically(path, text);
    }
    static engine::Task<> SaveTextAsync(std::filesystem::path path, std::string text) {
        return WriteAsync(std::move(path), engine::Bytes(text.begin(), text.end()));
    }

    // The picture file as a sprite over its whole texture, decoded off the main thread; none
    // for a missing file or one that is no picture.
    static engine::Task<std::shared_ptr<engine::Sprite>> LoadTexture(std::filesystem::path path,
                                                                     float pixelsPerUnit = 1);

private:
    static std::shared_ptr<std::mutex> Lock();
    static engine::Task<> WriteAsync(std::filesystem::path path, engine::Bytes bytes);
    static engine::Task<> Fail(std::string error);
};

// Paths under the data folder.
struct PersistentPathCombiner {
    static std::filesystem::path Combine(std::initializer_list<std::string_view> parts);
    // Creates the folder when missing.
    static void CheckPath(const std::filesystem::path& path);
    static std::filesystem::path CombineAndCheckPath(std::initializer_list<std::string_view> parts);
};

}  // namespace hm
