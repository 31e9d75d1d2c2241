/*
 * Fetches a JSON object over HTTP and brings it into use in two stages: Fetch fills _fetched, and
 * Activate moves that into _active, which Keys and Value read. Fetched values therefore stay
 * invisible until they are activated. ReadKept loads the saved copy before the first fetch, and
 * Activate rewrites it when the values have changed. The outcome in _info decides whether a later
 * Fetch may skip the request. InstallationToken stands apart from this and has its own file.
 */
#include "platform/desktop/desktop_remote_config.h"

#include <array>

#include <openssl/rand.h>

#include "engine/async/scheduler.h"
#include "engine/io/file_system.h"
#include "engine/io/structured_reader.h"
#include "engine/log/log.h"
#include "engine/net/http_fetch.h"
#include "engine/runtime/runtime.h"

namespace hm::platform {

DesktopRemoteConfig::DesktopRemoteConfig(Settings settings, std::filesystem::path dataFolder)
    : _settings(std::move(settings)), _dataFolder(std::move(dataFolder)) {}

bool DesktopRemoteConfig::EnsureDefaultApp() {
    // The exchange returns the old flag while setting it, so the first call answers true and later
    // ones false.
    return !std::exchange(_appMade, true);
}

std::optional<std::map<std::string, std::string>> DesktopRemoteConfig::ValuesOf(
    std::string_view json) {
    auto root = engine::ReadJson(json, {.maxBytes = 1u << 20, .maxDepth = 16});
    if (!root || !root->is_object()) return std::nullopt;
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : root->items()) {
        // Nulls are left out as if the key were absent. {"a":"x","b":3,"c":true,"d":null} gives a
        // as x, b as 3 and c as true, with no d. Strings are taken directly because dump would put
        // quotes around them.
        if (value.is_null()) continue;
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return values;
}

engine::Task<DependencyStatus> DesktopRemoteConfig::CheckAndFixDependencies() {
    co_await ReadKept();
    co_return DependencyStatus::Available;
}

engine::Task<> DesktopRemoteConfig::ReadKept() {
    if (!_keptRead) {
        // Set before the co_await, so a call that comes while the read is under way does not start
        // another. A failed read is not tried again.
        _keptRead = true;
        std::filesystem::path file = _dataFolder / ActiveFile;
        auto kept =
            co_await engine::RunOnWorker([file] { return engine::ReadFile(file, 1u << 20); });
        // A file that cannot be read is passed over silently, as on a first start; the warning is
        // for content that is no JSON object.
        if (kept) {
            if (auto values = ValuesOf(engine::AsText(*kept))) {
                _active = std::move(*values);
            } else {
                engine::Log::Warning("[RemoteConfig] The kept configuration is unreadable");
            }
        }
    }
}

engine::Task<FetchEnd> DesktopRemoteConfig::Fetch(std::chrono::seconds cacheAge) {
    co_await ReadKept();
    auto now = engine::Runtime::Get().UtcNow();
    // Only a success counts as cached; after a failure the next call asks again whatever the
    // cacheAge. Values fetched 10 minutes ago satisfy a cacheAge of an hour without a request,
    // while a cacheAge of zero does not accept them.
    if (_info.status == LastFetchStatus::Success && now - _info.fetchTime < cacheAge) {
        co_return FetchEnd::Completed;
    }
    if (_settings.remoteConfigUrl.empty()) {
        _info = {.status = LastFetchStatus::Failure, .reason = FetchFailureReason::Error};
        co_return FetchEnd::Faulted;
    }
    // Only the status changes here: fetchTime must survive the request, because the failure
    // branches below carry it over as the time of the last success.
    _info.status = LastFetchStatus::Pending;
    engine::HttpResponse response = co_await engine::Fetch({.url = _settings.remoteConfigUrl,
                                                            .totalTimeout = RequestTimeout,
                                                            .stallTimeout = RequestTimeout,
                                                            .maxBodyBytes = 1u << 20,
                                                            .caFile = _settings.caFile});
    // Read again because the request took time: fetchTime should date the answer, not the
    // question.
    now = engine::Runtime::Get().UtcNow();
    // 429 is HTTP's "too many requests". The end of the throttling is set to one minute after the
    // answer, not taken from the response.
    if (response.status == 429) {
        _info = {.status = LastFetchStatus::Failure,
                 .reason = FetchFailureReason::Throttled,
                 .throttledEnd = now + std::chrono::minutes(1),
                 .fetchTime = _info.fetchTime};
        co_return FetchEnd::Faulted;
    }
    std::optional<std::map<std::string, std::string>> values;
    if (response.Succeeded()) values = ValuesOf(response.BodyText());
    // Empty for a failed request and for a body that is no JSON object alike; the warning tells
    // these apart. Values fetched earlier and not yet activated stay in _fetched.
    if (!values) {
        engine::Log::Warning("[RemoteConfig] Fetch failed: {}",
                             response.Succeeded() ? std::string("the answer is no JSON object")
                             : response.failure != engine::HttpFailure::None
                                 ? std::string(FailureName(response.failure))
                                 : fmt::format("status {}", response.status));
        _info = {.status = LastFetchStatus::Failure,
                 .reason = FetchFailureReason::Error,
                 .fetchTime = _info.fetchTime};
        co_return FetchEnd::Faulted;
    }
    _fetched = std::move(values);
    _info = {.status = LastFetchStatus::Success, .fetchTime = now};
    co_return FetchEnd::Completed;
}

engine::Task<bool> DesktopRemoteConfig::Activate() {
    if (!_fetched) co_return false;
    // Compared before the move below, which overwrites the old values. Equal values answer false
    // and leave the file alone.
    bool changed = *_fetched != _active;
    _active = std::move(*_fetched);
    // A moved-from optional still counts as filled; without the reset the next Activate would
    // install what the move left behind.
    _fetched.reset();
    if (!changed) co_return false;
    nlohmann::json kept = nlohmann::json::object();
    for (const auto& [key, value] : _active) kept[key] = value;
    std::filesystem::path file = _dataFolder / ActiveFile;
    std::string text = kept.dump(2);
    // The worker gets copies of the path and text. The new values are readable before the write
    // ends, and a failed write still answers true, since it affects only what a later start finds.
    auto written = co_await engine::RunOnWorker([file, text] {
        auto made = engine::CreateFolders(file.parent_path());
        return made ? engine::WriteFileAtomically(file, text) : made;
    });
    if (!written)
        engine::Log::Warning("[RemoteConfig] Cannot keep the configuration: {}",
                             written.ErrorText());
    co_return true;
}

std::vector<std::string> DesktopRemoteConfig::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_active.size());
    for (const auto& [key, value] : _active) keys.push_back(key);
    return keys;
}

