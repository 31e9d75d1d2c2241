/*
 * Looks up texts in string tables held by the runtime state, and turns text or numbers into
 * calendar dates. The tables are built by the first lookup and reused by later ones.
 */
#include "daily/data/daily_utils.h"

#include <memory>

#include "content/levels/built_in_resources.h"
#include "content/levels/level_order.h"
#include "engine/assets/string_table.h"
#include "engine/runtime/runtime.h"
#include "platform/platform_services.h"

namespace hm::daily {
namespace {
struct TextsState {
    std::unique_ptr<engine::StringTables> tables;
};
engine::StringTables& Tables() {
    auto& state = engine::Runtime::Get().State<TextsState>();
    if (!state.tables) {
        state.tables = std::make_unique<engine::StringTables>(BuiltInResources());
        // The system language is read only when the tables are built, not on each lookup.
        state.tables->SetLanguage(platform::SystemLanguage());
    }
    return *state.tables;
}
}  // namespace

std::string DailyUtils::GetText(std::string_view key) {
    return Tables().Get(key);
}

// The key is taken by value so that the coroutine frame owns it, however late the task runs.
engine::Task<std::string> DailyUtils::GetTextAsync(std::string key) {
    co_return GetText(key);
}

engine::Result<date::local_seconds> DailyUtils::GetDate(std::string_view text) {
    auto parsed = ParseExactDate(text);
    if (!parsed) return engine::Error{"the date is not in the form yyyy-MM-dd HH:mm:ss"};
    return *parsed;
}

date::local_days DailyUtils::GetDate(int year, int month) {
    return GetDate(year, month, 1);
}

// Month and day count from 1 and are not checked here, so the caller must pass a real date.
date::local_days DailyUtils::GetDate(int year, int month, int day) {
    return date::local_days{date::year{year} / static_cast<unsigned>(month) /
                            static_cast<unsigned>(day)};
}

}  // namespace hm::daily
