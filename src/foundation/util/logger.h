#pragma once

// Development builds only: the release build logs through the engine's log directly.
#ifdef HARROWMERE_DEVELOPMENT

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/event.h"
#include "engine/base/math.h"
#include "engine/log/log.h"
#include "foundation/util/debug_console.h"

namespace hm {

// One area's switchable log: silent until its console switch is on, then each entry is
// "[ID] " followed by each part on a line of its own.
class Logger {
public:
    Logger(std::string id, DebugConsole::BoolVar& cVar,
           engine::Color color = engine::Color{0.5f, 0.5f, 0.5f, 1});
    virtual ~Logger() = default;
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    const std::string& ID() const { return _id; }
    bool Enabled() const { return _enabled; }
    bool Value() const { return _enabled; }
    engine::Color Color() const { return _color; }

    void Log(std::initializer_list<std::string_view> parts) {
        Write(engine::LogLevel::Info, parts);
    }
    void LogWarning(std::initializer_list<std::string_view> parts) {
        Write(engine::LogLevel::Warning, parts);
    }
    void LogError(std::initializer_list<std::string_view> parts) {
        Write(engine::LogLevel::Error, parts);
    }

    // Actions that follow the switch, grouped by who added them.
    void AddDelegate(const void* target, std::function<void(bool)> action);
    void RemoveDelegates(const void* target);

private:
    void Write(engine::LogLevel level, std::initializer_list<std::string_view> parts);

    std::string _id;
    DebugConsole::BoolVar* _cVar;
    engine::Color _color;
    bool _enabled = false;
    std::string _stringBuilder;
    engine::Subscription _follow;
    std::vector<std::pair<const void*, engine::Subscription>> _delegates;
};

// Area loggers whose calls have a shape of their own; these calls write nothing, whatever the
// area's switch says.
class VibrationLogger : public Logger {
public:
    using Logger::Logger;
    void Log(int /*hapticType*/, std::string_view /*control*/) {}
};

class ResourceLoadLogger : public Logger {
public:
    using Logger::Logger;
    void LogSuccess(std::string_view /*name*/) {}
    void LogFailed(std::string_view /*name*/, std::string_view /*result*/,
                   std::string_view /*stage*/) {}
};

// The catalogue of area loggers, each behind its console switch "[Verbose] " + area, all off
// at first. Built on first use, per running application.
class Verbose {
public:
    static void Init();

    static Logger& Preferences();
    static Logger& REST();
    static Logger& UserAgent();
    static Logger& Analytics();
    static VibrationLogger& Vibration();
    static Logger& Notifications();
    static Logger& Ads();
    static Logger& RemoteConfig();
    static Logger& NetworkReachability();
    static ResourceLoadLogger& ResourceLoader();

    struct Catalogue;

private:
    static Catalogue& Get();
};

}  // namespace hm

#endif  // HARROWMERE_DEVELOPMENT

// One entry of an area's log, in a development build while its switch is on; nothing at all in
// a release build, where the arguments are not even evaluated.
#ifdef HARROWMERE_DEVELOPMENT
#define HM_VERBOSE(area, ...) ::hm::Verbose::area().Log({__VA_ARGS__})
#else
#define HM_VERBOSE(area, ...) ((void)0)
#endif
