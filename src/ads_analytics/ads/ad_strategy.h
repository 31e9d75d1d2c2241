#pragma once

// Keeps a dispatcher loaded for the whole run: a loop of load attempts, 300 ms of game time
// apart, from OnStart until OnComplete. A load attempt in progress runs to its end.

#include <memory>

#include "ads_analytics/ads/ad_dispatcher.h"
#include "engine/async/cancellation.h"

namespace hm {

class AdStrategy {
public:
    virtual ~AdStrategy() = default;
    virtual void OnStart() = 0;
    virtual void OnComplete() = 0;
};

class BaseAdStrategy : public AdStrategy {
public:
    static constexpr double PauseSeconds = 0.3;

    explicit BaseAdStrategy(std::shared_ptr<IAdDispatcher> adDispatcher)
        : AdDispatcher(std::move(adDispatcher)) {}
    void OnStart() override { RunObservation(); }
    void OnComplete() override { StopObservation(); }
    void StopObservation();

    const std::shared_ptr<IAdDispatcher> AdDispatcher;

private:
    void RunObservation();
    static engine::Task<> Observation(std::shared_ptr<IAdDispatcher> dispatcher,
                                      engine::CancellationToken token);

    std::optional<engine::CancellationSource> _cancellation;
};

class InterstitialAdStrategy : public BaseAdStrategy {
public:
    using BaseAdStrategy::BaseAdStrategy;
};

class RewardedAdStrategy : public BaseAdStrategy {
public:
    using BaseAdStrategy::BaseAdStrategy;
};

}  // namespace hm
