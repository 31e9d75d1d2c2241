#pragma once

// Localised texts. A StringTable holds one language's texts by key, read from a JSON object of
// key to text; StringTables holds the tables of the built-in resources ("strings/<language>")
// with the language in use and the language to fall back on. Safe to use from any thread.

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/resources.h"
#include "engine/base/result.h"

namespace engine {

class StringTable {
public:
    // Refuses the whole table when any value is not text or any text is not UTF-8.
    static Result<StringTable> Parse(std::string_view json);

    std::optional<std::string_view> Find(std::string_view key) const;
    std::size_t Size() const { return _texts.size(); }

private:
    std::map<std::string, std::string, std::less<>> _texts;
};

class StringTables {
public:
    explicit StringTables(Resources resources, std::string fallbackLanguage = "en");

    // A language whose table is missing or refused is logged; its lookups then fall back.
    void SetLanguage(std::string_view language);
    std::string Language() const;

    // The text in the current language, else in the fallback language.
    std::optional<std::string> Find(std::string_view key) const;
    // As Find, and the key itself where neither language has a text, so a gap shows on screen
    // instead of an empty label.
    std::string Get(std::string_view key) const;

private:
    const StringTable* Table(const std::string& language) const;

    Resources _resources;
    std::string _fallback;
    mutable std::mutex _lock;
    std::string _language;
    // Tables are loaded on first use and kept; a refused one is kept as none.
    mutable std::map<std::string, std::optional<StringTable>, std::less<>> _tables;
};

}  // namespace engine
