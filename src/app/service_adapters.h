#pragma once

// The narrow views that services of one feature take of another's records, served here, where
// both are known: the ads and the content read the progress record, the ads' pacing reads the
// remote tuning, and the cloud save carries the daily stores' progress.

#include <memory>

#include "ads_analytics/ads/ad_dependencies.h"
#include "content/levels/player_progress.h"
#include "services/cloud_save/daily_progress.h"

namespace hm {

std::shared_ptr<IAdProgress> AdProgressOverRecords();
std::shared_ptr<IAdPacingConfig> AdPacingOverRemoteConfig();
// For content's SetPlayerProgressSource: the progress repository, loaded on first ask.
PlayerProgressSource PlayerProgressOverRecords();
std::shared_ptr<IDailyProgressModel> DailyProgressOverStores();

}  // namespace hm
