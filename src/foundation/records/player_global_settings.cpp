/*
 * Keeps the player's settings in one catalogue held in the runtime's state and hands out
 * references into it, so callers share the same values and observers. The first use builds the
 * catalogue, which loads the settings from the device preferences and then compares the app
 * version with the stored one. The direct flags and the notification date are not part of the
 * catalogue: they go to the store by key on each call. SetAppVersion has to come before all of
 * these, because the versions are compared only while the catalogue is being built.
 */
#include "foundation/records/player_global_settings.h"

#include <memory>
#include <sstream>

#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "foundation/records/device_preferences.h"

namespace hm {
namespace {

// Used for both writing and reading the notification date, so text already stored depends on it. 5
// March 2024, 14:07:09 becomes 03/05/2024 14:07:09.
constexpr const char* DateText = "%m/%d/%Y %H:%M:%S";

struct AppVersionState {
    std::string version{PlayerGlobalSettings::DefaultAppVersion};
};

// Members are initialised before the constructor's body runs, so KeepVersion finds the settings
// already loaded. The key strings name the values stored on players' devices: under a changed key
// a setting would start from its default again.
struct Catalogue {
    BoolSetting isTestConfig{"IsTestConfig", false};
    FloatSetting musicVolume{"MusicVolume", 1.0f};
    FloatSetting soundVolume{"IsSound", 1.0f};
    BoolSetting isVibration{"IsVibration", true};
    BoolSetting isGDPRAccepted{"IsGDPRAccepted", false};
    BoolSetting hidePassedLevels{"HidePassedLevels", false};
    BoolSetting settingsCTAShown{"SettingsCTAShown", false};
    BoolSetting rateUsShown{"RateUsShown", false};
    IntSetting session{"Session", 0};
    DummyBoolSettings isTutorialActive{"IsTutorialActive", false};
    BoolSetting levelTutorialShowed{"LevelTutorialShowed", false};
    BoolSetting levelScrollTutorialShowed{"LevelScrollTutorialShowed", false};
    BoolSetting levelZoomTutorialShowed{"LevelZoomTutorialShowed", false};
    bool isFirstLaunch = false;
    bool isNewUser = false;

    Catalogue() { KeepVersion(); }

