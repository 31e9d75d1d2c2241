#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/base/result.h"

namespace hm::platform {

// Whether what the service needs on the device is there.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableMissing,
    UnavailableOther
};

// How the last fetch went, and why it failed when it did.
enum class LastFetchStatus { NoFetchYet, Success, Failure, Pending };
enum class FetchFailureReason { None, Throttled, Error };

// What the service tells of its last fetch.
struct FetchInfo {
    LastFetchStatus status = LastFetchStatus::NoFetchYet;
    FetchFailureReason reason = FetchFailureReason::None;
    std::chrono::system_clock::time_point throttledEnd{};
    std::chrono::system_clock::time_point fetchTime{};
};

// How a fetch ended, as the awaiting code sees it.
enum class FetchEnd { Completed, Faulted, Canceled };

// One value of the configuration as the service holds it: text that reads as a number or a
// switch when it is written as one.
class RemoteValue {
public:
    RemoteValue() = default;
    explicit RemoteValue(std::optional<std::string> text) : _text(std::move(text)) {}

    const std::optional<std::string>& Text() const { return _text; }
    engine::Result<std::int64_t> AsInt64() const;
    engine::Result<double> AsDouble() const;
    // "true"/"false" and "1"/"0", without regard to case.
    engine::Result<bool> AsBool() const;

private:
    std::optional<std::string> _text;
};

// The client of the remote-configuration service: values fetched from the service become the
// ones read only once they are activated, so a running game never sees half a configuration.
class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;

    // Makes sure the service's default application object exists; answers whether it had to
    // be made.
    virtual bool EnsureDefaultApp() = 0;
    virtual engine::Task<DependencyStatus> CheckAndFixDependencies() = 0;
    // Asks the service for values unless those fetched last are younger than `cacheAge`.
    virtual engine::Task<FetchEnd> Fetch(std::chrono::seconds cacheAge) = 0;
    // Makes the fetched values the active ones; answers whether anything changed.
    virtual engine::Task<bool> Activate() = 0;
    // The keys of the active values.
    virtual std::vector<std::string> Keys() const = 0;
    virtual RemoteValue Value(const std::string& key) const = 0;
    virtual FetchInfo LastFetchInfo() const = 0;
    // The token the service knows this installation by; none when it cannot be had.
    virtual engine::Task<std::optional<std::string>> InstallationToken() = 0;
};

}  // namespace hm::platform
