/*
 * Checks the settings kept in the device's preference store: typed settings, the flags tied to the
 * app version, and the cached preferences. Most tests change a value through one of these classes
 * and then read the raw store, to see what was really written. Restart() in the middle of a test
 * shows what survives into the next run.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/records/app_preferences.h"
#include "foundation/records/device_preferences.h"
#include "foundation/records/player_global_settings.h"
#include "foundation/records/setting.h"
#include "records_fixture.h"

namespace hm {
namespace {

using SettingsTest = RecordsTest;

// Asked for on each use, and not kept by the tests across Restart(), which replaces the
// application.
engine::Preferences& Store() {
    return DevicePreferences::Store();
}

TEST_F(SettingsTest, StoredKindsWriteMissingDefaultsAndKeepFlagsAsOneAndZero) {
    BoolSetting on("On", true);
    BoolSetting off("Off", false);
    IntSetting count("Count", 7);
    FloatSetting volume("Volume", 0.5f);
    // The fallback of -1 is none of the expected values, so a key that was never written can't
    // pass for a stored 0.
    EXPECT_EQ(Store().GetInt("On", -1), 1);
    EXPECT_EQ(Store().GetInt("Off", -1), 0);
    EXPECT_EQ(Store().GetInt("Count", -1), 7);
    EXPECT_FLOAT_EQ(Store().GetFloat("Volume", -1), 0.5f);
    EXPECT_TRUE(on.Value());
    EXPECT_FALSE(off.Value());
    EXPECT_EQ(count.Value(), 7);
    off.SetValue(true);
    count.SetValue(9);
    // A stored value wins over a default, also in the next run.
    Restart();
    EXPECT_TRUE(BoolSetting("Off", false).Value());
    EXPECT_EQ(IntSetting("Count", 7).Value(), 9);
    Store().SetInt("Other", 2);
    // The key exists, so the default of true is not used; the stored 2 is read and counts as off.
    EXPECT_FALSE(BoolSetting("Other", true).Value()) << "only 1 reads as on";
}

TEST_F(SettingsTest, OnlyAcceptedChangesNotifyInOrder) {
    BoolSetting flag("Flag", false);
    FloatSetting volume("Volume", 0.5f);
    std::vector<std::string> heard;
    // The last argument decides whether the observer is called at once with the current value.
    // Only the second one asks for it, hence the single "second 0" below.
    flag.AddObserver([&](bool v) { heard.push_back(std::string("first ") + (v ? "1" : "0")); },
                     false);
    auto second = flag.AddObserver(
        [&](bool v) { heard.push_back(std::string("second ") + (v ? "1" : "0")); }, true);
    engine::Subscription changed =
        flag.Changed.Subscribe([&](bool v) { heard.push_back(v ? "changed 1" : "changed 0"); });
    EXPECT_EQ(heard, std::vector<std::string>{"second 0"});
    heard.clear();
    // The flag is already false, so this is no change and nobody is told.
    flag.SetValue(false);
    EXPECT_TRUE(heard.empty());
    flag.SetValue(true);
    // Observers are called in the order they were added, and subscribers of Changed after them.
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "second 1", "changed 1"}));
    flag.RemoveObserver(second);
    heard.clear();
    flag.SetValue(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 0", "changed 0"}));

    int volumeChanges = 0;
    volume.AddObserver([&](float) { ++volumeChanges; }, false);
    // A step of 0.00005 is too small to count: it is neither announced nor stored. The 0.0002
    // further down is enough, measured from the 0.5 that was kept.
    volume.SetValue(0.50005f);
    EXPECT_EQ(volumeChanges, 0);
    EXPECT_FLOAT_EQ(Store().GetFloat("Volume"), 0.5f);
    volume.SetValue(0.5002f);
    EXPECT_EQ(volumeChanges, 1);
    EXPECT_FLOAT_EQ(Store().GetFloat("Volume"), 0.5002f);
}

TEST_F(SettingsTest, AMemoryOnlyFlagStartsFromItsDefaultAndNeverWrites) {
    {
        DummyBoolSettings tutorial("Tutorial", false);
        // The default itself does reach the store: a missing key would give -1 here. It is the
        // later SetValue that stays in memory.
        EXPECT_EQ(Store().GetInt("Tutorial", -1), 0);
        tutorial.SetValue(true);
        EXPECT_TRUE(tutorial.Value());
        EXPECT_EQ(Store().GetInt("Tutorial", -1), 0);
    }
    Store().SetInt("Tutorial", 1);
    // A stored 1 is ignored as well, so each new object begins from its default.
    EXPECT_FALSE(DummyBoolSettings("Tutorial", false).Value());
}

TEST_F(SettingsTest, FirstLaunchThenAnUpdate) {
    // Left over from before the first recorded version; the first launch has to clear it.
    Store().SetInt("RateUsShown", 1);
    PlayerGlobalSettings::SetAppVersion("1.0.0");
    EXPECT_TRUE(PlayerGlobalSettings::IsFirstLaunch());
    // A user counts as new while the current version equals the installed one. That still holds on
    // the second run, and ends with 1.1.0 against 1.0.0.
    EXPECT_TRUE(PlayerGlobalSettings::IsNewUser());
    EXPECT_FALSE(PlayerGlobalSettings::RateUsShown().Value());
    EXPECT_EQ(Store().GetString("Version"), "1.0.0");
    EXPECT_EQ(Store().GetString("InstallVersion"), "1.0.0");
    EXPECT_EQ(Store().GetInt("IsGDPRAccepted", -1), 0);
    PlayerGlobalSettings::IsGDPRAccepted().SetValue(true);
    PlayerGlobalSettings::SettingsCTAShown().SetValue(true);

    Restart();  // The same version again: nothing is cleared.
    PlayerGlobalSettings::SetAppVersion("1.0.0");
    EXPECT_FALSE(PlayerGlobalSettings::IsFirstLaunch());
    EXPECT_TRUE(PlayerGlobalSettings::IsNewUser());
    EXPECT_TRUE(PlayerGlobalSettings::SettingsCTAShown().Value());
    EXPECT_TRUE(PlayerGlobalSettings::IsGDPRAccepted().Value());

    Restart();
    PlayerGlobalSettings::SetAppVersion("1.1.0");
    EXPECT_FALSE(PlayerGlobalSettings::IsFirstLaunch());
    EXPECT_FALSE(PlayerGlobalSettings::IsNewUser());
    // A version change clears this flag, although the plain restart above kept it.
    EXPECT_FALSE(PlayerGlobalSettings::SettingsCTAShown().Value());
    EXPECT_EQ(Store().GetString("Version"), "1.1.0");
    // The install version is written once and not moved by updates.
    EXPECT_EQ(Store().GetString("InstallVersion"), "1.0.0");
}

TEST_F(SettingsTest, DirectFlagsAndTheNotificationDate) {
    // Nothing is stored yet, and a missing value reads as completed.
    EXPECT_TRUE(PlayerGlobalSettings::IsLastLevelCompleted());
    PlayerGlobalSettings::SetIsLastLevelCompleted(false);
    EXPECT_EQ(Store().GetInt("IsLastLevelCompleted", -1), 0);
    EXPECT_EQ(PlayerGlobalSettings::LastIncompleteLevelNotification(),
              PlayerGlobalSettings::MinDate);
    auto when = date::local_days{date::year{2026} / 3 / 4} + std::chrono::hours(17) +
                std::chrono::minutes(5) + std::chrono::seconds(9);
    PlayerGlobalSettings::SetLastIncompleteLevelNotification(when);
    // Stored as text with the month first: month 3 and day 4 give 03/04. Whole seconds are kept,
    // so the value read back after the restart is equal.
    EXPECT_EQ(Store().GetString("LastIncompleteLevelNotification"), "03/04/2026 17:05:09");
    Restart();  // The setters save the store at once.
    EXPECT_FALSE(PlayerGlobalSettings::IsLastLevelCompleted());
    EXPECT_EQ(PlayerGlobalSettings::LastIncompleteLevelNotification(), when);
    Store().SetString("LastIncompleteLevelNotification", "next tuesday");
    // Text that can't be parsed reads like a missing date, and reading it also removes the key, as
    // the check below shows.
    EXPECT_EQ(PlayerGlobalSettings::LastIncompleteLevelNotification(),
              PlayerGlobalSettings::MinDate);
    EXPECT_FALSE(Store().HasKey("LastIncompleteLevelNotification"));
    PlayerGlobalSettings::SetOldTutorialCompleted(true);
    // Setting the old flag turns this one on too.
    EXPECT_TRUE(PlayerGlobalSettings::LevelScrollTutorialShowed().Value());
    EXPECT_TRUE(PlayerGlobalSettings::OldTutorialCompleted());
}

TEST_F(SettingsTest, AppPreferencesCacheAndIgnoreBlanks) {
    AppPreferences::SetString("ConsentHandler.PreviousStatus", "Obtained");
    // A value of blanks is dropped, so the earlier one stays. A blank key is refused in the same
    // way below.
    AppPreferences::SetString("ConsentHandler.PreviousStatus", "  ");
    EXPECT_EQ(AppPreferences::GetString("ConsentHandler.PreviousStatus", "Unknown"), "Obtained");
    AppPreferences::SetString(" ", "value");
    EXPECT_FALSE(AppPreferences::HasKey(" "));
    EXPECT_EQ(AppPreferences::GetString("", "fallback"), "fallback");

    AppPreferences::SetInt("Count", 4);
    AppPreferences::SetBool("Flag", true);
    EXPECT_EQ(Store().GetInt("Flag", -1), 1);
    // Deleted from the store behind the cache's back: the cached value still answers.
    Store().DeleteKey("Count");
    EXPECT_EQ(AppPreferences::GetInt("Count", 0), 4);
    EXPECT_TRUE(AppPreferences::HasKey("Count"));
    // Clears the cached copy as well; otherwise the 4 would still answer, as it just did.
    AppPreferences::DeleteKey("Count");
    EXPECT_FALSE(AppPreferences::HasKey("Count"));
    EXPECT_EQ(AppPreferences::GetInt("Count", 3), 3);

    Restart();  // Every write saved the store.
    EXPECT_TRUE(AppPreferences::GetBool("Flag"));
    EXPECT_EQ(AppPreferences::GetString("ConsentHandler.PreviousStatus"), "Obtained");
    AppPreferences::DeleteAll();
    EXPECT_FALSE(AppPreferences::HasKey("Flag"));
}

}  // namespace
}  // namespace hm
