#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/event.h"
#include "engine/async/task.h"
#include "foundation/container/container.h"
#include "platform/ping.h"

namespace hm {

// What the device itself says of its network.
enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

// The well-known sites a probe asks, by interface language; an empty one falls back to the
// default site.
struct ProbeAddresses {
    std::string defaultSite;
    std::string persianSite;
    std::string chineseSite;
};

// Tells whether the internet can be reached: from the container's start to its end it probes
// in a loop, one probe and then a 2 s pause, keeps the latest result and reports changes. The
// consent scene's internet gate reads it. Main thread only.
class NetworkReachabilityService : public IContainerMember {
public:
    static constexpr int WaitTime = 2000;
    // The name server that PingHost asks, whatever it is given, and how long it waits.
    static constexpr const char* PingHostAddress = "8.8.8.8";
    static constexpr std::chrono::milliseconds PingHostTimeout{4000};

    // `isOnlyPing`: probe even when the device reports no network. `timeForAwait` (seconds) is
    // the limit of CheckPingToHost.
    NetworkReachabilityService(bool isOnlyPing, int timeForAwait);

    void Initialization() override;
    // The loop ends at the top of its next cycle; the cycle under way completes.
    void Dispose() override;

    bool IsInternetReachable() const { return _internetAvailable; }
    // True once the first cycle has finished, and from then on.
    bool IsReady() const { return _isReady; }
    int TimeForAwait() const { return _timeForAwait; }
    const std::string& HostVariant() const { return _hostVariant; }
    int DelayTime() const { return _delayTime; }

    // One HTTP probe: any answer counts as reachable; no address given, the site for the
    // interface language is asked.
    engine::Task<bool> CheckForInternetConnection(int timeoutMs, std::optional<std::string> url);
    void UpdateReachability(bool currentInternetAvailable);
    // Ping probes; the loop does not use them. The first waits at most `timeForAwait` seconds,
    // answers whether the host replied, and takes the round trip off the pause after the cycle.
    engine::Task<bool> CheckPingToHost(std::string hostVariant);
    // Asks PingHostAddress in place of its argument and answers true once the echo has come
    // back or timed out, false when it could not be sent.
    engine::Task<bool> PingHost(std::string nameOrAddress);

    // Raised with the new result when it changes, and with the address after every probe.
    static engine::Event<bool>& OnNetworkChangeState();
    static engine::Event<std::string>& OnNetworkChangeHost();

    // Settings and device facts, set by the application before the service starts.
    static void UseProbeAddresses(ProbeAddresses addresses);
    static void UseCultureName(std::function<std::string()> cultureName);
    static void UseDeviceReachability(std::function<NetworkReachability()> reachability);
    static void UsePing(std::shared_ptr<IPing> ping);
    // The address a probe of this culture asks.
    static std::string ProbeAddressFor(const std::string& cultureName);

private:
    engine::Task<> Loop();
    // Sends one echo; none when it could not be sent.
    static engine::Task<std::optional<PingReply>> Echo(std::string address,
                                                       std::chrono::milliseconds timeout);

    bool _internetAvailable = false;
    bool _stopChecking = false;
    std::string _hostVariant;
    bool _isOnlyPing;
    int _timeForAwait;
    int _delayTime = WaitTime;
    bool _isReady = false;
    engine::TaskHandle _loop;
    engine::TaskScope _tasks;  // Last: the loop ends before the fields it uses.
};

}  // namespace hm
