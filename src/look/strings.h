#pragma once

// The visible texts of the running application, from the built-in string tables
// (strings/<language>.json) in the language in use, falling back to English and then to the key
// itself, so that a missing text shows as its key instead of an empty label.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/string_table.h"

namespace hm::look {

class Strings {
public:
    static std::string Get(std::string_view key);
    static std::optional<std::string> Find(std::string_view key);
    // The tables in use; by default those beside the program.
    static engine::StringTables* Tables();
    static void Use(std::shared_ptr<engine::StringTables> tables);
};

}  // namespace hm::look
