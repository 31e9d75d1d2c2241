#include "services/reachability/network_reachability_service.h"

#include <chrono>
#include <exception>

#include "engine/async/completion.h"
#include "engine/async/scheduler.h"
#include "engine/async/task_utils.h"
#include "engine/async/when.h"
#include "engine/net/http_fetch.h"
#include "engine/runtime/runtime.h"
#include "foundation/util/logger.h"
#include "platform/platform_services.h"

namespace hm {
namespace {

struct ReachabilityState {
    engine::Event<bool> changeState;
    engine::Event<std::string> changeHost;
    ProbeAddresses addresses;
    std::function<std::string()> cultureName;
    std::function<NetworkReachability()> deviceReachability;
    std::shared_ptr<IPing> ping;
};

ReachabilityState& State() {
    return engine::Runtime::Get().State<ReachabilityState>();
}

NetworkReachability DeviceReachability() {
    auto& reachability = State().deviceReachability;
    // A desktop cannot tell; it is taken to be on a local network.
    return reachability ? reachability() : NetworkReachability::ReachableViaLocalAreaNetwork;
}

engine::Task<> Answered(engine::Completion<PingReply> answer) {
    co_await answer;
}

}  // namespace

NetworkReachabilityService::NetworkReachabilityService(bool isOnlyPing, int timeForAwait)
    : _isOnlyPing(isOnlyPing), _timeForAwait(timeForAwait) {}

engine::Event<bool>& NetworkReachabilityService::OnNetworkChangeState() {
    return State().changeState;
}

engine::Event<std::string>& NetworkReachabilityService::OnNetworkChangeHost() {
    return State().changeHost;
}

void NetworkReachabilityService::UseProbeAddresses(ProbeAddresses addresses) {
    State().addresses = std::move(addresses);
}

void NetworkReachabilityService::UseCultureName(std::function<std::string()> cultureName) {
    State().cultureName = std::move(cultureName);
}

void NetworkReachabilityService::UseDeviceReachability(
    std::function<NetworkReachability()> reachability) {
    State().deviceReachability = std::move(reachability);
}

void NetworkReachabilityService::UsePing(std::shared_ptr<IPing> ping) {
    State().ping = std::move(ping);
}

std::string NetworkReachabilityService::ProbeAddressFor(const std::string& cultureName) {
    const ProbeAddresses& addresses = State().addresses;
    if (cultureName.starts_with("fa") && !addresses.persianSite.empty()) {
        return addresses.persianSite;
    }
    if (cultureName.starts_with("zh") && !addresses.chineseSite.empty()) {
        return addresses.chineseSite;
    }
    return addresses.defaultSite;
}

void NetworkReachabilityService::Initialization() {
    _stopChecking = false;
    if (!_loop.IsRunning()) _loop = _tasks.Start(Loop(), "reachability");
}

void NetworkReachabilityService::Dispose() {
    _stopChecking = true;
}

engine::Task<> NetworkReachabilityService::Loop() {
    while (!_stopChecking) {
        _delayTime = WaitTime;
        if (_isOnlyPing || DeviceReachability() != NetworkReachability::NotReachable) {
            bool reachable = co_await CheckForInternetConnection(10000, std::nullopt);
            HM_VERBOSE(NetworkReachability, "probe", reachable ? "reachable" : "unreachable");
            OnNetworkChangeHost().Raise(_hostVariant);
            UpdateReachability(reachable);
        } else {
            UpdateReachability(false);
        }
        _isReady = true;
        if (_delayTime > 0) co_await engine::Delay(std::chrono::milliseconds(_delayTime));
    }
}

engine::Task<bool> NetworkReachabilityService::CheckForInternetConnection(
    int timeoutMs, std::optional<std::string> url) {
    if (!url) {
        auto& cultureName = State().cultureName;
        url = ProbeAddressFor(cultureName ? cultureName() : std::string());
    }
    _hostVariant = *url;
    if (url->empty()) co_return false;
    engine::HttpRequest request{.url = *url,
                                .totalTimeout = std::chrono::milliseconds(timeoutMs),
                                .maxBodyBytes = 1 << 20,
                                .caFile = platform::Current().settings.caFile,
                                .reuseConnection = false};
    try {
        engine::HttpResponse response = co_await engine::Fetch(std::move(request));
        // Any answer at all, an error status included, means the way out is open.
        co_return response.failure == engine::HttpFailure::None ||
            response.failure == engine::HttpFailure::TooLarge;
    } catch (const engine::Canceled&) {
        throw;
    } catch (const std::exception&) {
        co_return false;
    }
}

engine::Task<std::optional<PingReply>> NetworkReachabilityService::Echo(
    std::string address, std::chrono::milliseconds timeout) {
    std::shared_ptr<IPing> ping = State().ping;
    if (!ping) co_return std::nullopt;
    engine::Completion<PingReply> answer;
    engine::Scheduler* scheduler = engine::Scheduler::Current();
    // The reply comes on the pinger's thread, possibly after the waiter has given up.
    engine::Status sent = ping->Send(address, timeout, [scheduler, answer](PingReply reply) {
        scheduler->Post([answer, reply]() mutable { answer.TrySetResult(reply); });
    });
    if (!sent) co_return std::nullopt;
    if (!answer.IsDone()) co_await engine::WhenAny(Answered(answer), engine::WaitFor(timeout));
    if (!answer.IsDone()) co_return PingReply{};
    co_return answer.Result();
}

engine::Task<bool> NetworkReachabilityService::CheckPingToHost(std::string hostVariant) {
    _hostVariant = hostVariant;
    std::optional<PingReply> reply =
        co_await Echo(std::move(hostVariant), std::chrono::seconds(_timeForAwait));
    if (!reply || reply->status != PingStatus::Replied) co_return false;
    _delayTime -= static_cast<int>(reply->roundTrip.count());
    co_return reply->roundTrip.count() >= 0;
}

engine::Task<bool> NetworkReachabilityService::PingHost(std::string /*nameOrAddress*/) {
    _hostVariant = PingHostAddress;
    std::optional<PingReply> reply = co_await Echo(PingHostAddress, PingHostTimeout);
    co_return reply.has_value();
}

void NetworkReachabilityService::UpdateReachability(bool currentInternetAvailable) {
    if (currentInternetAvailable != _internetAvailable) {
        OnNetworkChangeState().Raise(currentInternetAvailable);
    }
    _internetAvailable = currentInternetAvailable;
}

}  // namespace hm
