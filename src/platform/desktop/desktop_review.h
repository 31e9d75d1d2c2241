#pragma once

// The desktop's stand-in for the store's review service: a request is granted a frame later, and
// starting the flow shows the prompt that a store would, as a system dialog with five stars.
// Either answer of the player only closes it: there is no store to rate in.

#include "platform/review.h"

namespace hm::desktop {

class DesktopReview : public platform::IReviewClient {
public:
    void RequestReviewFlow(std::function<void(platform::ReviewRequest)> onComplete) override;
    void LaunchReviewFlow(const platform::ReviewInfo& info) override;

private:
    std::uint64_t _flows = 0;
};

}  // namespace hm::desktop
