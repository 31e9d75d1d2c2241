/*
 * Stands in for the two outside ad services by writing each request into public containers and
 * flags that a test reads afterwards. Nothing here answers by itself: a load does not make a unit
 * ready, and sending a bid does not call a handler. A test therefore sets readiness with SetReady,
 * raises mediation events with Raise, and calls the handlers stored in a FakeBidRequest that it
 * finds in FakeBidding's list. Ready units, loads and local extras are written under a lock
 * because the code under test may touch them from another thread; shows and banner calls are
 * recorded without it.
 */
#pragma once

// A scriptable mediation service and header-bidding service: they record what the game asks
// of them, and the test raises their callbacks, on the main thread or from a thread of its own.

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads.h"

namespace hm::testing {

// Setters with an empty body accept a setting that is not recorded, so a test cannot assert on it
// through this class.
class FakeMediation : public IAdMediation {
public:
    CallbackList<MediationEvent>& Events() override { return events; }
    void SetSdkKey(const std::string& key) override { sdkKey = key; }
    void SetUserId(const std::string& id) override { userId = id; }
    void SetHasUserConsent(bool consent) override { hasConsent = consent; }
    void SetDoNotSell(bool) override {}
    void SetIsAgeRestrictedUser(bool) override {}
    void Initialize() override { ++initializeCalls; }
    void SetCreativeDebuggerEnabled(bool) override {}
    void ShowMediationDebugger() override { ++debuggerShown; }
    void SetVerboseLogging(bool) override {}
    // True from the first Initialize call on, although no event has been raised yet. Code that
    // waits for the event still needs the test to raise it.
    bool IsInitialized() const override { return initializeCalls > 0; }
    std::string SdkVersion() const override { return "1.0"; }
    std::string PlatformName() const override { return "Fake mediation"; }

    // Readiness is kept by unit alone and the kind is ignored, so two kinds sharing one unit id
    // are ready together.
    bool IsReady(AdKind, const std::string& unit) const override {
        std::lock_guard lock(_lock);
        return ready.contains(unit);
    }
    // Each call adds an entry, repeated loads of one unit included, which lets a test count
    // retries. The placement stays empty because a load has none.
    void Load(AdKind kind, const std::string& unit) override {
        std::lock_guard lock(_lock);
        loads.push_back({kind, unit, ""});
    }
    void SetLocalExtraParameter(AdKind, const std::string& unit, const std::string& key,
                                const std::string& value) override {
        std::lock_guard lock(_lock);
        // Joined into one string for easy comparison: unit "u", key "k" and value "v" give
        // "u:k=v".
        localExtras.push_back(unit + ":" + key + "=" + value);
    }
    void Show(AdKind kind, const std::string& unit, const std::string& placement) override {
        if (throwOnShow) {
            // Cleared before the throw, so one setting fails exactly one show. The failed show is
            // not recorded, and the next call succeeds.
            throwOnShow = false;
            throw std::runtime_error("the ad view could not be made");
        }
        shows.push_back({kind, unit, placement});
    }
    // Banner calls share one list of strings, so a test can check their order, for example that
    // "create u" comes before "show u".
    void CreateBanner(const std::string& unit) override { bannerCalls.push_back("create " + unit); }
    void SetBannerPlacement(const std::string& unit, const std::string& placement) override {
        bannerCalls.push_back("placement " + unit + " " + placement);
    }
    void SetBannerExtraParameter(const std::string& unit, const std::string& key,
                                 const std::string& value) override {
        bannerCalls.push_back("extra " + unit + " " + key + "=" + value);
    }
    void SetBannerBackgroundColor(const std::string&, engine::Color color) override {
        bannerColor = color;
    }
    void ShowBanner(const std::string& unit) override { bannerCalls.push_back("show " + unit); }
    void HideBanner(const std::string& unit) override { bannerCalls.push_back("hide " + unit); }

    // ---- for the test ----
    void SetReady(const std::string& unit, bool on) {
        std::lock_guard lock(_lock);
        if (on)
            ready.insert(unit);
        else
            ready.erase(unit);
    }
    void Raise(MediationEvent event) { events.Raise(event); }
    void Raise(MediationEventType type, AdKind kind, const std::string& unit) {
        Raise(MediationEvent{.type = type, .kind = kind, .adUnitId = unit});
    }
    // From another thread, as real services do; returns once it has been raised.
    void RaiseFromAnotherThread(MediationEvent event) {
        // The join makes the handlers finish before this returns, so the test can assert straight
        // away. A handler that waits for the calling thread to do something would deadlock here.
        std::thread([this, event] { events.Raise(event); }).join();
    }
    // Takes the lock, unlike a direct read of the list, so it can be polled while another thread
    // is still loading.
    std::size_t LoadCount() const {
        std::lock_guard lock(_lock);
        return loads.size();
    }

    struct Call {
        AdKind kind;
        std::string unit;
        std::string placement;
    };
    CallbackList<MediationEvent> events;
    std::string sdkKey, userId;
    bool hasConsent = false;
    int debuggerShown = 0;
    int initializeCalls = 0;
    std::set<std::string> ready;
    std::vector<Call> loads;
    std::vector<Call> shows;
    std::vector<std::string> localExtras;
    std::vector<std::string> bannerCalls;
    engine::Color bannerColor;
    bool throwOnShow = false;

private:
    // Mutable because the const readers, IsReady and LoadCount, have to lock it too.
    mutable std::mutex _lock;
};

class FakeBidRequest : public IBidRequest {
public:
    explicit FakeBidRequest(std::string what) : what(std::move(what)) {}
    void SetHandlers(std::function<void(BidResponse)> success,
                     std::function<void(BidError)> failure) override {
        // Kept for the test to call later with the response or error it wants. Both are empty
        // until this has run, and calling an empty std::function throws.
        onSuccess = std::move(success);
        onFailure = std::move(failure);
    }
    // Only marks the request as sent; the outcome comes when the test calls one of the stored
    // handlers.
    void Send() override { sent = true; }
    void ReleaseFetchManager() override { released = true; }

    std::string what;
    std::function<void(BidResponse)> onSuccess;
    std::function<void(BidError)> onFailure;
    bool sent = false;
    bool released = false;
};

class FakeBidding : public IHeaderBidding {
public:
    void Initialize(const std::string& id) override { appId = id; }
    void SetTestMode(bool) override {}
    void SetLogging(bool) override {}
    void UseMediationNetwork() override { usesMediation = true; }
    std::shared_ptr<IBidRequest> InterstitialRequest(const std::string& slot) override {
        return Add("interstitial " + slot);
    }
    std::shared_ptr<IBidRequest> VideoRequest(int width, int height,
                                              const std::string& slot) override {
        return Add("video " + std::to_string(width) + "x" + std::to_string(height) + " " + slot);
    }
    std::shared_ptr<IBidRequest> BannerRequest(int width, int height,
                                               const std::string& slot) override {
        return Add("banner " + std::to_string(width) + "x" + std::to_string(height) + " " + slot);
    }

    std::string appId;
    bool usesMediation = false;
    // In order of creation, and shared with the caller, so a request stays readable here after the
    // game has dropped its own pointer.
    std::vector<std::shared_ptr<FakeBidRequest>> requests;

private:
    // The list and the caller get the same object, so handlers set by the game are visible to the
    // test. The text tells requests apart: a 320 by 50 banner for slot "s" becomes "banner 320x50
    // s".
    std::shared_ptr<IBidRequest> Add(std::string what) {
        requests.push_back(std::make_shared<FakeBidRequest>(std::move(what)));
        return requests.back();
    }
};

}  // namespace hm::testing
