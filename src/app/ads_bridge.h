#pragma once

// The ads and the analytics as plain functions, for wiring code that cannot include their
// headers beside a feature's own (the meta features name their event values alike).

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/async/task.h"

namespace hm::ads_bridge {

using Parameters =
    std::vector<std::pair<std::string, std::variant<std::string, std::int64_t, double>>>;

void SendEvent(const std::string& name, const Parameters& parameters);
bool IsAdsInitialized();
bool IsRewardedReady();
// The display result's number: NotLoaded 0, Failed 1, Canceled 2, Success 3.
engine::Task<int> ShowRewarded();
bool IsBannerActive();
void ShowBanner();
void HideBanner();

}  // namespace hm::ads_bridge