    // Suppose 1.0.0 is installed: the first run finds no Version, so isFirstLaunch and isNewUser
    // both come out true. A second run of 1.0.0 is no first launch but still a new user, since
    // InstallVersion matches. After an update to 1.1.0 both are false and the two prompt flags are
    // cleared.
    void KeepVersion() {
        engine::Preferences& store = DevicePreferences::Store();
        const std::string& version = engine::Runtime::Get().State<AppVersionState>().version;
        // Has to be read before Version is overwritten at the end, as the first-launch test and
        // the version comparison both need the previous run's value.
        std::string previous = store.GetString("Version", "");
        isFirstLaunch = previous.empty();
        if (isFirstLaunch) store.SetString("InstallVersion", version);
        // When Version exists but InstallVersion does not, the n/a fallback keeps the player from
        // counting as new.
        isNewUser = store.GetString("InstallVersion", "n/a") == version;
        if (version != previous) {
            rateUsShown.SetValue(false);
            settingsCTAShown.SetValue(false);
        }
        store.SetString("Version", version);
    }
};

Catalogue& Settings() {
    return engine::Runtime::Get().State<Catalogue>();
}

// A failed save ends in a warning, and the setter that asked for it still returns normally.
void Flush() {
    if (auto saved = DevicePreferences::Store().Save(); !saved) {
        engine::Log::Warning("The preferences could not be saved: {}", saved.ErrorText());
    }
}

// A direct flag, stored as 1 or 0.
bool Flag(const char* key, bool fallback) {
    Settings();
    // Only a stored 1 reads as true; another integer counts as false.
    return DevicePreferences::Store().GetInt(key, fallback ? 1 : 0) == 1;
}
// Changes the store without saving it; a caller that wants the value saved at once calls Flush
// afterwards.
void SetFlag(const char* key, bool value) {
    Settings();
    DevicePreferences::Store().SetInt(key, value ? 1 : 0);
}

}  // namespace

void PlayerGlobalSettings::SetAppVersion(std::string version) {
    engine::Runtime::Get().State<AppVersionState>().version = std::move(version);
}

BoolSetting& PlayerGlobalSettings::IsTestConfig() {
    return Settings().isTestConfig;
}
FloatSetting& PlayerGlobalSettings::MusicVolume() {
    return Settings().musicVolume;
}
FloatSetting& PlayerGlobalSettings::SoundVolume() {
    return Settings().soundVolume;
}
BoolSetting& PlayerGlobalSettings::IsVibration() {
    return Settings().isVibration;
}
BoolSetting& PlayerGlobalSettings::IsGDPRAccepted() {
    return Settings().isGDPRAccepted;
}
BoolSetting& PlayerGlobalSettings::HidePassedLevels() {
    return Settings().hidePassedLevels;
}
BoolSetting& PlayerGlobalSettings::SettingsCTAShown() {
    return Settings().settingsCTAShown;
}
BoolSetting& PlayerGlobalSettings::RateUsShown() {
    return Settings().rateUsShown;
}
IntSetting& PlayerGlobalSettings::Session() {
    return Settings().session;
}
DummyBoolSettings& PlayerGlobalSettings::IsTutorialActive() {
    return Settings().isTutorialActive;
}
BoolSetting& PlayerGlobalSettings::LevelTutorialShowed() {
    return Settings().levelTutorialShowed;
}
BoolSetting& PlayerGlobalSettings::LevelScrollTutorialShowed() {
    return Settings().levelScrollTutorialShowed;
}
BoolSetting& PlayerGlobalSettings::LevelZoomTutorialShowed() {
    return Settings().levelZoomTutorialShowed;
}

bool PlayerGlobalSettings::IsFirstLaunch() {
    return Settings().isFirstLaunch;
}
// Like SetIsNewUser, overrides the answer for this run only: nothing is stored, and the next run
// works it out again from the saved versions.
void PlayerGlobalSettings::SetIsFirstLaunch(bool value) {
    Settings().isFirstLaunch = value;
}
bool PlayerGlobalSettings::IsNewUser() {
    return Settings().isNewUser;
}
void PlayerGlobalSettings::SetIsNewUser(bool value) {
    Settings().isNewUser = value;
}

// One of the two flags is enough here, while the setter writes both, so passing false is sure to
// turn the answer off. LevelTutorialShowed plays no part.
bool PlayerGlobalSettings::OldTutorialCompleted() {
    return LevelZoomTutorialShowed().Value() || LevelScrollTutorialShowed().Value();
}
void PlayerGlobalSettings::SetOldTutorialCompleted(bool value) {
    LevelZoomTutorialShowed().SetValue(value);
    LevelScrollTutorialShowed().SetValue(value);
}

// The direct flags below touch the catalogue first, so that the version bookkeeping has run
// before any of them is read or written, whichever is used first.
date::local_seconds PlayerGlobalSettings::LastIncompleteLevelNotification() {
    Settings();
    engine::Preferences& store = DevicePreferences::Store();
    // A missing key yields MinDate as text, 01/01/0001 00:00:00, which goes through the same
    // parsing as a stored date.
    std::string text =
        store.GetString("LastIncompleteLevelNotification", date::format(DateText, MinDate));
    std::istringstream in(text);
    date::local_seconds value{};
    in >> date::parse(DateText, value);
    // The failure test comes first because peek at the end of the text can set the failure bit
    // itself. The peek refuses leftovers: 03/05/2024 14:07:09 followed by more characters is not
    // accepted.
    if (in.fail() || in.peek() != std::char_traits<char>::eof()) {
        // With the key gone, later reads take the missing-key route instead of failing on the same
        // text.
        store.DeleteKey("LastIncompleteLevelNotification");
        return MinDate;
    }
    return value;
}
void PlayerGlobalSettings::SetLastIncompleteLevelNotification(date::local_seconds value) {
    Settings();
    DevicePreferences::Store().SetString("LastIncompleteLevelNotification",
                                         date::format(DateText, value));
    Flush();
}

// True until a false is stored, so a new player does not count as having left a level unfinished.
bool PlayerGlobalSettings::IsLastLevelCompleted() {
    return Flag("IsLastLevelCompleted", true);
}
void PlayerGlobalSettings::SetIsLastLevelCompleted(bool value) {
    SetFlag("IsLastLevelCompleted", value);
    Flush();
}
bool PlayerGlobalSettings::IsNeedToNotificationsInit() {
    return Flag("notificationsInitStatus", false);
}
void PlayerGlobalSettings::SetIsNeedToNotificationsInit(bool value) {
    SetFlag("notificationsInitStatus", value);
    Flush();
}
bool PlayerGlobalSettings::UnlimitedHintsEnabled() {
    return Flag("UnlimitedHints", false);
}
void PlayerGlobalSettings::SetUnlimitedHintsEnabled(bool value) {
    SetFlag("UnlimitedHints", value);
}

}  // namespace hm
