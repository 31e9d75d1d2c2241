#pragma once

// The ad identifiers of the game and the three stored switches that decide, per ad type,
// whether a real dispatcher or a do-nothing one serves it.

#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/io/preferences.h"

namespace hm {

enum class AdType { Interstitial = 0, Reward = 1, Banner = 2 };
const char* AdTypeName(AdType type);

// Over integer keys of the preference store: 1 is on, and a missing key counts as 1; any other
// value is off.
class AdsData {
public:
    explicit AdsData(std::shared_ptr<engine::Preferences> preferences)
        : _preferences(std::move(preferences)) {}

    bool IsBannerEnabled() const { return Read("IsBannerEnabled"); }
    bool IsInterEnabled() const { return Read("IsInterEnabled"); }
    bool IsRewardEnabled() const { return Read("IsRewardEnabled"); }
    void SetIsBannerEnabled(bool on) { Write("IsBannerEnabled", on); }
    void SetIsInterEnabled(bool on) { Write("IsInterEnabled", on); }
    void SetIsRewardEnabled(bool on) { Write("IsRewardEnabled", on); }

private:
    bool Read(const char* key) const { return !_preferences || _preferences->GetInt(key, 1) == 1; }
    void Write(const char* key, bool on) {
        if (_preferences) _preferences->SetInt(key, on ? 1 : 0);
    }

    std::shared_ptr<engine::Preferences> _preferences;
};

struct AdSdkPlatformSettings {
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string BannerAdUnitId;
    std::string AdNetworkAppId;
    std::string BiddingAppId;
    std::string BiddingBannerSlotId;
    std::string BiddingRewardedVideoSlotId;
    std::string BiddingInterstitialSlotId;
    std::string BiddingInterstitialVideoSlotId;
};

// The settings asset of the running application.
struct AdSdkSettings {
    std::string MediationSdkKey;
    AdSdkPlatformSettings IosSettings;
    AdSdkPlatformSettings AndroidSettings;
    engine::Color BannerFillColor{1, 1, 1, 0};

    static AdSdkSettings& Instance();
    static const std::string& SdkKey() { return Instance().MediationSdkKey; }
    static engine::Color BannerColor() { return Instance().BannerFillColor; }
    static const AdSdkPlatformSettings& PlatformSettings() { return Instance().AndroidSettings; }
};

}  // namespace hm
