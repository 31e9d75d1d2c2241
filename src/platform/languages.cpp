/*
 * Translates between Language values and their table names in both directions, by a linear search
 * through one shared table.
 */
#include "platform/languages.h"

#include <array>
#include <utility>

namespace hm::platform {
namespace {

using enum Language;

// The size must match the number of entries. With one too few, the spare slot would be filled with
// Arabic and an empty name, and LanguageNamed would then find it; with one too many, the table
// does not compile.
constexpr std::array<std::pair<Language, std::string_view>, 31> kNames{{
    {Arabic, "Arabic"},
    {Chinese, "Chinese"},
    {ChineseSimplified, "ChineseSimplified"},
    {ChineseTraditional, "ChineseTraditional"},
    {Czech, "Czech"},
    {Danish, "Danish"},
    {Dutch, "Dutch"},
    {English, "English"},
    {Finnish, "Finnish"},
    {French, "French"},
    {German, "German"},
    {Greek, "Greek"},
    {Hebrew, "Hebrew"},
    {Hindi, "Hindi"},
    {Hungarian, "Hungarian"},
    {Indonesian, "Indonesian"},
    {Italian, "Italian"},
    {Japanese, "Japanese"},
    {Korean, "Korean"},
    {Norwegian, "Norwegian"},
    {Polish, "Polish"},
    {Portuguese, "Portuguese"},
    {Romanian, "Romanian"},
    {Russian, "Russian"},
    {Spanish, "Spanish"},
    {Swedish, "Swedish"},
    {Thai, "Thai"},
    {Turkish, "Turkish"},
    {Ukrainian, "Ukrainian"},
    {Vietnamese, "Vietnamese"},
    {Unknown, "Unknown"},
}};

}  // namespace

// "Unknown" is a name in the table too, so it gives Language::Unknown, while "english" gives none.
std::optional<Language> LanguageNamed(std::string_view name) {
    for (const auto& [language, own] : kNames)
        if (own == name) return language;
    return std::nullopt;
}

std::string_view LanguageName(Language language) {
    for (const auto& [own, name] : kNames)
        if (own == language) return name;
    // Reached only for a value outside the table, such as a number cast to Language.
    return "Unknown";
}

}  // namespace hm::platform
