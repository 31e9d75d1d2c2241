#pragma once

#include <string>
#include <string_view>

#include <date/date.h>

#include "engine/async/task.h"
#include "engine/base/result.h"

namespace hm::daily {

// Localised texts by key, and the dates the content files carry.
class DailyUtils {
public:
    // The text for the current language, with the tables' fallback, at once.
    static std::string GetText(std::string_view key);
    static engine::Task<std::string> GetTextAsync(std::string key);
    // Exactly "yyyy-MM-dd HH:mm:ss"; any other text is an error for the caller.
    static engine::Result<date::local_seconds> GetDate(std::string_view text);
    static date::local_days GetDate(int year, int month);
    static date::local_days GetDate(int year, int month, int day);
};

}  // namespace hm::daily
