/*
 * Puts four typed in-memory caches in front of the device preference store. Reads share one lookup
 * in which the store wins over the cache and the cache over the caller's default, so a cached
 * value decides the result only while the store lacks the key. Setters write the store, save it
 * and then update the cache of their own type, while deletion clears both sides.
 */
#include "foundation/records/app_preferences.h"

#include <map>

#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "foundation/records/device_preferences.h"
#include "foundation/util/enum_extension.h"

namespace hm {
namespace {

// One key can sit in several maps at once, since a setter touches only the map of its own type.
// The transparent std::less<> lets find() take a string_view without building a std::string.
struct PreferenceCaches {
    std::map<std::string, int, std::less<>> ints;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, std::string, std::less<>> strings;
    std::map<std::string, bool, std::less<>> flags;
};

PreferenceCaches& Caches() {
    return engine::Runtime::Get().State<PreferenceCaches>();
}

template <typename Map>
bool Holds(const Map& map, std::string_view key) {
    return map.find(key) != map.end();
}

// The cached value replaces the default; the store's value, when there is one, replaces both
// and is cached.
template <typename Map, typename T, typename ReadStore>
T Lookup(Map& cache, std::string_view key, T value, ReadStore readStore) {
    // With 5 cached and 7 in the store, the result is 7 and the cache becomes 7. With only the
    // cache filled it is 5. With neither, the default is returned and not cached.
    if (auto found = cache.find(key); found != cache.end()) value = found->second;
    if (DevicePreferences::Store().HasKey(key)) {
        value = readStore();
        cache.insert_or_assign(std::string(key), value);
    }
    return value;
}

}  // namespace

bool AppPreferences::IsBlank(std::string_view text) {
    return EnumExtension::IsBlank(text);
}

void AppPreferences::Save() {
    // A failed save ends here as a warning, so a setter still goes on to update its cache.
    if (auto saved = DevicePreferences::Store().Save(); !saved) {
        engine::Log::Warning("The preferences could not be saved: {}", saved.ErrorText());
    }
}

void AppPreferences::DeleteAll() {
    Caches() = {};
    DevicePreferences::Store().DeleteAll();
}

void AppPreferences::DeleteKey(std::string_view key) {
    if (IsBlank(key)) return;
    PreferenceCaches& caches = Caches();
    // The key's type is not known here, so all four maps are searched. Erasing goes through the
    // iterator because std::map::erase accepts a string_view key only from C++23 on.
    if (auto found = caches.ints.find(key); found != caches.ints.end()) caches.ints.erase(found);
    if (auto found = caches.floats.find(key); found != caches.floats.end())
        caches.floats.erase(found);
    if (auto found = caches.strings.find(key); found != caches.strings.end())
        caches.strings.erase(found);
    if (auto found = caches.flags.find(key); found != caches.flags.end()) caches.flags.erase(found);
    DevicePreferences::Store().DeleteKey(key);
}

bool AppPreferences::HasKey(std::string_view key) {
    if (IsBlank(key)) return false;
    const PreferenceCaches& caches = Caches();
    // A hit in one map is enough, so a true result does not tell which type the key was written
    // as.
    if (Holds(caches.ints, key) || Holds(caches.floats, key) || Holds(caches.strings, key) ||
        Holds(caches.flags, key)) {
        return true;
    }
    return DevicePreferences::Store().HasKey(key);
}

int AppPreferences::GetInt(std::string_view key, int defaultValue) {
    if (IsBlank(key)) return defaultValue;
    // The reader runs only after the store has confirmed the key, which is why it passes no
    // default.
    return Lookup(Caches().ints, key, defaultValue,
                  [&] { return DevicePreferences::Store().GetInt(key); });
}

float AppPreferences::GetFloat(std::string_view key, float defaultValue) {
    if (IsBlank(key)) return defaultValue;
    return Lookup(Caches().floats, key, defaultValue,
                  [&] { return DevicePreferences::Store().GetFloat(key); });
}

std::string AppPreferences::GetString(std::string_view key, std::string_view defaultValue) {
    if (IsBlank(key)) return std::string(defaultValue);
    // Lookup takes its value type from the default, so the conversion makes it return an owned
    // string and not a view.
    return Lookup(Caches().strings, key, std::string(defaultValue),
                  [&] { return DevicePreferences::Store().GetString(key); });
}

bool AppPreferences::GetBool(std::string_view key, bool defaultValue) {
    if (IsBlank(key)) return defaultValue;
    // Only a stored 1 reads as true. A stored 0 or 2 gives false even when the default is true.
    return Lookup(Caches().flags, key, defaultValue,
                  [&] { return DevicePreferences::Store().GetInt(key) == 1; });
}

void AppPreferences::SetInt(std::string_view key, int value) {
    if (IsBlank(key)) return;
    DevicePreferences::Store().SetInt(key, value);
    Save();
    Caches().ints.insert_or_assign(std::string(key), value);
}

void AppPreferences::SetFloat(std::string_view key, float value) {
    if (IsBlank(key)) return;
    DevicePreferences::Store().SetFloat(key, value);
    Save();
    Caches().floats.insert_or_assign(std::string(key), value);
}

void AppPreferences::SetBool(std::string_view key, bool value) {
    if (IsBlank(key)) return;
    DevicePreferences::Store().SetInt(key, value ? 1 : 0);
    Save();
    Caches().flags.insert_or_assign(std::string(key), value);
}

void AppPreferences::SetString(std::string_view key, std::string_view value) {
    // A blank value leaves an earlier one in place. Removing it takes DeleteKey.
    if (IsBlank(key) || IsBlank(value)) return;
    DevicePreferences::Store().SetString(key, value);
    Save();
    Caches().strings.insert_or_assign(std::string(key), std::string(value));
}

}  // namespace hm
