#pragma once

// The outside ad services: the mediation service that loads and shows ads by ad unit, and the
// header-bidding service that is asked for a bid before each load. Both may call back on any
// thread; listeners hop to the main thread themselves.

#include <functional>
#include <memory>
#include <string>

#include "engine/base/math.h"
#include "platform/callback_list.h"

namespace hm {

enum class AdKind { Interstitial, Rewarded, Banner };

// What the mediation service tells about one ad.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string networkName;
    std::string networkPlacement;
    std::string creativeIdentifier;
    std::string placement;
    double revenue = 0;
    std::string revenuePrecision;
    std::string dspName;
};

struct AdErrorInfo {
    int code = 0;
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

enum class MediationEventType {
    SdkInitialized,
    Loaded,
    LoadFailed,
    Displayed,
    Hidden,
    DisplayFailed,
    RewardReceived,
    RevenuePaid,
    Clicked,
    Collapsed,  // banners only: an expanded banner went back to its place
    Expanded,   // banners only: a banner grew over the screen
};

// One callback of the mediation service. `adUnitId` is empty for SdkInitialized.
struct MediationEvent {
    MediationEventType type = MediationEventType::SdkInitialized;
    AdKind kind = AdKind::Interstitial;
    std::string adUnitId;
    AdInfo info;
    AdErrorInfo error;
    AdReward reward;
};

class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    // Every callback of every ad unit, on whatever thread the service chooses.
    virtual CallbackList<MediationEvent>& Events() = 0;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetIsAgeRestrictedUser(bool restricted) = 0;
    // Raises SdkInitialized once ready.
    virtual void Initialize() = 0;
    virtual void SetCreativeDebuggerEnabled(bool on) = 0;
    // The service's own debugging screen, for development builds.
    virtual void ShowMediationDebugger() = 0;
    virtual void SetVerboseLogging(bool on) = 0;
    virtual bool IsInitialized() const = 0;
    virtual std::string SdkVersion() const = 0;
    // The mediation platform's own name, as revenue reports name it.
    virtual std::string PlatformName() const = 0;

    // Full-screen ads (interstitial or rewarded) of one ad unit.
    virtual bool IsReady(AdKind kind, const std::string& adUnitId) const = 0;
    virtual void Load(AdKind kind, const std::string& adUnitId) = 0;
    // For the next load of that unit (a banner's too); bid answers travel this way, unchanged.
    virtual void SetLocalExtraParameter(AdKind kind, const std::string& adUnitId,
                                        const std::string& key, const std::string& value) = 0;
    virtual void Show(AdKind kind, const std::string& adUnitId, const std::string& placement) = 0;

    // The banner of one ad unit, at the bottom centre of the screen.
    virtual void CreateBanner(const std::string& adUnitId) = 0;
    virtual void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) = 0;
    virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                         const std::string& value) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
};

// A bid's answer or its error, as opaque as the service makes them: the game hands them to the
// mediation service unchanged.
struct BidResponse {
    std::string nativeResponse;
};
struct BidError {
    std::string nativeError;
};

class IBidRequest {
public:
    virtual ~IBidRequest() = default;
    // Either handler may run on any thread, once.
    virtual void SetHandlers(std::function<void(BidResponse)> onSuccess,
                             std::function<void(BidError)> onFailure) = 0;
    virtual void Send() = 0;
    virtual void ReleaseFetchManager() = 0;
};

class IHeaderBidding {
public:
    virtual ~IHeaderBidding() = default;
    virtual void Initialize(const std::string& appId) = 0;
    virtual void SetTestMode(bool on) = 0;
    virtual void SetLogging(bool on) = 0;
    // Declares the mediation service as the network that serves the bids.
    virtual void UseMediationNetwork() = 0;
    virtual std::shared_ptr<IBidRequest> InterstitialRequest(const std::string& slotId) = 0;
    virtual std::shared_ptr<IBidRequest> VideoRequest(int width, int height,
                                                      const std::string& slotId) = 0;
    virtual std::shared_ptr<IBidRequest> BannerRequest(int width, int height,
                                                       const std::string& slotId) = 0;
};

}  // namespace hm
