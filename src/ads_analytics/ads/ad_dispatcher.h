#pragma once

// A full-screen ad dispatcher owns one ad unit of the mediation service: it loads an ad and
// shows it on request, answering how the showing ended. Each load attempt uses a fresh loader
// (a bid first on phones, then the mediation load, capped at 10 s); each show a fresh
// presenter that listens to that unit's callbacks. The do-nothing dispatcher stands in for a
// disabled ad type and for the time before the ads have started.

#include <atomic>
#include <memory>
#include <string>

#include "ads_analytics/ads/ad_dependencies.h"
#include "engine/async/completion.h"
#include "engine/async/scheduler.h"

namespace hm {

enum class AdDisplayResult { NotLoaded = 0, Failed = 1, Canceled = 2, Success = 3 };
const char* AdDisplayResultName(AdDisplayResult result);

class IAdDispatcher {
public:
    virtual ~IAdDispatcher() = default;
    virtual bool IsReady() const = 0;
    // A call of ShowAsync is in progress.
    virtual bool IsAttemptToShow() const = 0;
    virtual engine::Task<AdDisplayResult> ShowAsync() = 0;
    // Answers whether an ad is loaded when the attempt ends.
    virtual engine::Task<bool> LoadAsync() = 0;
};

class DummyDispatcher : public IAdDispatcher {
public:
    bool IsReady() const override { return true; }
    bool IsAttemptToShow() const override { return false; }
    engine::Task<AdDisplayResult> ShowAsync() override { co_return AdDisplayResult::Success; }
    engine::Task<bool> LoadAsync() override { co_return true; }
};

// What loaders and presenters share: the services and the way back to the main thread.
struct AdContext {
    IAdMediation* mediation = nullptr;
    IHeaderBidding* bidding = nullptr;
    RuntimePlatform platform = RuntimePlatform::Other;
    engine::Scheduler* scheduler = nullptr;
};

class ILoader {
public:
    virtual ~ILoader() = default;
    virtual engine::Task<bool> Execute() = 0;
    // Ends every subscription to the mediation service's callbacks.
    virtual void Dispose() = 0;
};

class IPresenter {
public:
    virtual ~IPresenter() = default;
    virtual engine::Task<AdDisplayResult> Execute() = 0;
    virtual void Dispose() = 0;
};

class AdDispatcher : public IAdDispatcher {
public:
    AdDispatcher(std::string id, std::shared_ptr<AdContext> context)
        : ID(std::move(id)), _context(std::move(context)) {}

    bool IsReady() const override { return IsLoaded(); }
    bool IsAttemptToShow() const override { return _attempts.load() > 0; }
    engine::Task<AdDisplayResult> ShowAsync() override;
    engine::Task<bool> LoadAsync() override;

    const std::string ID;

protected:
    virtual std::unique_ptr<ILoader> GetLoader() = 0;
    virtual std::unique_ptr<IPresenter> GetPresenter() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void TryToLoad() = 0;
    virtual void NotLoaded() = 0;

    std::shared_ptr<AdContext> _context;

private:
    // Shows that overlap each hold the flag: one refused while another runs must not clear it.
    std::atomic<int> _attempts = 0;
    bool _isShowing = false;
};

class InterstitialDispatcher : public AdDispatcher {
public:
    using AdDispatcher::AdDispatcher;

protected:
    std::unique_ptr<ILoader> GetLoader() override;
    std::unique_ptr<IPresenter> GetPresenter() override;
    bool IsLoaded() const override;
    void TryToLoad() override;
    void NotLoaded() override {}
};

class RewardedDispatcher : public AdDispatcher {
public:
    using AdDispatcher::AdDispatcher;

protected:
    std::unique_ptr<ILoader> GetLoader() override;
    std::unique_ptr<IPresenter> GetPresenter() override;
    bool IsLoaded() const override;
    void TryToLoad() override;
    void NotLoaded() override;
};

}  // namespace hm
