#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "content/download/web_spaces_service.h"
#include "content/levels/built_in_resources.h"
#include "engine/io/record.h"
#include "engine/log/log.h"

namespace hm {

// The cache of the game's JSON content: a file is read from its local copy under the data
// folder when there is one, else downloaded once from the content server, kept and read. Only a
// download that reads as the expected record is kept, so one bad answer does not spoil the
// cache until the next start.
class JsonLoader {
public:
    template <engine::Record T>
    engine::Task<std::optional<T>> Load(std::string localFolder, std::string remoteFolder,
                                        std::string fileName) {
        co_return co_await Load<T>(std::move(localFolder), std::move(remoteFolder),
                                   std::move(fileName),
                                   [](std::string_view text) { return engine::FromJson<T>(text); });
    }
    // The same for content that reads itself, more leniently than a record does: `parse`
    // answers the content of a text or why it does not read.
    template <typename T>
    engine::Task<std::optional<T>> Load(std::string localFolder, std::string remoteFolder,
                                        std::string fileName,
                                        std::function<engine::Result<T>(std::string_view)> parse);
    // The local copy is dropped and the file loaded again.
    template <engine::Record T>
    engine::Task<std::optional<T>> Reload(std::string localFolder, std::string remoteFolder,
                                          std::string fileName) {
        DeleteJson(localFolder, fileName);
        co_return co_await Load<T>(std::move(localFolder), std::move(remoteFolder),
                                   std::move(fileName));
    }

    // A JSON text built into the application.
    template <engine::Record T>
    static engine::Result<T> LoadFromResources(std::string_view fullResourcesPath) {
        auto bytes = BuiltInResources().Read(fullResourcesPath);
        if (!bytes) return engine::Error{bytes.ErrorText()};
        return engine::FromJson<T>(engine::AsText(*bytes));
    }

    void DeleteJson(std::string_view path, std::string_view fileName);
    static void DeleteAllJson(std::string_view path);
    static std::filesystem::path GetLocalPath(std::string_view path);
    static std::filesystem::path GetLocalPath(std::string_view path, std::string_view fileName);

private:
    struct Text {
        std::string text;
        bool downloaded = false;
        std::filesystem::path localFile;
    };
    engine::Task<std::optional<Text>> LoadText(std::string localFolder, std::string remoteFolder,
                                               std::string fileName);
    static engine::Task<> Keep(std::filesystem::path file, std::string text);

    WebSpacesService _webSpaces;
};

template <typename T>
engine::Task<std::optional<T>> JsonLoader::Load(
    std::string localFolder, std::string remoteFolder, std::string fileName,
    std::function<engine::Result<T>(std::string_view)> parse) {
    std::optional<Text> text =
        co_await LoadText(std::move(localFolder), std::move(remoteFolder), std::move(fileName));
    if (!text) co_return std::nullopt;
    auto record = parse(text->text);
    if (!record) {
        engine::Log::Error("[JsonLoader] {}: {}", text->localFile.filename().string(),
                           record.ErrorText());
        co_return std::nullopt;
    }
    if (text->downloaded) co_await Keep(text->localFile, std::move(text->text));
    co_return std::move(*record);
}

}  // namespace hm
