#pragma once

// The two popups that interrupt a running level. PausePopup carries the music, sound and
// vibration switches and the choices Home and Continue; TimeIsUpPopup, shown when the countdown
// has run out, offers 60 more seconds for a rewarded ad, Try again, and Home. Both show and hide
// at once, and their layouts take the whole screen's input, so a tap beside them does nothing.

#include "foundation/records/app_data_repository.h"
#include "ui/controls/ui_button.h"
#include "ui/controls/ui_toggle.h"
#include "ui/views/popup.h"

namespace hm {

struct PauseData {
    AppDataRepository* AppRepository = nullptr;
};

enum class PauseResult { Default = 0, Home = 1, Continue = 2 };

// A switch that is on means its feature is off: the music toggle is on while there is no music.
class PausePopup
    : public engine::ComponentBase<PausePopup, PopupWithResult<PauseData, PauseResult>> {
public:
    engine::Ref<UIToggle> _musicToggle;
    engine::Ref<UIToggle> _soundToggle;
    engine::Ref<UIToggle> _vibrationToggle;
    engine::Ref<UIButton> _homeButton;
    engine::Ref<UIButton> _continueButton;

    void OnCreate() override;
    void OnOpenComplete() override;
    engine::Task<> PlayOpenAnimation() override { co_return; }
    engine::Task<> PlayCloseAnimation() override { co_return; }
    void BackPressed() override;

    void MusicToggle(bool state);
    void SoundsToggle(bool state);
    void VibrationToggle(bool state);
    void HomeClicked();
    void ContinueClicked();

protected:
    void OnDataSetted(PauseData data) override;

private:
    void Store(bool AppData::* field, bool value);

    AppDataRepository* _appDataRepository = nullptr;
};

enum class TimeIsUpResult { Default = 0, GetSeconds = 1, TryAgain = 2, Home = 3 };

class TimeIsUpPopup : public engine::ComponentBase<TimeIsUpPopup, PopupWithResult<TimeIsUpResult>> {
public:
    engine::Ref<UIButton> _homeButton;
    engine::Ref<UIButton> _secondsButton;
    engine::Ref<UIButton> _tryAgainButton;

    void OnCreate() override;
    engine::Task<> PlayOpenAnimation() override { co_return; }
    engine::Task<> PlayCloseAnimation() override { co_return; }
    void BackPressed() override;

    void HomeClicked();
    void TryAgainClicked();
    void GetSecondsClicked();

private:
    engine::Task<> WatchForSeconds();
};

// The popups' layouts, as templates under `parent` for the popup service to copy.
engine::Node& BuildPausePopup(engine::Node& parent);
engine::Node& BuildTimeIsUpPopup(engine::Node& parent);

}  // namespace hm
