#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/async/event.h"
#include "engine/async/task.h"
#include "foundation/container/container.h"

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

    // `isOnlyPing`: probe even when the device reports no network. `timeForAwait` (seconds) is
    // the limit of a ping probe, which this build does not make.
    NetworkReachabilityService(bool isOnlyPing, int timeForAwait);

    void Initialization() override;
    // The loop ends at the top of its next cycle; the cycle under way completes.
    void Dispose() override;

    bool IsInternetReachable() const { return _internetAvailable; }
    // True once the first cycle has finished, and from then on.
    bool IsReady() const { return _isReady; }
    int TimeForAwait() const { return _timeForAwait; }

    // One HTTP probe: any answer counts as reachable; no address given, the site for the
    // interface language is asked.
    engine::Task<bool> CheckForInternetConnection(int timeoutMs, std::optional<std::string> url);
    void UpdateReachability(bool currentInternetAvailable);

    // Raised with the new result when it changes, and with the address after every probe.
    static engine::Event<bool>& OnNetworkChangeState();
    static engine::Event<std::string>& OnNetworkChangeHost();

    // Settings and device facts, set by the application before the service starts.
    static void UseProbeAddresses(ProbeAddresses addresses);
    static void UseCultureName(std::function<std::string()> cultureName);
    static void UseDeviceReachability(std::function<NetworkReachability()> reachability);
    // The address a probe of this culture asks.
    static std::string ProbeAddressFor(const std::string& cultureName);

private:
    engine::Task<> Loop();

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
