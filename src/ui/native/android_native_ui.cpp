#include "ui/native/android_native_ui.h"

#include "engine/async/completion.h"
#include "engine/log/log.h"
#include "platform/review.h"

namespace hm {

std::shared_ptr<platform::INativeDialogClass> AndroidNativeUI::JavaClass() {
    if (!_lookedUp) {
        _javaClass = platform::NativeClasses::FindDialogClass(CLASS_NAME);
        _lookedUp = true;
    }
    return _javaClass;
}

void AndroidNativeUI::ShowDialog(const std::string& title, const std::string& message) {
    if (auto type = JavaClass()) type->ShowDialog(title, message, "ok");
}

engine::Task<bool> AndroidNativeUI::ShowRate() {
    co_return co_await RequestReview();
}

engine::Task<bool> AndroidNativeUI::RequestReview() {
    // Tasks of the game run on the main thread, where the review service must be asked.
    std::shared_ptr<platform::IReviewClient> client = platform::ReviewService::CreateClient();
    if (!client) {
        engine::Log::Warning("Android RequestReview error: no review service");
        co_return false;
    }
    engine::Completion<bool> reviewed;
    // This frame keeps the client alive until the answer; the handler must not, or a client
    // that keeps its handler would keep itself.
    std::weak_ptr<platform::IReviewClient> weak = client;
    client->RequestReviewFlow([weak, reviewed](platform::ReviewRequest request) mutable {
        auto client = weak.lock();
        if (client && request.error == platform::ReviewError::NoError) {
            client->LaunchReviewFlow(request.info);  // the store decides what shows
            reviewed.TrySetResult(true);
        } else {
            engine::Log::Warning("Android RequestReview error: {}",
                                 platform::ReviewErrorName(request.error));
            reviewed.TrySetResult(false);
        }
    });
    co_return co_await reviewed;
}

}  // namespace hm
