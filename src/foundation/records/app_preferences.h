#pragma once

#include <string>
#include <string_view>

namespace hm {

// A cached wrapper over the device preference store for keys that other parts of the game keep
// by themselves (the consent status, for one). Every write saves the store at once. A blank key
// (empty or only white space) reads as the default and writes nothing.
class AppPreferences {
public:
    static void Save();
    static void DeleteAll();
    static void DeleteKey(std::string_view key);
    static bool HasKey(std::string_view key);

    // The store's value when it holds the key (put into the cache), else the cached value, else
    // the default. A flag is stored as the integer 1 or 0.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool GetBool(std::string_view key, bool defaultValue = false);

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetBool(std::string_view key, bool value);
    // A blank value is not stored either.
    static void SetString(std::string_view key, std::string_view value);

    static bool IsBlank(std::string_view text);
};

}  // namespace hm
