/*
 * Reads the program's settings from a JSON file into a Settings value. Load reads the file and
 * hands its text to Parse, which copies the known keys by way of a table, then checks the fields
 * with rules of their own. The first problem ends the parse with an error that names the setting,
 * so a caller gets either complete settings or none.
 */
#include "platform/settings.h"

#include <cctype>

#include <fmt/format.h>

#include "engine/io/file_system.h"
#include "engine/io/structured_reader.h"
#include "engine/net/http_url.h"

namespace hm::platform {
namespace {

// Ties a JSON key to the text field it fills. A new plain text setting needs only a row in the
// table below; isAddress adds the address check.
struct Key {
    std::string_view name;
    std::string Settings::* field;
    bool isAddress;
};

constexpr Key Keys[] = {
    {"content_host", &Settings::contentHost, true},
    {"remote_config_url", &Settings::remoteConfigUrl, true},
    {"analytics_url", &Settings::analyticsUrl, true},
    {"analytics_token", &Settings::analyticsToken, false},
    {"probe_url", &Settings::probeUrl, true},
    {"probe_url_fa", &Settings::probeUrlFa, true},
    {"probe_url_zh", &Settings::probeUrlZh, true},
    {"site_url", &Settings::siteUrl, true},
    {"store_url", &Settings::storeUrl, true},
    {"ios_store_url", &Settings::iosStoreUrl, true},
    {"cloud_folder", &Settings::cloudFolder, false},
    {"protection_salt", &Settings::protectionSalt, false},
    {"protection_pass_phrase", &Settings::protectionPassPhrase, false},
    {"protection_vector", &Settings::protectionVector, false},
};

// Each byte takes two digits, so 13 bytes need a text of exactly 26, in either case.
bool IsHexOfBytes(std::string_view text, std::size_t bytes) {
    if (text.size() != bytes * 2) return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

bool IsAcceptedAddress(std::string_view url) {
    return engine::HttpUrl::Parse(url).Ok();
}

engine::Result<Settings> Settings::Parse(std::string_view json) {
    // Limits the text to 1 MiB, the same as Load allows for the file, and the nesting to 4 levels.
    auto root = engine::ReadJson(json, {.maxBytes = 1u << 20, .maxDepth = 4});
    if (!root) return engine::Error{fmt::format("the settings are no JSON: {}", root.ErrorText())};
    if (!root->is_object()) return engine::Error{"the settings are not a JSON object"};
    Settings settings;
    // Goes through the table, not the JSON, so a key that the table does not know is passed over
    // without an error.
    for (const Key& key : Keys) {
        auto found = root->find(key.name);
        // A missing key and an explicit null mean the same: the field keeps its default.
        if (found == root->end() || found->is_null()) continue;
        if (!found->is_string()) {
            return engine::Error{fmt::format("the setting \"{}\" is not text", key.name)};
        }
        std::string value = found->get<std::string>();
        // An empty address is let through and stays empty, as a setting that is not filled in.
        if (key.isAddress && !value.empty() && !IsAcceptedAddress(value)) {
            // The value itself stays out of the message: a query may hold a secret.
            return engine::Error{fmt::format(
                "the setting \"{}\" is no https address (plain http only to this machine)",
                key.name)};
        }
        settings.*key.field = std::move(value);
    }
    // Gives a filled-in host exactly one slash when it has none at the end, so "host/files"
    // becomes "host/files/" and a path can be appended directly. An empty host stays empty and can
    // still be told apart.
    if (!settings.contentHost.empty() && settings.contentHost.back() != '/') {
        settings.contentHost += '/';
    }
    // Checked here so that a wrong secret stops the start with one clear line, not a cipher
    // failure later; the values themselves stay out of the message.
    if (!settings.protectionSalt.empty() && !IsHexOfBytes(settings.protectionSalt, 13)) {
        return engine::Error{"the setting \"protection_salt\" is not 26 hexadecimal digits"};
    }
    // This is a lower limit, while the salt above and the vector below need an exact length. All
    // three may be empty.
    if (!settings.protectionPassPhrase.empty() && settings.protectionPassPhrase.size() < 16) {
        return engine::Error{
            "the setting \"protection_pass_phrase\" is shorter than 16 characters"};
    }
    if (!settings.protectionVector.empty() && settings.protectionVector.size() != 16) {
        return engine::Error{"the setting \"protection_vector\" is not 16 characters"};
    }
    // Handled outside the table because an empty text is an error here, whereas the table's keys
    // accept one. Missing or null still leaves the default.
    if (auto found = root->find("ca_file"); found != root->end() && !found->is_null()) {
        if (!found->is_string() || found->get<std::string>().empty()) {
            return engine::Error{"the setting \"ca_file\" is not a file name"};
        }
        settings.caFile = found->get<std::string>();
    }
    return settings;
}

engine::Result<Settings> Settings::Load(const std::filesystem::path& file) {
    // A file that cannot be read is an error of its own, worded differently from the parse errors
    // so the two can be told apart.
    auto bytes = engine::ReadFile(file, 1u << 20);
    if (!bytes)
        return engine::Error{fmt::format("cannot read the settings: {}", bytes.ErrorText())};
    return Parse(engine::AsText(*bytes));
}

}  // namespace hm::platform
