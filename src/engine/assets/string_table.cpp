/*
 * Looks up the game's texts by key in the current language and then in the fallback language.
 * StringTable holds one parsed JSON object; StringTables loads such tables from the resources when
 * first needed and keeps them. Its one lock covers the current language and the kept tables, so
 * Find and SetLanguage may be called from different threads.
 */
#include "engine/assets/string_table.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/io/structured_reader.h"
#include "engine/log/log.h"

namespace engine {
namespace {

// Language names come from the system and become part of a resource name.
bool IsLanguageName(std::string_view language) {
    // No dot or slash gets through, so "pt-BR" passes and "../x" does not, and the name cannot
    // lead out of the strings folder.
    return !language.empty() && language.size() <= 16 &&
           std::all_of(language.begin(), language.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '_';
           });
}

}  // namespace

Result<StringTable> StringTable::Parse(std::string_view json) {
    auto root = ReadJson(json);
    if (!root) return Error{root.ErrorText()};
    if (!root->is_object()) return Error{"A string table must be an object of key to text"};
    StringTable table;
    for (const auto& [key, text] : root->items()) {
        // One value that is not text refuses the whole table, not just its key.
        if (!text.is_string()) return Error{fmt::format("The value of {} is not text", key)};
        table._texts.emplace(key, text.get<std::string>());
    }
    return table;
}

std::optional<std::string_view> StringTable::Find(std::string_view key) const {
    auto found = _texts.find(key);
    if (found == _texts.end()) return std::nullopt;
    return found->second;
}

StringTables::StringTables(Resources resources, std::string fallbackLanguage)
    : _resources(std::move(resources)),
      _fallback(std::move(fallbackLanguage)),
      _language(_fallback) {}

void StringTables::SetLanguage(std::string_view language) {
    if (!IsLanguageName(language)) {
        Log::Warning("[Strings] \"{}\" is not a language name", language);
        return;
    }
    std::lock_guard guard(_lock);
    _language = language;
    // Loads the table now, so a missing one is logged at the switch. The language stays set even
    // then, and lookups go on to the fallback.
    Table(_language);
}

std::string StringTables::Language() const {
    std::lock_guard guard(_lock);
    return _language;
}

// The caller must hold _lock, since this may add to _tables. A failed load is kept as an empty
// optional, so it is logged once and not tried again at each lookup.
const StringTable* StringTables::Table(const std::string& language) const {
    auto found = _tables.find(language);
    if (found == _tables.end()) {
        std::optional<StringTable> table;
        std::string name = "strings/" + language;
        auto bytes = _resources.Read(name);
        if (!bytes) {
            Log::Warning("[Strings] {}", bytes.ErrorText());
        } else if (auto parsed = StringTable::Parse(AsText(*bytes)); !parsed) {
            Log::Error("[Strings] The table {} is refused: {}", name, parsed.ErrorText());
        } else {
            table = std::move(*parsed);
        }
        found = _tables.emplace(language, std::move(table)).first;
    }
    return found->second ? &*found->second : nullptr;
}

std::optional<std::string> StringTables::Find(std::string_view key) const {
    std::lock_guard guard(_lock);
    for (const std::string* language : {&_language, &_fallback}) {
        const StringTable* table = Table(*language);
        if (!table) continue;
        // Copied into a string because the view points into the table, which is guarded only while
        // the lock is held.
        if (auto text = table->Find(key)) return std::string(*text);
    }
    return std::nullopt;
}

// A key without a text comes back as itself, so the caller always has something to show.
std::string StringTables::Get(std::string_view key) const {
    return Find(key).value_or(std::string(key));
}

}  // namespace engine
