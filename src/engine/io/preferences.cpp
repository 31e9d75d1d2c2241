/*
 * Keeps the preferences in a map in memory, filled from the JSON file at construction and written
 * back whole by Save. The typed setters check their values and pass them to Set; the typed getters
 * go through Get. _lock guards the map and the _unsaved flag, while _saving puts whole saves in
 * sequence. Where both are held, _saving is taken first, and _lock is released before the disk is
 * touched, so readers and setters do not wait for a write.
 */
#include "engine/io/preferences.h"

#include <cerrno>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/io/file_system.h"
#include "engine/io/structured_reader.h"
#include "engine/io/utf8.h"
#include "engine/log/log.h"

namespace engine {
namespace {

using Json = nlohmann::json;

}  // namespace

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
    Load();
}

Preferences::~Preferences() {
    bool unsaved;
    {
        std::lock_guard guard(_lock);
        // Read in a scope of its own, because Save takes _lock again and std::mutex cannot be
        // locked twice by one thread.
        unsaved = _unsaved;
    }
    if (!unsaved) return;
    Status saved = Save();
    if (!saved) Log::Error("[Preferences] {}", saved.ErrorText());
}

// Runs from the constructor, before another thread can hold the object, so it takes no lock. A
// file that cannot be read is logged and left in place; one that reads but does not parse into the
// store's kinds is moved aside.
void Preferences::Load() {
    if (!Exists(_file)) return;
    auto bytes = ReadFile(_file, 1u << 20);
    if (!bytes) {
        Log::Error("[Preferences] {}", bytes.ErrorText());
        return;
    }
    auto damaged = [&](std::string_view reason) {
        Log::Warning("[Preferences] {} is damaged ({}); starting with no preferences",
                     _file.string(), reason);
        auto aside = MoveAside(_file);
        if (!aside) Log::Warning("[Preferences] {}", aside.ErrorText());
    };
    auto root = ReadJson(AsText(*bytes));
    if (!root) return damaged(root.ErrorText());
    if (!root->is_object()) return damaged("not an object");

    // Read into a temporary so that a fault halfway leaves no half store.
    std::map<std::string, Value, std::less<>> values;
    for (const auto& [key, value] : root->items()) {
        // Unsigned values are tested as unsigned, because 18446744073709551615 read as a signed
        // number would turn into -1 and pass. An integer outside int, such as 3000000000, matches
        // no branch below and marks the file as damaged.
        bool whole = value.is_number_unsigned() ? std::in_range<int>(value.get<std::uint64_t>())
                                                : value.is_number_integer() &&
                                                      std::in_range<int>(value.get<std::int64_t>());
        if (whole) {
            values.emplace(key, value.get<int>());
        } else if (value.is_number_float()) {
            values.emplace(key, static_cast<float>(value.get<double>()));
        } else if (value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else {
            return damaged("the value of \"" + key + "\" is of no kind the store keeps");
        }
    }
    _values = std::move(values);
}

template <typename T>
T Preferences::Get(std::string_view key, T fallback) const {
    std::lock_guard guard(_lock);
    auto found = _values.find(key);
    if (found == _values.end()) return fallback;
    // get_if gives null when the key holds another kind, so GetInt on a stored 1.5 answers the
    // fallback. The value is copied while the lock is still held.
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    return fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get<int>(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get<float>(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Get<std::string>(key, std::string(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
    if (!IsValidUtf8(key)) {
        Log::Warning("[Preferences] A key that is not UTF-8 was not stored");
        return;
    }
    std::lock_guard guard(_lock);
    // Replaces the kind along with the value: SetString on a key that held an integer makes it a
    // string.
    _values.insert_or_assign(std::string(key), std::move(value));
    _unsaved = true;
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Warning("[Preferences] {} was not stored: {} is not a finite number", key, value);
        return;
    }
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    if (!IsValidUtf8(value)) {
        Log::Warning("[Preferences] {} was not stored: the text is not UTF-8", key);
        return;
    }
    Set(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) const {
    std::lock_guard guard(_lock);
    return _values.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    std::lock_guard guard(_lock);
    auto found = _values.find(key);
    // Deleting an absent key changes nothing, so it does not cause a write.
    if (found == _values.end()) return;
    _values.erase(found);
    _unsaved = true;
}

void Preferences::DeleteAll() {
    std::lock_guard guard(_lock);
    _values.clear();
    _unsaved = true;
}

Status Preferences::Save() {
    std::lock_guard saving(_saving);
    Json root = Json::object();
    {
        std::lock_guard guard(_lock);
        for (const auto& [key, value] : _values) {
            // A whole float such as 2.0 is written with its decimal point, so Load finds a float
            // again and not an integer.
            std::visit([&](const auto& item) { root[key] = item; }, value);
        }
        // Cleared together with the copy, under one lock. A Set that arrives during the write
        // raises the flag again, and its change is kept for the next save; clearing after the
        // write would lose that mark.
        _unsaved = false;
    }
    Status written = [&]() -> Status {
        if (auto parent = _file.parent_path(); !parent.empty()) {
            if (Status created = CreateFolders(parent); !created) return created;
        }
        return WriteFileAtomically(_file, root.dump(2));
    }();
    if (!written) {
        std::lock_guard guard(_lock);
        // The changes are still not on disk, so a later Save or the destructor has to try again.
        _unsaved = true;
    }
    return written;
}

}  // namespace engine
