#pragma once

// The settings popup of the lobby: music, sound and vibration switches stored in the device
// record and applied at once, the cloud-save opt-in, the shop, more games, the store page, a
// support mail, and the privacy and terms pages.

#include <memory>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/records/app_data_repository.h"
#include "foundation/records/game_data_repository.h"
#include "look/art.h"
#include "ui/controls/settings_toggle.h"
#include "ui/controls/ui_button.h"
#include "ui/controls/ui_toggle.h"
#include "ui/views/popup.h"

namespace hm {

// An on/off switch drawn as one of two pictures; a tap flips it before Click is raised, so
// listeners read the new state. Drawn with the kit's art it slides a switch (which takes no taps
// of its own) and shows the setting's icon for the state, so the state never rests on colour.
class OldSettingsButton : public engine::ComponentBase<OldSettingsButton, UIButton> {
public:
    std::shared_ptr<engine::Sprite> _enabledSprite, _disabledSprite;
    engine::Ref<AnimatedToggle> _switch;
    engine::Ref<look::ArtImage> _icon;
    std::string _iconOn, _iconOff;
    bool State = false;

    void Init(bool state);
    void OnClick() override;

protected:
    void Awake() override;

private:
    void ShowPicture();
    engine::Ref<engine::Image> _image;
};

struct OldSettingsPopupData {
    int Level = 1;  // the current main level, from 1
    AppDataRepository* AppRepository = nullptr;
    GameDataRepository* GameRepository = nullptr;
};

enum class OldSettingsResult { Default = 0, MoreGames = 1 };

// The buttons that both settings popups have, each popup giving them its own meaning.
struct SettingsButtons {
    engine::Ref<UIButton> _shopButton, _saveButton, _moreGamesButton, _rateButton, _contactButton,
        _privacyButton, _termsButton;
    engine::Ref<engine::Text> _vesrionLabel;
};

class OldSettingsPopup
    : public engine::ComponentBase<OldSettingsPopup,
                                   PopupWithResult<OldSettingsPopupData, OldSettingsResult>>,
      public SettingsButtons {
public:
    using Data = OldSettingsPopupData;
    using ResultType = OldSettingsResult;

    static constexpr int kLabelBuild = 6162;
    static constexpr int kMailBuild = 1;

    engine::Ref<OldSettingsButton> _musicButton, _soundButton, _vibrationButton;

    void OnCreate() override;
    void OnOpenStart() override;
    engine::Task<> PlayOpenAnimation() override { co_return; }
    engine::Task<> PlayCloseAnimation() override { co_return; }
    void BackPressed() override;

    // The support mail's body for a player at `level`.
    static std::string MailBody(int level);

protected:
    void OnDataSetted(Data data) override;

private:
    void MusicChanged();
    void SoundChanged();
    void VibrationChanged();

    Data _data;
    AppDataRepository* _appDataRepository = nullptr;
    GameDataRepository* _gameDataRepository = nullptr;
};

// What the support mail tells of the game and the device. The application may set the facts
// its platform knows; the address is a setting of the build.
struct SupportMail {
    std::string address = "support@harrowmere.example";
    std::string productName = "Harrowmere";
    std::string version = "1.0.0";
    std::string platformName = "Desktop";
    std::string operatingSystem = "Linux";

    static SupportMail& Current();
};

// What the settings buttons do, shared by both settings popups.
struct SettingsActions {
    // Logs in to the cloud saves; on success opts in, loads the saves and hides `button`.
    static engine::Task<> SaveProgress(engine::Ref<UIButton> button);
    static engine::Task<> OpenShop(GameDataRepository* repository);
    static engine::Task<> OpenPage(std::string url);
    static engine::Task<> Contact(int level);
};

// A second settings popup with switches that store nothing; no screen opens it. Its rate and
// contact buttons do what those of the lobby's settings do.
enum class SettingsResult { Default = 0, Shop = 1, MoreGames = 2 };

class SettingsPopup : public engine::ComponentBase<SettingsPopup, PopupWithResult<SettingsResult>>,
                      public SettingsButtons {
public:
    using ResultType = SettingsResult;

    // Their changes are listened to and do nothing.
    engine::Ref<SettingsToggle> _musicToggle, _soundToggle, _vibrationToggle;

    void OnCreate() override;
    void OnOpenStart() override;
};

}  // namespace hm
