/*
 * Gives the three consent popups their behaviour: OnCreate binds the buttons, the switch and the
 * links, and the handlers play the click, set an answer and close. In the two popups with a
 * result, OnOpenStart first puts in a default, which is what remains when the back key closes
 * them. The welcome popup has no result; its links open pages and leave it open, and its button
 * reports an event and closes it.
 */
#include "services/consent/consent_popups.h"

#include <chrono>

#include "ads_analytics/analytics/analytics.h"
#include "content/remote_config/remote_game_config.h"
#include "engine/tween/tweens.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/records/app_data_repository.h"
#include "foundation/records/storage.h"
#include "platform/url_opener.h"

namespace hm {
namespace {

using namespace std::chrono_literals;

}  // namespace

// ---- advertising preferences ----

void AdvertisingPreferencesPopup::OnCreate() {
    // A control that the layout left unset is passed over, and the others still work.
    if (_saveButton) Listen(_saveButton->Click.Subscribe([this] { Save(); }));
    if (_backButton) Listen(_backButton->Click.Subscribe([this] { Back(); }));
    if (_toggle) Listen(_toggle->Changed.Subscribe([this](bool on) { ToggleChanged(on); }));
}

// isAllowAds is written only by ToggleChanged, so it follows the switch: with the switch off,
// isAllow = true turns both on, while isAllow = false changes neither.
void AdvertisingPreferencesPopup::OnDataSetted(Data data) {
    // A different value flips the switch, and so runs its handler.
    if (_toggle) _toggle->SetIsOn(data.isAllow);
}

void AdvertisingPreferencesPopup::OnOpenStart() {
    // BackPressed sets no result of its own, so this is its answer; it also replaces one left by
    // an earlier opening.
    SetResult(false);
}

void AdvertisingPreferencesPopup::ToggleChanged(bool state) {
    PlayClick();
    isAllowAds = state;
}

void AdvertisingPreferencesPopup::Back() {
    PlayClick();
    SetResult(false);
    Close();
}

void AdvertisingPreferencesPopup::BackPressed() {
    Close();
    PlayClick();
}

void AdvertisingPreferencesPopup::Save() {
    PlayClick();
    // The save is started and not awaited, so a slow repository holds up neither the answer nor
    // the closing.
    Tasks().Start(SaveStep(false));
    SetResult(true);
    Close();
}

engine::Task<> AdvertisingPreferencesPopup::SaveStep(bool /*unused*/) {
    AppDataRepository* device = co_await Storage::GetRepository<AppDataRepository>();
    if (!device) co_return;
    // The device record keeps no field for the choice (the opener reads `isAllowAds` with the
    // result), so the bridge writes the record back as it is.
    auto bridge = device->GetUpdateBridge();
}

// ---- personalisation ----

void PersonalizePopup::OnCreate() {
    if (_acceptButton) {
        Listen(_acceptButton->Click.Subscribe([this] {
            PlayClick();
            SetResult(PersonalizeResult::Accept);
            Close();
        }));
    }
    if (_textClickHandler) {
        Listen(_textClickHandler->LinkClicked.Subscribe(
            [this](const std::string& id) { LinkClicked(id); }));
        _textClickHandler->Init(HyperlinkClicker::HitCamera());
    }
}

void PersonalizePopup::OnOpenStart() {
    SetResult(PersonalizeResult::Default);
}

void PersonalizePopup::LinkClicked(const std::string& id) {
    PlayClick();
    // A link with another id plays the click and leaves the popup open with its result unchanged.
    if (id != Hyperlinks::Options) return;
    SetResult(PersonalizeResult::Options);
    Close();
}

void PersonalizePopup::BackPressed() {
    Close();
    PlayClick();
}

// ---- welcome ----

void WelcomeTermsPopup::OnCreate() {
    // Looked up once for PlayOpenAnimation; without a group the panel only scales.
    if (container) _containerCanvasGroup = container->GetComponent<engine::CanvasGroup>();
    if (_acceptButton) Listen(_acceptButton->Click.Subscribe([this] { Continue(); }));
    if (_textClickHandler) {
        Listen(_textClickHandler->LinkClicked.Subscribe(
            [this](const std::string& id) { LinkClicked(id); }));
        _textClickHandler->Init(HyperlinkClicker::HitCamera());
    }
}

engine::Task<> WelcomeTermsPopup::PlayOpenAnimation() {
    engine::Node* content = container.Get();
    if (!content) co_return;
    if (engine::CanvasGroup* group = _containerCanvasGroup.Get()) {
        // The fade is not awaited and runs beside the scale. Both take 0.5 s, and the opening ends
        // with the scale.
        group->SetAlpha(0);
        engine::Tweens::Fade(*group, 1, 0.5s);
    }
    // Grows from 30% of its size; OutBack goes a little past 1 before it settles there.
    content->Transform().SetLocalScale({0.3f, 0.3f});
    co_await engine::Tweens::Scale(*content, 1, 0.5s).SetEase(engine::Ease::OutBack);
}

void WelcomeTermsPopup::LinkClicked(const std::string& id) {
    PlayClick();
    if (id == Hyperlinks::Terms) {
        (void)platform::UrlOpener::Open(URIHelper::Terms());
    } else if (id == Hyperlinks::Privacy) {
        (void)platform::UrlOpener::Open(URIHelper::Privacy());
    }
}

// The acceptance is not stored here, so an opener that must remember it has to do so itself.
void WelcomeTermsPopup::Continue() {
    PlayClick();
    Analytics::SendCustomEvent("WelcomeScreenAccept");
    Close();
}

}  // namespace hm
