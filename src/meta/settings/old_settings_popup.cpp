/*
 * Applies the player's taps in two settings popups and runs the work behind their buttons.
 * OnCreate subscribes the handlers, while OnDataSetted supplies the lobby popup's repositories and
 * switch states, which the handlers read when a tap arrives. A switch tap changes the stored
 * record and the live audio or haptics in one handler. Slower work runs as coroutines in
 * SettingsActions, started on the popup's Tasks(). Both popups show or hide the save button by the
 * opt-in flag that SaveProgress sets.
 */
#include "meta/settings/old_settings_popup.h"

#include <fmt/format.h>

#include "ads_analytics/analytics/analytics.h"
#include "content/remote_config/remote_game_config.h"
#include "engine/async/task_utils.h"
#include "engine/runtime/runtime.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/records/storage.h"
#include "game/economy/boosters_controller.h"
#include "meta/meta_popup_support.h"
#include "meta/shop/shop_popup.h"
#include "platform/haptics.h"
#include "platform/platform_services.h"
#include "platform/url_opener.h"
#include "services/cloud_save/play_service_manager.h"
#include "ui/native/mail_sender.h"
#include "ui/views/popup_manager.h"

namespace hm {

using meta::PlayClick;

namespace {
// A null button is skipped, so a layout may build a popup without one of its buttons.
template <typename Handler>
void Bind(engine::Component& owner, const engine::Ref<UIButton>& button, Handler handler) {
    if (button) owner.Listen(button->Click.Subscribe(std::move(handler)));
}
}  // namespace

// ---- the switch ----

void OldSettingsButton::Awake() {
    UIButton::Awake();
    _image = GetNode().GetComponent<engine::Image>();
}

// Draws the state without raising Click, so filling the switches from the record neither writes it
// back nor sends an analytics event.
void OldSettingsButton::Init(bool state) {
    State = state;
    ShowPicture();
}

void OldSettingsButton::ShowPicture() {
    // Rows built by SwitchRow set neither sprite, so this is skipped for them and the state shows
    // through the slider and the icon.
    if (_image && (_enabledSprite || _disabledSprite))
        _image->SetSprite(State ? _enabledSprite : _disabledSprite);
    if (_switch) _switch->SetIsOn(State);
    if (_icon) _icon->SetArt(State ? _iconOn : _iconOff);
}

void OldSettingsButton::OnClick() {
    // The flip must come before UIButton::OnClick. MusicChanged and its siblings store State as
    // they find it, so in the reverse order turning music off would store it as on.
    State = !State;
    ShowPicture();
    UIButton::OnClick();
}

// ---- shared actions ----

SupportMail& SupportMail::Current() {
    return engine::Runtime::Get().State<SupportMail>();
}

// A failed login ends here with nothing changed and the button still shown for another try. After
// a login the opt-in is recorded before the saves load, so the next OnOpenStart hides the button
// as well.
engine::Task<> SettingsActions::SaveProgress(engine::Ref<UIButton> button) {
    if (!co_await PlayServiceManager::Login()) co_return;
    PlayServiceManager::SetHasAcceptSaveProgress(true);
    co_await PlayServiceManager::LoadSavings();
    if (button) button->GetNode().SetActive(false);
    PlayServiceManager::FetchSavings();
}

// Without a repository there is nothing to build the wallet and boosters on, so no shop opens. The
// coroutine lasts until the shop answers, and the answer itself is not used.
engine::Task<> SettingsActions::OpenShop(GameDataRepository* repository) {
    if (!repository) co_return;
    ShopPopupData data{repository, Wallet(*repository),
                       BoostersController(*repository, Wallet(*repository))};
    auto shop = PopupManager::OpenWithResult<ShopPopup, ShopPopupData, bool>(std::move(data));
    if (!shop) co_return;
    shop->AsOverlay();
    co_await shop->WaitForResult();
}

// The url is taken by value because the coroutine still needs it after ten frames, when a caller's
// temporary would be gone.
engine::Task<> SettingsActions::OpenPage(std::string url) {
    co_await engine::WaitFrames(10);
    platform::UrlOpener::Open(url);
}

engine::Task<> SettingsActions::Contact(int level) {
    co_await engine::WaitFrames(10);
    const SupportMail& mail = SupportMail::Current();
    MailSender::SendMail(mail.address, mail.productName + " support request",
                         OldSettingsPopup::MailBody(level));
}

// `level` is the level being played, so the passed count is one less: at level 12 the mail says
// 11, at level 1 it says 0. The build is kMailBuild, a constant separate from the kLabelBuild
// shown in the popup.
std::string OldSettingsPopup::MailBody(int level) {
    const SupportMail& mail = SupportMail::Current();
    return "Please do not delete this text\nApp: " + mail.productName + "\n" +
           fmt::format("App version: {0} (Build: {1})\n", mail.version, kMailBuild) +
           fmt::format("Platform: {0}\n", mail.platformName) + "Version: " + mail.operatingSystem +
           "\n" + fmt::format("Levels passed: {0}\n", level - 1) + "Game center " +
           (PlayServiceManager::GameServiceAviable() ? "on" : "off");
}

// ---- the lobby's settings ----

void OldSettingsPopup::OnCreate() {
    if (_vesrionLabel)
        _vesrionLabel->SetText(
            fmt::format("version: {0}; build: {1}", SupportMail::Current().version, kLabelBuild));
    // These handlers capture only `this` and read the members at the tap, so data set again later
    // reaches them without subscribing anew.
    Bind(*this, _shopButton, [this] {
        PlayClick();
        Tasks().Start(SettingsActions::OpenShop(_gameDataRepository), "settings shop");
    });
    Bind(*this, _saveButton, [this] {
        PlayClick();
        Tasks().Start(SettingsActions::SaveProgress(_saveButton), "save progress");
    });
    Bind(*this, _moreGamesButton, [this] {
        PlayClick();
        // Set before Close, so that the popup closes with MoreGames in place of the Default from
        // OnDataSetted.
        SetResult(ResultType::MoreGames);
        Analytics::SendCustomEvent("CrossPromo_Settings");
        Close();
    });
    Bind(*this, _rateButton, [this] {
        PlayClick();
        Tasks().Start(SettingsActions::OpenPage(URIHelper::AppLink()), "rate");
    });
    Bind(*this, _privacyButton, [this] {
        PlayClick();
        Tasks().Start(SettingsActions::OpenPage(URIHelper::Privacy()), "privacy");
    });
    Bind(*this, _termsButton, [this] {
        PlayClick();
        Tasks().Start(SettingsActions::OpenPage(URIHelper::Terms()), "terms");
    });
    Bind(*this, _contactButton, [this] {
        PlayClick();
        Tasks().Start(SettingsActions::Contact(_data.Level), "contact");
    });
    if (_musicButton) Listen(_musicButton->Click.Subscribe([this] { MusicChanged(); }));
    if (_soundButton) Listen(_soundButton->Click.Subscribe([this] { SoundChanged(); }));
    if (_vibrationButton) Listen(_vibrationButton->Click.Subscribe([this] { VibrationChanged(); }));
}

void OldSettingsPopup::OnDataSetted(Data data) {
    _data = data;
    _appDataRepository = data.AppRepository;
    _gameDataRepository = data.GameRepository;
    // Clears an answer left from an earlier opening, so closing without a choice answers Default.
    SetResult(ResultType::Default);
    // Without a device record the switches keep the state they had; the shop still works, as its
    // repository is already set.
    if (!_appDataRepository) return;
    if (_musicButton) _musicButton->Init(_appDataRepository->IsMusic());
    if (_soundButton) _soundButton->Init(_appDataRepository->IsSound());
    if (_vibrationButton) _vibrationButton->Init(_appDataRepository->IsVibro());
}

void OldSettingsPopup::OnOpenStart() {
    PopupWithResult::OnOpenStart();
    // Checked at each opening, since the opt-in may have been made after the popup was built.
    if (_saveButton) _saveButton->GetNode().SetActive(!PlayServiceManager::HasAcceptSaveProgress());
}

void OldSettingsPopup::MusicChanged() {
    PlayClick();
    Analytics::SendCustomEvent("MusicChanged");
    if (!_appDataRepository || !_musicButton) return;
    bool on = _musicButton->State;
    // The stored flag and the live volume change together, so the music follows the switch at once
    // rather than at the next start.
    auto bridge = _appDataRepository->GetUpdateBridge();
    bridge->IsMusic = on;
    SoundManager::SetMusicVolume(on ? 1.f : 0.f);
}

void OldSettingsPopup::SoundChanged() {
    Analytics::SendCustomEvent("SoundChanged");
    if (!_soundButton) return;
    bool on = _soundButton->State;
    // The click is requested only when the tap turned the sound on, so switching it off asks for
    // none.
    if (on) PlayClick();
    if (!_appDataRepository) return;
    auto bridge = _appDataRepository->GetUpdateBridge();
    bridge->IsSound = on;
    SoundManager::SetSoundVolume(on ? 1.f : 0.f);
}

void OldSettingsPopup::VibrationChanged() {
    PlayClick();
    Analytics::SendCustomEvent("VibroChanged");
    if (!_appDataRepository || !_vibrationButton) return;
    bool on = _vibrationButton->State;
    auto bridge = _appDataRepository->GetUpdateBridge();
    bridge->IsVibro = on;
    platform::Haptics::SetEnabled(on);
}

void OldSettingsPopup::BackPressed() {
    Close();
    PlayClick();
}

// ---- the unused settings ----

void SettingsPopup::OnCreate() {
    for (const auto* toggle : {&_musicToggle, &_soundToggle, &_vibrationToggle})
        if (*toggle) Listen((*toggle)->ValueChanged.Subscribe([](bool) {}));
    Bind(*this, _saveButton,
         [this] { Tasks().Start(SettingsActions::SaveProgress(_saveButton), "save progress"); });
    Bind(*this, _moreGamesButton, [this] {
        SetResult(ResultType::MoreGames);
        Close();
    });
    // The pages for every language, at once.
    Bind(*this, _privacyButton,
         [] { platform::UrlOpener::Open(platform::Current().settings.siteUrl + "privacy/"); });
    // The path is joined straight onto siteUrl, so siteUrl has to end with a slash.
    Bind(*this, _termsButton,
         [] { platform::UrlOpener::Open(platform::Current().settings.siteUrl + "terms/"); });
    Bind(*this, _rateButton, [this] {
        PlayClick();
        Tasks().Start(SettingsActions::OpenPage(URIHelper::AppLink()), "rate");
    });
    Bind(*this, _contactButton, [this] {
        PlayClick();
        // This popup is given no level, so it looks up the stored game record. Without one it uses
        // level 1, and the mail then reports 0 levels passed.
        auto* game = Storage::Find<GameDataRepository>();
        Tasks().Start(SettingsActions::Contact(game ? game->CurrentLevel() : 1), "contact");
    });
}

void SettingsPopup::OnOpenStart() {
    PopupWithResult::OnOpenStart();
    if (_saveButton) _saveButton->GetNode().SetActive(!PlayServiceManager::HasAcceptSaveProgress());
}

}  // namespace hm