RemoteValue DesktopRemoteConfig::Value(const std::string& key) const {
    auto found = _active.find(key);
    return found == _active.end() ? RemoteValue{} : RemoteValue{found->second};
}

engine::Task<std::optional<std::string>> DesktopRemoteConfig::InstallationToken() {
    std::filesystem::path file = _dataFolder / InstallationFile;
    auto token = co_await engine::RunOnWorker([file]() -> engine::Result<std::string> {
        // A token is 16 bytes written as 32 hex digits. A file of another length is treated as
        // absent and replaced by a new token.
        if (auto kept = engine::ReadFile(file, 256); kept && kept->size() == 32)
            return std::string(engine::AsText(*kept));
        std::array<unsigned char, 16> bytes{};
        if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
            return engine::Error{"no random bytes for the installation token"};
        std::string made;
        // Two digits for each byte, so 10 becomes 0a; without the leading zero the length check
        // above could reject a token made here.
        for (unsigned char byte : bytes) made += fmt::format("{:02x}", byte);
        auto folder = engine::CreateFolders(file.parent_path());
        if (!folder) return engine::Error{folder.ErrorText()};
        // A token that could not be saved is not handed out, because the next call would make a
        // different one.
        if (auto written = engine::WriteFileAtomically(file, made); !written)
            return engine::Error{written.ErrorText()};
        return made;
    });
    if (!token) {
        engine::Log::Warning("[RemoteConfig] {}", token.ErrorText());
        co_return std::nullopt;
    }
    co_return std::move(*token);
}

}  // namespace hm::platform
