#pragma once

#include <string>
#include <string_view>

#include <date/date.h>

#include "foundation/records/setting.h"

namespace hm {

// The catalogue of the foundation's stored settings, with the app-version bookkeeping that runs
// once per run when the catalogue is first used: it tells a first launch and a new user apart
// and clears the prompts' flags on a new version.
class PlayerGlobalSettings {
public:
    // The version the bookkeeping compares with; set by the start-up before the first use.
    static constexpr std::string_view DefaultAppVersion = "1.0.0";
    static void SetAppVersion(std::string version);

    static BoolSetting& IsTestConfig();
    static FloatSetting& MusicVolume();
    static FloatSetting& SoundVolume();
    static BoolSetting& IsVibration();
    static BoolSetting& IsGDPRAccepted();
    static BoolSetting& HidePassedLevels();
    static BoolSetting& SettingsCTAShown();
    static BoolSetting& RateUsShown();
    static IntSetting& Session();
    static DummyBoolSettings& IsTutorialActive();
    static BoolSetting& LevelTutorialShowed();
    static BoolSetting& LevelScrollTutorialShowed();
    static BoolSetting& LevelZoomTutorialShowed();

    static bool IsFirstLaunch();
    static void SetIsFirstLaunch(bool value);
    static bool IsNewUser();
    static void SetIsNewUser(bool value);

    static bool OldTutorialCompleted();
    static void SetOldTutorialCompleted(bool value);

    // Stored as "MM/dd/yyyy HH:mm:ss"; text that does not read as a date is deleted and the
    // earliest date answered.
    static date::local_seconds LastIncompleteLevelNotification();
    static void SetLastIncompleteLevelNotification(date::local_seconds value);

    static bool IsLastLevelCompleted();
    static void SetIsLastLevelCompleted(bool value);
    static bool IsNeedToNotificationsInit();
    static void SetIsNeedToNotificationsInit(bool value);
    static bool UnlimitedHintsEnabled();
    static void SetUnlimitedHintsEnabled(bool value);

    static constexpr date::local_seconds MinDate =
        date::local_days{date::year{1} / date::January / 1};
};

}  // namespace hm
