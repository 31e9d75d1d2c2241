/*
 * Looks up texts in one set of string tables kept in the runtime's state, loaded on the first
 * lookup unless Use has supplied a set before.
 */
#include "look/strings.h"

#include "engine/log/log.h"
#include "engine/runtime/runtime.h"

namespace hm::look {

namespace {
struct StringsState {
    std::shared_ptr<engine::StringTables> tables;
    // Remembers a failed load, so that it is neither tried nor logged again on every lookup.
    bool missing = false;
};
}  // namespace

// The pointer is null after a failed load, and stays valid only while the state holds these
// tables; Use may release them.
engine::StringTables* Strings::Tables() {
    auto& state = engine::Runtime::Get().State<StringsState>();
    if (!state.tables && !state.missing) {
        if (auto resources = engine::Resources::BesideProgram()) {
            state.tables = std::make_shared<engine::StringTables>(std::move(*resources));
        } else {
            engine::Log::Error("[Look] No texts: {}", resources.ErrorText());
            state.missing = true;
        }
    }
    return state.tables.get();
}

// Passing null clears the failure too, so the next lookup loads from beside the program again.
void Strings::Use(std::shared_ptr<engine::StringTables> tables) {
    auto& state = engine::Runtime::Get().State<StringsState>();
    state.tables = std::move(tables);
    state.missing = false;
}

std::string Strings::Get(std::string_view key) {
    engine::StringTables* tables = Tables();
    return tables ? tables->Get(key) : std::string(key);
}

std::optional<std::string> Strings::Find(std::string_view key) {
    engine::StringTables* tables = Tables();
    return tables ? tables->Find(key) : std::nullopt;
}

}  // namespace hm::look
