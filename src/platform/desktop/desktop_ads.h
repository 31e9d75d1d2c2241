#pragma once

// The ad services of the desktop: every ad is a card marked "Test ad". Loads and answers come a
// moment later, as from a real service; an interstitial closes itself after 2 s, a rewarded ad
// pays after 5 s and closes (the player may close it earlier, unpaid), and the banner is shown
// at the bottom. There are no bids on the desktop: every bid request fails.

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/async/scheduler.h"
#include "platform/ads.h"

namespace hm {

// What the player sees of a test ad. The drawn card lives in the UI layer; until it is
// wired in, nobody closes a card by hand and the ads close on their own time.
class ITestAdCard {
public:
    virtual ~ITestAdCard() = default;
    // Shows the card and ends when the player closes it. When the ad ends first the task is
    // stopped, so the card must come down with it (in a destructor or scope guard).
    virtual engine::Task<> Present(AdKind kind) = 0;
    virtual void SetBannerVisible(bool visible) = 0;
};

class UnattendedTestAdCard : public ITestAdCard {
public:
    engine::Task<> Present(AdKind kind) override;
    void SetBannerVisible(bool visible) override { _bannerVisible = visible; }
    bool BannerVisible() const { return _bannerVisible; }

private:
    bool _bannerVisible = false;
};

class DesktopAdService : public IAdMediation, public IHeaderBidding {
public:
    static constexpr double AnswerSeconds = 0.25;  // how long a load or a start-up takes
    static constexpr double InterstitialSeconds = 2;
    static constexpr double RewardedSeconds = 5;

    // The card is the caller's and must outlive the service; none means an unattended one.
    explicit DesktopAdService(ITestAdCard* card = nullptr);

    CallbackList<MediationEvent>& Events() override { return _events; }
    void SetSdkKey(const std::string&) override {}
    void SetUserId(const std::string&) override {}
    void SetHasUserConsent(bool consent) override { _consent = consent; }
    void SetDoNotSell(bool) override {}
    void SetIsAgeRestrictedUser(bool) override {}
    void Initialize() override;
    void SetCreativeDebuggerEnabled(bool) override {}
    // The test ads have no screen of their own: their state goes to the log.
    void ShowMediationDebugger() override;
    void SetVerboseLogging(bool) override {}
    bool IsInitialized() const override { return _initialized; }
    std::string SdkVersion() const override { return "1.0"; }
    std::string PlatformName() const override { return "Test ads"; }

    bool IsReady(AdKind kind, const std::string& adUnitId) const override;
    void Load(AdKind kind, const std::string& adUnitId) override;
    void SetLocalExtraParameter(AdKind, const std::string&, const std::string&,
                                const std::string&) override {}
    void Show(AdKind kind, const std::string& adUnitId, const std::string& placement) override;

    void CreateBanner(const std::string& adUnitId) override;
    void SetBannerPlacement(const std::string&, const std::string&) override {}
    void SetBannerExtraParameter(const std::string&, const std::string&,
                                 const std::string&) override {}
    void SetBannerBackgroundColor(const std::string&, engine::Color) override {}
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;

    void Initialize(const std::string&) override {}
    void SetTestMode(bool) override {}
    void SetLogging(bool) override {}
    void UseMediationNetwork() override {}
    std::shared_ptr<IBidRequest> InterstitialRequest(const std::string& slotId) override;
    std::shared_ptr<IBidRequest> VideoRequest(int, int, const std::string& slotId) override;
    std::shared_ptr<IBidRequest> BannerRequest(int, int, const std::string& slotId) override;

    // Shows one test ad and reports it as a service does; answers whether it paid a reward.
    engine::Task<bool> PlayTestAd(AdKind kind, std::string adUnitId, std::string placement);

    bool HasConsent() const { return _consent; }
    // While set, no ad fills: loads fail and a loaded ad fails to show, as when the networks
    // have nothing to give or the connection drops mid-show. For trying the game's answers.
    void SetNoFill(bool noFill) { _noFill = noFill; }

private:
    engine::Task<> AnswerLater(MediationEvent event, bool markLoaded);
    void Raise(MediationEventType type, AdKind kind, const std::string& adUnitId,
               const std::string& placement = {});

    ITestAdCard* _card;
    std::unique_ptr<UnattendedTestAdCard> _unattended;
    CallbackList<MediationEvent> _events;
    std::set<std::pair<AdKind, std::string>> _loaded;
    std::set<std::string> _banners;
    bool _initialized = false;
    bool _consent = false;
    bool _noFill = false;
    engine::TaskScope _tasks;  // last: its tasks go before what they use
};

}  // namespace hm
