/*
 * Runs NativeUIManager against a recording dialog class and a scripted review client. The fixture
 * redirects the engine log into a list, which serves as evidence where a call shows nothing on
 * screen. Dialogs are checked as soon as the call returns, whereas a review answer needs frames to
 * arrive.
 */
#include <gtest/gtest.h>

#include "engine/host/headless/headless_host.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "platform/review.h"
#include "ui/native/android_native_ui.h"
#include "ui/native/native_ui_manager.h"

namespace hm {
namespace {

struct RecordingDialog : platform::INativeDialogClass {
    void ShowDialog(const std::string& title, const std::string& message,
                    const std::string& button) override {
        shown.push_back(title + "|" + message + "|" + button);
    }
    std::vector<std::string> shown;
};

// Answers each request on the next frame, as a store does.
struct ScriptedReview : platform::IReviewClient {
    explicit ScriptedReview(platform::ReviewError error, int& launched)
        : error(error), launched(launched) {}
    void RequestReviewFlow(std::function<void(platform::ReviewRequest)> done) override {
        // The callback and the error are copied into the posted job, which therefore does not
        // depend on this client still existing when it runs. The id 7 must come back in
        // LaunchReviewFlow.
        engine::Runtime::Get().GetScheduler().Post([done, error = error] { done({error, {7}}); });
    }
    void LaunchReviewFlow(const platform::ReviewInfo& info) override {
        EXPECT_EQ(info.id, 7u);
        ++launched;
    }
    platform::ReviewError error;
    // Refers to a counter in the test, so the count survives the client and can be read across
    // several of them.
    int& launched;
};

class NativeUITest : public ::testing::Test {
protected:
    NativeUITest() {
        _previous = engine::Log::SetSink(
            [this](engine::LogLevel, std::string_view text) { logged.emplace_back(text); });
    }
    // The sink writes into this fixture, so the earlier one is put back before the members are
    // destroyed.
    ~NativeUITest() override { engine::Log::SetSink(_previous); }
    std::optional<bool> Rate() {
        std::optional<bool> answer;
        engine::TaskScope scope;
        // The answer is a parameter and not a capture: the lambda object is gone after this
        // statement, while the coroutine may still be suspended and would lose its captures.
        scope.Start([](std::optional<bool>& answer) -> engine::Task<> {
            answer = co_await NativeUIManager::ShowRate();
        }(answer));
        // Three frames are the limit; an optional that is still empty then means that no answer
        // came.
        for (int i = 0; i < 3 && !answer; ++i) runtime.Frame();
        return answer;
    }

    engine::HeadlessHost host;
    engine::Runtime runtime{host, {}};
    std::vector<std::string> logged;
    engine::Log::Sink _previous;
};

TEST_F(NativeUITest, TheDialogReachesThePlatformClassWithAnOkButton) {
    EXPECT_NO_FATAL_FAILURE(NativeUIManager::ShowDialog("t", "m"));  // before Init: logged only
    NativeUIManager::Init();
    NativeUIManager::ShowDialog("No video", "Try later");  // no class yet: nothing happens
    auto dialog = std::make_shared<RecordingDialog>();
    platform::NativeClasses::RegisterDialogClass(AndroidNativeUI::CLASS_NAME, dialog);
    NativeUIManager::Init();
    NativeUIManager::ShowDialog("No video", "Try later");
    EXPECT_EQ(dialog->shown, (std::vector<std::string>{"No video|Try later|ok"}));
}

TEST_F(NativeUITest, TheReviewAnswersWhetherTheStoresFlowWasStarted) {
    EXPECT_EQ(Rate(), false);  // no service installed yet
    NativeUIManager::Init();
    EXPECT_EQ(Rate(), false);  // no review service on the platform
    int launched = 0;
    platform::ReviewError error = platform::ReviewError::NoError;
    // The factory reads the error through a reference each time it makes a client, so changing the
    // variable below changes the next review.
    platform::ReviewService::SetClientFactory(
        [&] { return std::make_shared<ScriptedReview>(error, launched); });
    EXPECT_EQ(Rate(), true);
    EXPECT_EQ(launched, 1);

    error = platform::ReviewError::Unavailable;
    logged.clear();
    EXPECT_EQ(Rate(), false);
    // A failed request must not start the store's flow, so the count stays at one.
    EXPECT_EQ(launched, 1);
    EXPECT_EQ(logged, (std::vector<std::string>{"Android RequestReview error: Unavailable"}));
}

TEST_F(NativeUITest, TheLoggingServiceShowsNothingAndAgrees) {
    NativeUIManager::Init(std::make_shared<DummyNativeUI>());
    NativeUIManager::ShowDialog("Title", "Message");
    EXPECT_EQ(logged, (std::vector<std::string>{"Show dialog, title: Title, message: Message"}));
    EXPECT_EQ(Rate(), true);
}

}  // namespace
}  // namespace hm
