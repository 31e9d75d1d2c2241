/*
 * Checks that a consent answer is kept in a file and found there by a later service, and that ads
 * stay off when there is no form to show. The presenter counts its calls and returns a task that
 * waits on a Completion, so the test decides when the form answers and can look at the state
 * before and after. One Answers object collects the callbacks of both services, which makes its
 * count run on across them.
 */
#include "platform/desktop/desktop_consent_service.h"

#include <gtest/gtest.h>

#include "engine/async/completion.h"
#include "engine/host/headless/headless_host.h"
#include "engine/io/temporary_folder.h"
#include "engine/runtime/runtime.h"

namespace hm {
namespace {

struct Answers {
    int count = 0;
    std::optional<ConsentFormError> last;
    // The callback holds this, so the Answers object has to outlive any service that may still
    // answer through it.
    ConsentAnswer Record() {
        return [this](std::optional<ConsentFormError> error) {
            ++count;
            last = std::move(error);
        };
    }
};

TEST(DesktopConsentServiceTest, TheFormIsShownOnceAndTheAnswerKeptAcrossRuns) {
    engine::TemporaryFolder folder;
    engine::HeadlessHost host;
    engine::Runtime runtime(host, {.dataFolder = folder.Path()});
    engine::Completion<bool> closed;
    int shown = 0;
    auto presenter = [&] {
        ++shown;
        // The Completion goes in as a parameter because the lambda object is gone once the call
        // returns, while a coroutine keeps its own copy of its parameters.
        return [](engine::Completion<bool> answer) -> engine::Task<bool> {
            co_return co_await answer;
        }(closed);
    };
    Answers answers;
    {
        DesktopConsentService service(folder / "Consent.json", presenter);
        service.RequestConsentInfoUpdate({}, answers.Record());
        EXPECT_EQ(service.ConsentStatus(), 2);
        EXPECT_FALSE(service.CanRequestAds());
        service.LoadAndShowConsentFormIfRequired(answers.Record());
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(answers.count, 1) << "the form has not answered yet";
        closed.TrySetResult(true);
        // No frame is run here: setting the result resumes the waiting form and its callback at
        // once.
        EXPECT_EQ(answers.count, 2);
        EXPECT_FALSE(answers.last);
        EXPECT_TRUE(service.CanRequestAds());
        EXPECT_TRUE(service.Personalised());
    }
    DesktopConsentService again(folder / "Consent.json", presenter);
    again.RequestConsentInfoUpdate({}, answers.Record());
    EXPECT_EQ(again.ConsentStatus(), 3);
    again.LoadAndShowConsentFormIfRequired(answers.Record());
    EXPECT_EQ(shown, 1) << "consent is not asked twice";
    EXPECT_TRUE(again.CanRequestAds());
    EXPECT_TRUE(again.Personalised()) << "the answer is kept with the status";
}

TEST(DesktopConsentServiceTest, WithoutAFormAdsMayNotBeRequested) {
    engine::TemporaryFolder folder;
    DesktopConsentService service(folder / "Consent.json");
    Answers answers;
    service.RequestConsentInfoUpdate({}, answers.Record());
    service.LoadAndShowConsentFormIfRequired(answers.Record());
    // With no presenter the request ends in an error instead of waiting for an answer that cannot
    // come.
    ASSERT_TRUE(answers.last);
    EXPECT_FALSE(service.CanRequestAds());
}

}  // namespace
}  // namespace hm
