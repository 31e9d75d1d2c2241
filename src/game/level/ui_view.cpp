/*
 * Carries clicks from the HUD's buttons to the level and values from the level back to the HUD. A
 * button's Click passes through UIView::Clicked, which plays the sound and raises the view's
 * event; UIViewController raises its own event of the same name in turn. In the other direction
 * counts, coins and the freeze button's state are pushed in by calls, and nothing here watches the
 * stock or the purse for changes.
 */
#include "game/level/ui_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/remote_config/remote_game_config.h"
#include "engine/runtime/runtime.h"
#include "engine/tween/tweens.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/records/game_data_repository.h"
#include "foundation/records/storage.h"
#include "game/level/level_services.h"

namespace hm {

using namespace std::chrono_literals;

// Exactly one panel is active: 0 shows the price, while 3 or -1 shows the count panel with that
// number.
void BoosterFaces::SetCount(int count) {
    if (costPanel) costPanel->SetActive(count == 0);
    if (countPanel) countPanel->SetActive(count != 0);
    if (countText) countText->SetText(std::to_string(count));
}

// ---- FreezeButton ----

void FreezeButton::Awake() {
    UIButton::Awake();
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    // SetEnabled works through this group, so one is added when the layout brings none.
    if (!_canvasGroup) _canvasGroup = &GetNode().AddComponent<engine::CanvasGroup>();
    // The prices are written once per screen; a later remote change shows on the next load.
    if (costText) costText->SetText(std::to_string(RemoteGameConfig::Data().coinsFreeze));
}

// Input is switched before the wait, so it does not depend on the fade finishing. Killing the
// running fade first keeps two of them from pulling the opacity in opposite directions when the
// state flips within the 0.5 s.
engine::Task<> FreezeButton::SetEnabled(bool state) {
    engine::Ref<engine::CanvasGroup> group = _canvasGroup;
    if (!group) co_return;
    group->SetInteractable(state);
    group->SetBlocksRaycasts(state);
    engine::Tweens::Kill(*group);
    co_await engine::Tweens::Fade(*group, state ? 1.f : 0.f, 0.5s);
}

// Reads the input flags, not the opacity, so it is already true while the button is still fading
// in. A button without a group counts as taking input.
bool FreezeButton::TakesInput() const {
    return !_canvasGroup || (_canvasGroup->Interactable() && _canvasGroup->BlocksRaycasts());
}

void HintButton::Awake() {
    UIButton::Awake();
    if (costText) costText->SetText(std::to_string(RemoteGameConfig::Data().coinsHint));
}

// ---- CoinCounter ----

void CoinCounter::UpdatePanel() {
    // A missing repository reads as 0 coins.
    auto* repository = Storage::Find<GameDataRepository>();
    int coins = repository ? repository->CoinCount() : 0;
    ConfigData config = RemoteGameConfig::Data();
    if (counter) counter->SetText(std::to_string(coins));
    // With prices of 50 and 30, the plus shows at 29 coins and is gone at 30, when the cheaper
    // booster can be bought.
    if (plusIcon) plusIcon->SetActive(coins < std::min(config.coinsFreeze, config.coinsHint));
}

void CoinCounter::OnClick() {
    UIButton::OnClick();
    // Sent for every call, also when the frame's gate dropped this click.
    SendLevelEvent("wallet_to_shop");
}

// ---- AdBlink ----

void AdBlink::Update() {
    // Time counts only after Start and keeps running while no ad is ready, so a blink that begins
    // late joins the same rhythm. At 10 s, 10 / 1.5 floors to 6, which is even, so the object
    // stays shown; at 10.5 s it becomes 7 and hides, and at 12 s it is 8 and shows again.
    if (!_started) return;
    _time += static_cast<float>(engine::Runtime::Get().GetScheduler().DeltaTime());
    if (_time < 10 || !_object) return;
    if (LevelServices::Current().isRewardedReady()) {
        auto periods = static_cast<long long>(std::floor(_time / 1.5f));
        _object->SetActive(periods % 2 == 0);
    } else {
        _object->SetActive(true);
    }
}

// Shows the object first, since the blink may have been in its hidden half.
void AdBlink::Stop() {
    if (_object) _object->SetActive(true);
    _started = false;
}

// Starts the 10 s wait over but leaves `_started` alone, so it does not wake a blink that Stop has
// ended.
void AdBlink::Reset() {
    if (_object) _object->SetActive(true);
    _time = 0;
}

// ---- UIView ----

void UIView::Awake() {
    if (pauseButton) Listen(pauseButton->Click.Subscribe([this] { Clicked(OnPauseClicked); }));
    if (freezeButton) Listen(freezeButton->Click.Subscribe([this] { Clicked(OnFreezeClicked); }));
    if (hintButton) Listen(hintButton->Click.Subscribe([this] { Clicked(OnHintClicked); }));
    if (coinPanel) Listen(coinPanel->Click.Subscribe([this] { Clicked(OnCoinPanelClicked); }));
}

// The sound comes before the event, so it plays whatever the listeners then do.
void UIView::Clicked(engine::Event<>& event) {
    SoundManager::PlaySound(SoundStorage::Instance().ButtonClick);
    event.Raise();
}

void UIView::SetHintCount(int count) {
    if (hintButton) hintButton->SetCount(count);
}

void UIView::SetFreezeCount(int count) {
    if (freezeButton) freezeButton->SetCount(count);
}

void UIView::UpdateCoinPanel() {
    if (coinPanel) coinPanel->UpdatePanel();
}

engine::Task<> UIView::EnableFreezeButton(bool state) {
    if (freezeButton) co_await freezeButton->SetEnabled(state);
}

// ---- UIViewController ----

UIViewController::UIViewController(UIView& view) : _view(&view) {
    // The relays capture `this`, which is why the class cannot be copied: a copy's relays would
    // still raise the first object's events.
    _relays += view.OnPauseClicked.Subscribe([this] { OnPauseClicked.Raise(); });
    _relays += view.OnFreezeClicked.Subscribe([this] { OnFreezeClicked.Raise(); });
    _relays += view.OnHintClicked.Subscribe([this] { OnHintClicked.Raise(); });
    _relays += view.OnCoinPanelClicked.Subscribe([this] { OnCoinPanelClicked.Raise(); });
}

engine::Task<> UIViewController::EnableFreezeButton(bool state) {
    // The local reference lives in the coroutine's own frame, so the wait does not lean on the
    // `_view` member.
    engine::Ref<UIView> view = _view;
    if (view) co_await view->EnableFreezeButton(state);
}

void UIViewController::UpdateCoinPanel() {
    if (_view) _view->UpdateCoinPanel();
}

}  // namespace hm
