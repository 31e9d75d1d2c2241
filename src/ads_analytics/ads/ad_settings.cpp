/*
 * Gives the text name of an ad type and finds the settings object in the running application's
 * state.
 */
#include "ads_analytics/ads/ad_settings.h"

#include "engine/runtime/runtime.h"

namespace hm {

const char* AdTypeName(AdType type) {
    switch (type) {
        case AdType::Interstitial:
            return "Interstitial";
        case AdType::Reward:
            return "Reward";
        case AdType::Banner:
            return "Banner";
    }
    // Reached only by a value outside the three named ones.
    return "Interstitial";
}

AdSdkSettings& AdSdkSettings::Instance() {
    return engine::Runtime::Get().State<AdSdkSettings>();
}

}  // namespace hm
