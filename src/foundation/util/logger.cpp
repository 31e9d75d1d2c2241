/*
 * Gives areas of the program a log that is switched on and off from the debug console.
 * Verbose::Get builds the catalogue once per running application; each logger in it copies its
 * switch's value and then follows changes through a subscription, and Write checks that copy
 * before composing anything. Log, LogWarning and LogError differ only in the level they hand to
 * Write.
 */
#include "foundation/util/logger.h"

#ifdef HARROWMERE_DEVELOPMENT

#include <algorithm>
#include <memory>

#include "engine/runtime/runtime.h"

namespace hm {

Logger::Logger(std::string id, DebugConsole::BoolVar& cVar, engine::Color color)
    : _id(std::move(id)), _cVar(&cVar), _color(color), _enabled(cVar.Value()) {
    // The callback captures this, which holds because a Logger can be neither copied nor moved.
    _follow = cVar.Changed.Subscribe([this](bool on) { _enabled = on; });
}

void Logger::Write(engine::LogLevel level, std::initializer_list<std::string_view> parts) {
    if (!_enabled) return;
    // ID REST with the parts GET and 200 gives "[REST] GET" and then "200" on the next line; with
    // no parts only the prefix is written.
    _stringBuilder = "[" + _id + "] ";
    bool first = true;
    for (std::string_view part : parts) {
        if (!first) _stringBuilder += '\n';
        _stringBuilder += part;
        first = false;
    }
    // The text is passed as an argument and not as the format, so braces inside a part are printed
    // as they stand.
    switch (level) {
        case engine::LogLevel::Warning:
            engine::Log::Warning("{}", _stringBuilder);
            break;
        case engine::LogLevel::Error:
            engine::Log::Error("{}", _stringBuilder);
            break;
        default:
            engine::Log::Info("{}", _stringBuilder);
            break;
    }
}

void Logger::AddDelegate(const void* target, std::function<void(bool)> action) {
    _delegates.emplace_back(target, _cVar->Changed.Subscribe(std::move(action)));
}

// One target may own several entries and all of them go; erasing an entry destroys the
// subscription it holds.
void Logger::RemoveDelegates(const void* target) {
    std::erase_if(_delegates, [target](const auto& entry) { return entry.first == target; });
}

struct Verbose::Catalogue {
    static constexpr engine::Color Yellow{1, 0.92156863f, 0.015686275f, 1};
    static constexpr engine::Color Cyan{0, 1, 1, 1};
    static constexpr engine::Color Green{0, 1, 0, 1};

    static DebugConsole::BoolVar& Switch(const std::string& area) {
        return DebugConsole::Bool("[Verbose] " + area, false);
    }

    Logger preferences{"Preferences", Switch("Preferences"), Yellow};
    Logger rest{"REST", Switch("REST"), Yellow};
    Logger userAgent{"UserAgent", Switch("UserAgent"), Cyan};
    Logger analytics{"Analytics", Switch("Analytics")};
    VibrationLogger vibration{"Vibration", Switch("Vibration")};
    Logger notifications{"Notifications", Switch("Notifications")};
    Logger ads{"Advertisement", Switch("Advertisement")};
    Logger remoteConfig{"RemoteConfig", Switch("RemoteConfig")};
    Logger networkReachability{"NetworkReachabilityLogger", Switch("NetworkReachability"), Green};
    ResourceLoadLogger resourceLoader{"ResourceLoader", Switch("ResourceLoader"), Green};
};

Verbose::Catalogue& Verbose::Get() {
    struct Holder {
        // The catalogue sits on the heap so that its address, and with it the this captured by
        // each logger, stays fixed.
        std::unique_ptr<Catalogue> catalogue = std::make_unique<Catalogue>();
    };
    return *engine::Runtime::Get().State<Holder>().catalogue;
}

// Building the catalogue here asks the console for all the area switches at once, instead of at
// the first logging call.
void Verbose::Init() {
    Get();
    engine::Log::Info("[Verbose] construct success");
}

Logger& Verbose::Preferences() {
    return Get().preferences;
}
Logger& Verbose::REST() {
    return Get().rest;
}
Logger& Verbose::UserAgent() {
    return Get().userAgent;
}
Logger& Verbose::Analytics() {
    return Get().analytics;
}
VibrationLogger& Verbose::Vibration() {
    return Get().vibration;
}
Logger& Verbose::Notifications() {
    return Get().notifications;
}
Logger& Verbose::Ads() {
    return Get().ads;
}
Logger& Verbose::RemoteConfig() {
    return Get().remoteConfig;
}
Logger& Verbose::NetworkReachability() {
    return Get().networkReachability;
}
ResourceLoadLogger& Verbose::ResourceLoader() {
    return Get().resourceLoader;
}

}  // namespace hm

#endif  // HARROWMERE_DEVELOPMENT
