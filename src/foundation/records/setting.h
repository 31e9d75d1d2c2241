#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/event.h"

namespace hm {

// An observable value bound to one preference key. Writing a value that the kind accepts
// stores it (for the stored kinds), calls the observers in the order they were added, then
// raises Changed; a value the kind refuses (the same as now) notifies nobody.
template <typename T>
class Setting {
public:
    using Observer = std::function<void(T)>;
    using ObserverId = std::uint64_t;

    explicit Setting(std::string key) : _key(std::move(key)) {}
    virtual ~Setting() = default;
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

    const std::string& Key() const { return _key; }
    T Value() const { return _value; }

    // A failing observer stops the notification, and its failure reaches the writer.
    void SetValue(T value) {
        if (!HandleValue(value)) return;
        _value = value;
        auto observers = _observers;  // An observer may add or remove observers.
        for (const auto& [id, observer] : observers) {
            if (observer) observer(_value);
        }
        Changed.Raise(value);
    }

    // With `init`, the observer is called at once with the current value.
    ObserverId AddObserver(Observer observer, bool init) {
        ObserverId id = ++_lastObserver;
        _observers.emplace_back(id, observer);
        if (init && observer) observer(_value);
        return id;
    }
    void RemoveObserver(ObserverId id) {
        std::erase_if(_observers, [id](const auto& entry) { return entry.first == id; });
    }

    engine::Event<T> Changed;

protected:
    // Whether the new value is accepted; a stored kind writes it to the store too.
    virtual bool HandleValue(T value) = 0;

    T _value{};

private:
    std::string _key;
    std::vector<std::pair<ObserverId, Observer>> _observers;
    ObserverId _lastObserver = 0;
};

// A flag, stored as the integer 1 or 0. A missing key is written with the default at once.
class BoolSetting : public Setting<bool> {
public:
    BoolSetting(std::string key, bool defaultValue);

protected:
    bool HandleValue(bool value) override;
};

// A float; changes below 0.0001 are taken for rounding and ignored.
class FloatSetting : public Setting<float> {
public:
    FloatSetting(std::string key, float defaultValue);

protected:
    bool HandleValue(float value) override;
};

class IntSetting : public Setting<int> {
public:
    IntSetting(std::string key, int defaultValue);

protected:
    bool HandleValue(int value) override;
};

// A flag that lives in memory only and starts from its default at every run; the key is still
// written with the default when missing, as for a stored flag.
class DummyBoolSettings : public BoolSetting {
public:
    DummyBoolSettings(std::string key, bool defaultValue);

protected:
    bool HandleValue(bool value) override;
};

}  // namespace hm
