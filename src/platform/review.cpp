/*
 * Names review errors for text output and makes review clients through a factory that is kept as
 * state of the running Runtime.
 */
#include "platform/review.h"

#include "engine/runtime/runtime.h"

namespace hm::platform {

std::string_view ReviewErrorName(ReviewError error) {
    switch (error) {
        case ReviewError::NoError:
            return "NoError";
        case ReviewError::Unavailable:
            return "Unavailable";
        case ReviewError::Refused:
            return "Refused";
        case ReviewError::Unknown:
            return "Unknown";
    }
    // Reached only by a value outside the enum; with no default case, compilers can warn about an
    // enumerator left out above.
    return "Unknown";
}

namespace {
struct ReviewState {
    ReviewService::Factory factory;
};
}  // namespace

std::shared_ptr<IReviewClient> ReviewService::CreateClient() {
    auto& factory = engine::Runtime::Get().State<ReviewState>().factory;
    // Calling an empty std::function would throw, so an unset factory answers null instead.
    return factory ? factory() : nullptr;
}

void ReviewService::SetClientFactory(Factory factory) {
    engine::Runtime::Get().State<ReviewState>().factory = std::move(factory);
}

}  // namespace hm::platform
