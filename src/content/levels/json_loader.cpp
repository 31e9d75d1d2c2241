/*
 * Finds a JSON text for the `Load` template, which parses it and decides whether it is kept.
 * `LoadText` tries the local copy first, on a worker, and turns to the content server only when
 * that gives nothing. It marks a fetched text as downloaded, and `Load` passes such a text to
 * `Keep` once it has parsed. Deleting a local copy therefore makes the next load go to the server.
 */
#include "content/levels/json_loader.h"

#include "content/download/content_names.h"
#include "engine/async/scheduler.h"
#include "engine/io/file_system.h"
#include "engine/runtime/runtime.h"
#include "platform/platform_services.h"

namespace hm {

// `path` has to be relative: joining an absolute path with `/` would replace the data folder
// instead of extending it.
std::filesystem::path JsonLoader::GetLocalPath(std::string_view path) {
    return engine::Runtime::Get().DataFolder() / std::filesystem::path(path);
}

std::filesystem::path JsonLoader::GetLocalPath(std::string_view path, std::string_view fileName) {
    return GetLocalPath(path) / std::filesystem::path(fileName);
}

void JsonLoader::DeleteJson(std::string_view path, std::string_view fileName) {
    if (!IsSafeFileName(fileName)) return;
    std::error_code ignored;
    std::filesystem::remove(GetLocalPath(path, fileName), ignored);
}

void JsonLoader::DeleteAllJson(std::string_view path) {
    if (auto done = engine::DeleteFolderContents(GetLocalPath(path)); !done) {
        engine::Log::Warning("[JsonLoader] {}", done.ErrorText());
    }
}

engine::Task<std::optional<JsonLoader::Text>> JsonLoader::LoadText(std::string localFolder,
                                                                   std::string remoteFolder,
                                                                   std::string fileName) {
    if (!IsSafeFileName(fileName)) {
        engine::Log::Warning("[JsonLoader] Refused the file name {:?}", fileName);
        co_return std::nullopt;
    }
    std::filesystem::path folder = GetLocalPath(localFolder);
    std::filesystem::path file = folder / fileName;
    auto local = co_await engine::RunOnWorker([folder, file]() -> engine::Result<engine::Bytes> {
        if (auto made = engine::CreateFolders(folder); !made)
            return engine::Error{made.ErrorText()};
        // An empty error text means the file is merely absent. The check after the worker logs
        // only non-empty texts, so a first load stays quiet while a folder or read failure is
        // reported; both go on to the download.
        if (!engine::Exists(file)) return engine::Error{""};
        return engine::ReadFile(file);
    });
    if (local) {
        engine::Log::Info("[JsonLoader] Load from local: {}", file.string());
        co_return Text{std::string(engine::AsText(*local)), false, file};
    }
    if (!local.ErrorText().empty()) engine::Log::Error("[JsonLoader] {}", local.ErrorText());
    if (!platform::InternetReachable()) co_return std::nullopt;
    // Folder and name are joined as they are, so the folder brings its own slash: "a/" and
    // "b.json" give "a/b.json".
    std::string key = remoteFolder + fileName;
    LoadedBytes loaded = co_await _webSpaces.DownloadBytes(key);
    if (loaded.result != LoadResult::Success) co_return std::nullopt;
    engine::Log::Info("[JsonLoader] Load from remote: {}", key);
    co_return Text{std::string(engine::AsText(*loaded.bytes)), true, file};
}

// A failed write is only logged: the caller still gets its parsed record, and the next load finds
// no new local copy.
engine::Task<> JsonLoader::Keep(std::filesystem::path file, std::string text) {
    auto written = co_await engine::RunOnWorker(
        [file, text] { return engine::WriteFileAtomically(file, text); });
    if (!written) engine::Log::Error("[JsonLoader] {}", written.ErrorText());
}

}  // namespace hm
