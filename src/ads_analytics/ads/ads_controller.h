#pragma once

// When interstitials are shown. The time-paced one (before and after main levels) needs the
// player past a remote start level and a remote number of seconds since the last time-paced
// show ended; the independent one (a restart, the end of a daily stage) needs only the start
// level and leaves the pacing clock alone. Both complete when the ad has closed, or at once
// when none is shown. The clock lives in memory for the run of the application.

#include <cstdint>

#include "engine/async/task.h"

namespace hm {

class AdsController {
public:
    static engine::Task<> ShowTimeInterstitial();
    static engine::Task<> ShowIndependentInterstitial();

    // UTC ticks of 100 ns since 0001-01-01 at which the last time-paced show ended; 0 for none.
    static std::int64_t LastDateInterTimeInterval();

private:
    static engine::Task<> ShowTimeInterstitialInternal();
};

}  // namespace hm
