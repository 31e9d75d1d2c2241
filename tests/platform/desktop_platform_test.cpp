#include "platform/desktop/desktop_platform.h"

#include <gtest/gtest.h>

#include "look/look_fixture.h"
#include "look/popup_layer.h"
#include "platform/desktop/desktop_haptics.h"
#include "platform/desktop/system_dialog.h"
#include "platform/url_opener.h"
#include "ui/native/native_ui_manager.h"

namespace hm::desktop {
namespace {

class DesktopPlatformTest : public look::LookTest {
protected:
    DesktopPlatformTest() {
        InstallDesktopPlatform();
        NativeUIManager::Init();
    }
    // The dialog shown last counts as the top one; null means that none is up.
    SystemDialog* Top() {
        auto shown = SystemDialog::Shown();
        return shown.empty() ? nullptr : shown.back();
    }
};

TEST_F(DesktopPlatformTest, TheDialogIsDrawnAboveEverythingAndClosesOnOk) {
    // A screen and its popup layer underneath.
    engine::Node& screen = look::CanvasRoot(app.App().Scenes().PersistentScene(), "Screen");
    look::Button(screen, "Play", {.label = "button_continue"});
    NativeUIManager::ShowDialog("No video right now", "Please try again.");
    app.Frames(3);
    SystemDialog* dialog = Top();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->TitleText(), "No video right now");
    UIButton* ok = dialog->ButtonAt(0);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->GetNode().Find("Content/ok")->GetComponent<engine::Text>()->GetText(), "OK");
    // Whatever is under the dialog cannot be tapped through it.
    auto hits = app.Ui().RaycastAll({540, 960});
    ASSERT_FALSE(hits.empty());
    // The first hit is the one that would take the tap, and it has to belong to the system layer
    // and not to the Play button's screen.
    EXPECT_TRUE(hits.front()->GetNode().IsChildOf(look::SystemLayer()));

    // The answer is taken before the tap because the dialog is no longer shown afterwards.
    auto answer = dialog->Answer();
    app.Wait(std::chrono::milliseconds(200));
    app.TapAt(look::LookTest::Middle(ok->GetNode()));
    app.Frames(1);
    ASSERT_TRUE(answer.IsDone());
    // The answer is the index of the button pressed, so OK gives 0, which differs from the empty
    // answer of a dismissed dialog.
    EXPECT_EQ(answer.Result(), std::optional<int>(0));
    EXPECT_EQ(Top(), nullptr);
}

TEST_F(DesktopPlatformTest, ATapBesideTheDialogDismissesIt) {
    NativeUIManager::ShowDialog("Title", "Message");
    app.Frames(3);
    auto answer = Top()->Answer();
    // A point near the corner of the screen, outside the dialog's own area.
    app.TapAt({10, 10});
    app.Frames(1);
    ASSERT_TRUE(answer.IsDone());
    EXPECT_EQ(answer.Result(), std::nullopt);
    EXPECT_EQ(Top(), nullptr);
}

TEST_F(DesktopPlatformTest, TheReviewPromptAnswersAtOnceAndShowsUntilThePlayerChooses) {
    std::optional<bool> rated;
    engine::TaskScope scope;
    // The optional is handed over as a parameter, since a capture would not outlive the temporary
    // lambda; it is declared before the scope that runs the task.
    scope.Start([](std::optional<bool>& rated) -> engine::Task<> {
        rated = co_await NativeUIManager::ShowRate();
    }(rated));
    EXPECT_FALSE(rated);  // a store answers later
    app.Frames(2);
    // True arrives while the prompt is still up, so it does not tell which button the player will
    // choose.
    EXPECT_EQ(rated, true);
    SystemDialog* prompt = Top();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->TitleText(), "Enjoying Harrowmere?");
    // Later is no smaller than Rate: the answers differ by colour only.
    app.Frames(1);
    EXPECT_EQ(prompt->ButtonAt(0)->Transform().WorldRect().height,
              prompt->ButtonAt(1)->Transform().WorldRect().height);
    app.Wait(std::chrono::milliseconds(200));
    app.TapAt(look::LookTest::Middle(prompt->ButtonAt(1)->GetNode()));  // Rate
    app.Frames(1);
    EXPECT_EQ(Top(), nullptr);
}

TEST_F(DesktopPlatformTest, LinksOpenOnlyForTheWebAndMail) {
    EXPECT_TRUE(platform::UrlOpener::Open("https://example.org/terms"));
    EXPECT_TRUE(platform::UrlOpener::Open("mailto:help@example.org?subject=Hi"));
    // Besides other schemes, the list has web addresses with a space or a line break in them, an
    // empty text and a scheme name with nothing after it.
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org",
                                "https://example.org/a b", "https://example.org/\n--x", "", "http"})
        EXPECT_FALSE(platform::UrlOpener::Open(refused)) << refused;
    // The refused addresses must not have reached the host at all, and the two accepted ones
    // arrive unchanged and in order.
    EXPECT_EQ(app.Host().OpenedUrls(),
              (std::vector<std::string>{"https://example.org/terms",
                                        "mailto:help@example.org?subject=Hi"}));
}

TEST_F(DesktopPlatformTest, HapticsOnlyCountThePulsesTheyAreAskedFor) {
    // The test keeps its own share of the device, to read the counts after handing it to Haptics.
    auto device = std::make_shared<DesktopHaptics>();
    platform::Haptics::SetDevice(device);
    platform::Haptics::Pulse(platform::HapticType::LightImpact);
    platform::Haptics::Pulse(platform::HapticType::LightImpact);
    platform::Haptics::Pulse(platform::HapticType::Warning);
    // From here pulses are dropped before they reach the device, so the MediumImpact count stays
    // at 0.
    platform::Haptics::SetEnabled(false);
    platform::Haptics::Pulse(platform::HapticType::MediumImpact);
    EXPECT_EQ(device->Played(platform::HapticType::LightImpact), 2);
    EXPECT_EQ(device->Played(platform::HapticType::Warning), 1);
    EXPECT_EQ(device->Played(platform::HapticType::MediumImpact), 0);
}

}  // namespace
}  // namespace hm::desktop
