#pragma once

// The device's key-value preference store: small flags and values that are not part of any
// player record. Integers, floats and strings live under string keys, one kind per key; asking
// for a key under another kind answers the fallback. The store is one JSON object in one file,
// written by Save and, for changes not yet saved, when the store is destroyed. A damaged file is
// logged, kept aside and the store starts empty. Safe to use from any thread.

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/result.h"

namespace engine {

class Preferences {
public:
    explicit Preferences(std::filesystem::path file);
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
    ~Preferences();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    // Values that the file could not hold (text that is not UTF-8, a float that is not finite)
    // are refused with a log line.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the store to its file now.
    Status Save();

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    void Set(std::string_view key, Value value);
    template <typename T>
    T Get(std::string_view key, T fallback) const;

    std::filesystem::path _file;
    std::mutex _saving;  // Held across a whole save, so saves land in the order they were made.
    mutable std::mutex _lock;
    std::map<std::string, Value, std::less<>> _values;
    bool _unsaved = false;
};

}  // namespace engine
