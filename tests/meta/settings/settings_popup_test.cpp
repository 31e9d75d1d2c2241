/*
 * Plays the settings popup, the popup for other games and the connection problem popup through
 * taps. Each switch is followed to its effects: the stored device record, the running sound and
 * haptics, and the events sent. Links are caught by a recording opener instead of being opened,
 * and popup results arrive through coroutines while the test runs frames. What a popup shows is
 * taken from the settings at its opening, so the tests close and reopen it to see stored changes.
 */
#include <gtest/gtest.h>

#include "foundation/audio/sound_manager.h"
#include "look/art.h"
#include "meta/popup_fixture.h"
#include "meta/settings/cross_promo_popup.h"
#include "meta/settings/old_settings_popup.h"
#include "platform/haptics.h"
#include "platform/platform_services.h"
#include "ui/native/mail_sender.h"

namespace hm {
namespace {

using meta_testing::PopupTest;

class SettingsPopupTest : public PopupTest {
protected:
    // Set before any popup opens; the privacy link is expected to be this address with "privacy/"
    // added.
    SettingsPopupTest() { platform::Current().settings.siteUrl = "https://harrowmere.example/"; }

    // Opens the popup for the given level and runs three frames. The returned answer is normally
    // still empty, as the popup is open; the result comes later in the member, which is cleared
    // here so that an earlier opening's answer cannot be mistaken for it.
    std::optional<OldSettingsResult> Open(int level) {
        auto handle =
            PopupManager::OpenWithResult<OldSettingsPopup, OldSettingsPopupData, OldSettingsResult>(
                {level, device, game});
        answer.reset();
        Start([](auto handle, std::optional<OldSettingsResult>& answer) -> engine::Task<> {
            answer = co_await handle->WaitForResult();
        }(handle, answer));
        app.Frames(3);
        return answer;
    }
    AppData StoredDevice() {
        // The record is saved by workers, so reading earlier could give the state before the last
        // tap.
        app.App().GetScheduler().DrainWorkers();
        auto bytes = engine::ReadFile(app.DataFolder() / device->FilePath());
        auto record = bytes ? engine::DecodeRecord<AppData>(*bytes)
                            : engine::Result<AppData>(engine::Error{"no file"});
        EXPECT_TRUE(record);
        return record ? *record : AppData{};
    }
    std::optional<OldSettingsResult> answer;
};

TEST_F(SettingsPopupTest, SwitchesAreStoredAppliedAndShownAtTheNextOpening) {
    {
        // All three switches start on, so each first tap below turns one off.
        auto bridge = device->GetUpdateBridge();
        bridge->IsMusic = bridge->IsSound = bridge->IsVibro = true;
    }
    Open(1);
    // Drops the events sent so far, so the comparison below covers exactly the three taps.
    recorder->events.clear();
    Tap("Sound");  // off: no click for this tap
    EXPECT_EQ(Clicks(), 0);
    Tap("Vibration");
    // Clicks are counted from the list of sounds played, not by loudness, so this tap counts
    // although the sound volume is 0.
    EXPECT_EQ(Clicks(), 1);
    Tap("Music");
    AppData stored = StoredDevice();
    EXPECT_FALSE(stored.IsSound);
    EXPECT_FALSE(stored.IsVibro);
    EXPECT_FALSE(stored.IsMusic);
    // The switches take effect at once, while the popup is still open.
    EXPECT_FALSE(platform::Haptics::Enabled());
    EXPECT_FLOAT_EQ(SoundManager::SoundVolume(), 0);
    EXPECT_EQ(Events(), (std::vector<std::string>{"SoundChanged", "VibroChanged", "MusicChanged"}));

    app.Back();
    ASSERT_TRUE(app.WaitUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, OldSettingsResult::Default);

    Open(1);
    auto* sound = Shown("Sound")->GetComponent<OldSettingsButton>();
    // Read before the tap, so this is the stored switch as the new popup shows it.
    EXPECT_FALSE(sound->State);
    Tap("Sound");  // on again: a click
    // Vibration and Music gave the first two clicks and this tap the third; turning the sound off
    // and going back gave none.
    EXPECT_EQ(Clicks(), 3);
    EXPECT_TRUE(StoredDevice().IsSound);
}

TEST_F(SettingsPopupTest, ContactMailSaveProgressAndMoreGames) {
    Open(1);
    EXPECT_TRUE(IsOpen("Save"));
    Tap("Contact");
    app.Frames(10);
    ASSERT_EQ(opener->links.size(), 1u);
    // The popup was opened at level 1, and the mail reports 0 levels passed.
    EXPECT_EQ(opener->links[0],
              MailSender::MailUrl(
                  "support@harrowmere.example", "Harrowmere support request",
                  "Please do not delete this text\nApp: Harrowmere\nApp version: 1.0.0 (Build: "
                  "1)\nPlatform: Desktop\nVersion: Linux\nLevels passed: 0\nGame center off"));
    Tap("Privacy");
    app.Frames(10);
    // The mail link is still first in the list, so the newest one is checked.
    EXPECT_EQ(opener->links.back(), "https://harrowmere.example/privacy/");

    Tap("Save");
    app.Frames(2);
    // Accepting hides the button in the open popup without closing it.
    EXPECT_TRUE(PlayServiceManager::HasAcceptSaveProgress());
    EXPECT_FALSE(IsOpen("Save"));

    Tap("MoreGames");
    ASSERT_TRUE(app.WaitUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, OldSettingsResult::MoreGames);
    EXPECT_TRUE(Sent("CrossPromo_Settings"));
    Open(7);
    EXPECT_FALSE(IsOpen("Save"));  // opted in: no button
}

TEST_F(SettingsPopupTest, OtherGamesOpenTheirStorePage) {
    // The entry shows what the settings say at the opening, its icon too.
    CrossPromoSettings::Instance().ItemsList.front().SpriteIcon = "icon_trophy";
    PopupManager::Open<CrossPromoPopup>();
    // Gives the popup time to open before its entry is read and tapped.
    app.Wait(engine::TestApp::Seconds(0.6));
    EXPECT_EQ(TextOf("Name"), GetText("promo_lanterns_name"));
    engine::Node* entry = Shown("Entry0");
    ASSERT_NE(entry, nullptr);
    auto* icon = entry->GetComponent<CrossPromoItemView>()->_spriteIcon.Get();
    // The type is checked first, which makes the static cast below valid.
    ASSERT_NE(dynamic_cast<look::ArtImage*>(icon), nullptr);
    EXPECT_EQ(static_cast<look::ArtImage*>(icon)->Art(), "icon_trophy");
    Tap("Get");
    // Comparing the whole list also shows that one tap opened just one link.
    EXPECT_EQ(opener->links,
              std::vector<std::string>{CrossPromoSettings::Items().front().LinkAndroid});
}

TEST_F(SettingsPopupTest, ConnectionProblemAnswersTryAgainOrHome) {
    // The popup is opened twice, once for each way out: Try answers TryAgain, and Close answers
    // Home.
    for (bool retry : {true, false}) {
        auto handle =
            PopupManager::OpenWithResult<ConnectionProblemPopup, ConnectionProblemResult>();
        std::optional<ConnectionProblemResult> result;
        Start([](auto handle, std::optional<ConnectionProblemResult>& result) -> engine::Task<> {
            result = co_await handle->WaitForResult();
        }(handle, result));
        // The popup takes taps once its opening has played.
        app.Frames(60);
        if (retry) {
            Tap("Try");
        } else {
            Tap("Close");
        }
        ASSERT_TRUE(app.WaitUntil([&] { return result.has_value(); }));
        EXPECT_EQ(*result,
                  retry ? ConnectionProblemResult::TryAgain : ConnectionProblemResult::Home);
    }
}

}  // namespace
}  // namespace hm
