#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/completion.h"
#include "engine/async/scheduler.h"
#include "engine/async/task.h"
#include "engine/base/result.h"
#include "engine/io/bytes.h"
#include "engine/io/record.h"
#include "engine/log/log.h"

namespace hm {

// Reads and writes whole record files on worker threads. The file work of one path runs one job
// at a time in the order it was asked for, so a later image of a record is never overwritten
// by an earlier one and a read sees every save asked before it; different files go in
// parallel. Saves are queued worker jobs, which the running application finishes before it
// ends. Call from the main thread; the awaiting task resumes there.
class SaveManager {
public:
    // The persistent data folder of the running application.
    static std::filesystem::path Path();

    // The data folder joined with `relativeFilePath` (an absolute path is answered unchanged);
    // the file's folder is created with its parents when missing.
    static std::filesystem::path GetFilePath(std::string_view relativeFilePath);

    // A missing file answers none silently. A file that cannot be read, or holds something other
    // than a T, answers none with a log line, and is moved aside so that the fresh record that
    // replaces it does not destroy the old bytes.
    template <engine::NamedRecord T>
    static engine::Task<std::optional<T>> Read(std::string path) {
        engine::Completion<std::optional<T>> done;
        std::filesystem::path full = GetFilePath(path);
        engine::Scheduler* scheduler = MainScheduler();
        Enqueue(full, [full, done, scheduler] {
            std::optional<T> record;
            if (auto bytes = ReadBytes(full)) {
                auto decoded = engine::DecodeRecord<T>(*bytes);
                if (decoded) {
                    record = std::move(*decoded);
                } else {
                    engine::Log::Warning("[Storage] Load data error: {}", decoded.ErrorText());
                    SetAside(full);
                }
            }
            scheduler->Post([done, record = std::move(record)]() mutable {
                done.TrySetResult(std::move(record));
            });
        });
        return AwaitRecord(done);
    }

    // Takes the record's image now, on the calling thread, and writes it on a worker. Failures
    // are logged; the wait always completes normally.
    template <engine::NamedRecord T>
    static engine::Task<> Save(const T& source, std::string path) {
        engine::Completion<> done;
        std::filesystem::path full = GetFilePath(path);
        auto image = engine::EncodeRecord(source);
        if (!image) {
            engine::Log::Warning("[Storage] Save data error: {}", image.ErrorText());
            done.TrySetResult();
            return Await(done);
        }
        engine::Scheduler* scheduler = MainScheduler();
        Enqueue(full, [full, bytes = std::move(*image), done, scheduler] {
            WriteBytes(full, bytes);
            scheduler->Post([done]() mutable { done.TrySetResult(); });
        });
        return Await(done);
    }

private:
    template <typename T>
    static engine::Task<std::optional<T>> AwaitRecord(engine::Completion<std::optional<T>> done) {
        co_return co_await done;
    }

    static engine::Task<> Await(engine::Completion<> done);
    static void Enqueue(const std::filesystem::path& full, std::function<void()> job);
    // Worker side: the file's bytes, or none when it is missing or cannot be read (logged and
    // set aside).
    static std::optional<engine::Bytes> ReadBytes(const std::filesystem::path& full);
    static void SetAside(const std::filesystem::path& full);
    static engine::Scheduler* MainScheduler();
    static void WriteBytes(const std::filesystem::path& full, const engine::Bytes& bytes);
};

}  // namespace hm
