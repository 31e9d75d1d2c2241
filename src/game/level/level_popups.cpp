/*
 * Turns the taps on the two in-level popups into a result for whoever opened them. OnCreate
 * subscribes the handlers, and each handler that ends a popup sets the result first and closes
 * after, so the result is in place when closing begins. The pause switches act at once instead:
 * each applies its setting to the running game and then writes it to the repository handed over in
 * OnDataSetted.
 */
#include "game/level/level_popups.h"

#include "ads_analytics/ads/advertisement.h"
#include "ads_analytics/analytics/analytics.h"
#include "daily/data/daily_utils.h"
#include "engine/log/log.h"
#include "foundation/audio/sound_manager.h"
#include "platform/haptics.h"
#include "ui/native/native_ui_manager.h"

namespace hm {

namespace {
// Shared by the three switch handlers; the buttons answer with the click sound alone.
void Pulse() {
    platform::Haptics::Pulse(platform::HapticType::LightImpact);
}
}  // namespace

// ---- PausePopup ----

void PausePopup::OnCreate() {
    if (_musicToggle) Listen(_musicToggle->Changed.Subscribe([this](bool on) { MusicToggle(on); }));
    if (_soundToggle)
        Listen(_soundToggle->Changed.Subscribe([this](bool on) { SoundsToggle(on); }));
    if (_vibrationToggle)
        Listen(_vibrationToggle->Changed.Subscribe([this](bool on) { VibrationToggle(on); }));
    if (_homeButton) Listen(_homeButton->Click.Subscribe([this] { HomeClicked(); }));
    if (_continueButton) Listen(_continueButton->Click.Subscribe([this] { ContinueClicked(); }));
}

// Each switch shows the opposite of its stored flag: IsMusic true puts the music switch off.
// Without a repository the switches stay as they are, and Store later writes nothing, though the
// handlers still change volume and haptics.
void PausePopup::OnDataSetted(PauseData data) {
    _appDataRepository = data.AppRepository;
    if (!_appDataRepository) return;
    // Through the ordinary notification: a switch changed elsewhere since the last opening
    // runs its handler once now.
    if (_musicToggle) _musicToggle->SetIsOn(!_appDataRepository->IsMusic());
    if (_soundToggle) _soundToggle->SetIsOn(!_appDataRepository->IsSound());
    if (_vibrationToggle) _vibrationToggle->SetIsOn(!_appDataRepository->IsVibro());
}

void PausePopup::OnOpenComplete() {
    Analytics::SendCustomEvent("Game_Pause_Showed");
}

// The pointer to member chooses which flag is written, so the three switches share one path to the
// repository. Callers pass the flag's own sense, already inverted from the switch.
void PausePopup::Store(bool AppData::* field, bool value) {
    if (!_appDataRepository) return;
    auto bridge = _appDataRepository->GetUpdateBridge();
    bridge.Data().*field = value;
}

// `state` is the switch, not the music: true sets the volume to 0 and stores IsMusic as false,
// false sets it to 1 and stores true. The other two handlers invert in the same way.
void PausePopup::MusicToggle(bool state) {
    PlayClick();
    Pulse();
    Analytics::SendCustomEvent("MusicChanged");
    SoundManager::SetMusicVolume(state ? 0.f : 1.f);
    Store(&AppData::IsMusic, !state);
}

void PausePopup::SoundsToggle(bool state) {
    Pulse();
    Analytics::SendCustomEvent("SoundChanged");
    // The click is heard only when the sound has just come on.
    if (!state) PlayClick();
    SoundManager::SetSoundVolume(state ? 0.f : 1.f);
    Store(&AppData::IsSound, !state);
}

void PausePopup::VibrationToggle(bool state) {
    PlayClick();
    Pulse();  // before the switch changes, so turning vibration off still answers the tap
    Analytics::SendCustomEvent("VibroChanged");
    platform::Haptics::SetEnabled(!state);
    Store(&AppData::IsVibro, !state);
}

void PausePopup::HomeClicked() {
    PlayClick();
    SetResult(PauseResult::Home);
    Close();
}

void PausePopup::ContinueClicked() {
    PlayClick();
    SetResult(PauseResult::Continue);
    Close();
}

// Back counts as Continue, click sound included, so leaving the popup this way never abandons the
// level.
void PausePopup::BackPressed() {
    ContinueClicked();
}

// ---- TimeIsUpPopup ----

void TimeIsUpPopup::OnCreate() {
    if (_homeButton) Listen(_homeButton->Click.Subscribe([this] { HomeClicked(); }));
    if (_secondsButton) Listen(_secondsButton->Click.Subscribe([this] { GetSecondsClicked(); }));
    if (_tryAgainButton) Listen(_tryAgainButton->Click.Subscribe([this] { TryAgainClicked(); }));
}

void TimeIsUpPopup::HomeClicked() {
    PlayClick();
    SetResult(TimeIsUpResult::Home);
    Close();
}

void TimeIsUpPopup::TryAgainClicked() {
    PlayClick();
    SetResult(TimeIsUpResult::TryAgain);
    Close();
}

// There is no level to go back to once the time is up, so Back gives the same result as the Home
// button.
void TimeIsUpPopup::BackPressed() {
    PlayClick();
    SetResult(TimeIsUpResult::Home);
    Close();
}

// The ad takes many frames, so the wait runs as a task and the click handler returns at once. The
// popup stays open meanwhile.
void TimeIsUpPopup::GetSecondsClicked() {
    Tasks().Start(WatchForSeconds(), "time is up: more seconds");
}

engine::Task<> TimeIsUpPopup::WatchForSeconds() {
    PlayClick();
    // Only an ad watched to the end earns the seconds.
    bool watched = co_await Advertisement::Rewarded().ShowAsync() == AdDisplayResult::Success;
    // The popup only reports GetSeconds; the time itself is added by whoever reads the result. The
    // 60 here is just log text, so changing it does not change the reward.
    if (watched) {
        Analytics::SendCustomEvent("RewardedAdditTime");
        engine::Log::Info("[TimeIsUp] rewarded ad watched: 60 seconds more");
        SetResult(TimeIsUpResult::GetSeconds);
        Close();
        co_return;
    }
    // Any outcome but Success ends here with no result set and the popup still open, so the player
    // can try the ad again or pick another button.
    engine::Log::Info("[TimeIsUp] no rewarded ad to watch");
    NativeUIManager::ShowDialog(daily::DailyUtils::GetText("error_NoAd"),
                                daily::DailyUtils::GetText("error_AdNotAvailable"));
}

}  // namespace hm
