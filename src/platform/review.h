#pragma once

// The store's in-app review service. A client asks for a review flow and, once the store has
// answered, starts it; the store alone decides whether the player sees a prompt, so starting a
// flow says nothing about a rating.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace hm::platform {

enum class ReviewError { NoError, Unavailable, Refused, Unknown };
std::string_view ReviewErrorName(ReviewError error);

// What the store hands back for one flow; opaque to the game.
struct ReviewInfo {
    std::uint64_t id = 0;
};

struct ReviewRequest {
    ReviewError error = ReviewError::NoError;
    ReviewInfo info;
};

class IReviewClient {
public:
    virtual ~IReviewClient() = default;
    // The answer comes later, on the main thread, exactly once.
    virtual void RequestReviewFlow(std::function<void(ReviewRequest)> onComplete) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info) = 0;
};

class ReviewService {
public:
    using Factory = std::function<std::shared_ptr<IReviewClient>()>;
    // A new client for one request; null when the platform has no review service.
    static std::shared_ptr<IReviewClient> CreateClient();
    static void SetClientFactory(Factory factory);
};

}  // namespace hm::platform
