#pragma once

#include <optional>
#include <string_view>

namespace hm::platform {

// The interface languages a device can report, by the names translation tables use for their
// columns. The device itself reports a code (IDevice::SystemLanguage); these are the names.
enum class Language {
    Arabic,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    Danish,
    Dutch,
    English,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hindi,
    Hungarian,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    Unknown,
};

// The language of exactly this name (case counts); none for any other text.
std::optional<Language> LanguageNamed(std::string_view name);
std::string_view LanguageName(Language language);

}  // namespace hm::platform
