/*
 * Runs the chest popup from data to reward. OnDataSetted resets the visuals and works out the
 * contents, a tap then grants and reveals them, and a watched ad grants the same contents again.
 * All these steps share _currentPresent, which stays unchanged between the two grants. The closing
 * buttons grant nothing, because the reward is already stored by the time they appear. References
 * to nodes are checked before use, so a layout may leave parts out.
 */
#include "meta/chest/chest_popup.h"

#include <string>

#include "ads_analytics/ads/advertisement.h"
#include "ads_analytics/analytics/analytics.h"
#include "content/remote_config/remote_game_config.h"
#include "engine/async/task_utils.h"
#include "engine/log/log.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"
#include "game/economy/rewarded_ads.h"
#include "game/economy/wallet.h"
#include "meta/meta_popup_support.h"

namespace hm {

using meta::GetText;
using meta::PlayClick;

using namespace std::chrono_literals;

namespace {
void SetShown(const engine::Ref<UIButton>& button, bool shown) {
    if (button) button->GetNode().SetActive(shown);
}

void StartRays(engine::Node& rays) {
    // A turn left over from an earlier showing is stopped first, or two tweens would rotate the
    // same node.
    engine::Tweens::Kill(rays);
    rays.Transform().SetRotation(0);
    // One turn in 60 s is 6 degrees a second. Linear easing keeps the speed even where one loop
    // meets the next.
    engine::Tweens::Rotate(rays, 360, 60s).SetEase(engine::Ease::Linear).SetLoops(-1);
}
}  // namespace

void ChestPopup::OnCreate() {
    // Turns a coroutine method into a click handler that starts it among the popup's tasks. The
    // inner lambda copies step and name, so it does not depend on start, which ends with OnCreate.
    auto start = [this](engine::Task<> (ChestPopup::*step)(), const char* name) {
        return [this, step, name] { Tasks().Start((this->*step)(), name); };
    };
    if (tapToOpenButton)
        Listen(tapToOpenButton->Click.Subscribe(start(&ChestPopup::TapToOpen, "chest open")));
    if (getX2Button)
        Listen(getX2Button->Click.Subscribe(start(&ChestPopup::DoubleContents, "chest x2")));
    if (getSmallButton)
        Listen(getSmallButton->Click.Subscribe([this] {
            Analytics::SendCustomEvent("get_chestX1");
            PlayClick();
            Close();
        }));
    if (getBigButton)
        Listen(getBigButton->Click.Subscribe([this] {
            Analytics::SendCustomEvent("get_close");
            PlayClick();
            Close();
        }));
}

void ChestPopup::OnDataSetted(Data data) {
    _gameDataRepository = data.GameDataRepository;
    _currentChestSprintNumber = data.CurrentChestSprintNumber;
    _currentPresent = {};
    if (getX2ButtonText) getX2ButtonText->SetText(GetText("get") + " x2");
    // Puts back what TapToOpen changes: it shrinks the open chest to 0.5 and grows the present to
    // 1, so a popup shown again must start from the opposite values.
    if (chestClosed) chestClosed->SetAlpha(1);
    if (chestOpened) {
        chestOpened->SetAlpha(0);
        chestOpened->GetNode().Transform().SetLocalScale({1, 1});
    }
    if (present) {
        present->SetAlpha(0);
        present->GetNode().Transform().SetLocalScale({0.5f, 0.5f});
    }
    SetShown(tapToOpenButton, true);
    SetShown(getX2Button, false);
    SetShown(getSmallButton, false);
    SetShown(getBigButton, false);

    ConfigData tuning = RemoteGameConfig::Data();
    _currentPresent =
        GetChestContents(_currentChestSprintNumber, tuning.boosterSet, tuning.coinSet);
    engine::Log::Info("Booster set item pair: freeze - {0}, hint - {1}", _currentPresent.rawFreezes,
                      _currentPresent.rawHints);
    engine::Log::Info("Coin set item: coin - {0}", _currentPresent.rawCoins);
    // A card shows only when its raw amount is not zero, while the counters and Grant use the
    // amounts without the raw prefix.
    if (freeze) freeze->SetActive(_currentPresent.rawFreezes != 0);
    if (hint) hint->SetActive(_currentPresent.rawHints != 0);
    if (coin) coin->SetActive(_currentPresent.rawCoins != 0);
    ShowCounters();
}

void ChestPopup::ShowCounters() {
    if (freezeCounter) freezeCounter->SetText(std::to_string(_currentPresent.freezes));
    if (hintCounter) hintCounter->SetText(std::to_string(_currentPresent.hints));
    if (coinCounter) coinCounter->SetText(std::to_string(_currentPresent.coins));
}

void ChestPopup::OnOpenStart() {
    Analytics::SendCustomEvent("chest_shown");
    if (rays) StartRays(*rays);
}

// The fade is started but not awaited. It lasts as long as the scale, 0.5 s, so waiting for the
// scale covers both. OutBack overshoots full size a little before settling. Without a container
// the animation ends at once.
engine::Task<> ChestPopup::PlayOpenAnimation() {
    if (!container) co_return;
    engine::Node& content = *container;
    auto* group = content.GetComponent<engine::CanvasGroup>();
    if (group) {
        group->SetAlpha(0);
        engine::Tweens::Fade(*group, 1, 0.5s);
    }
    content.Transform().SetLocalScale({0.3f, 0.3f});
    co_await engine::Tweens::Scale(content, 1, 0.5s).SetEase(engine::Ease::OutBack);
}

void ChestPopup::OnCloseStart() {
    StopBackgroundAnimation();
}

// The rays' turn loops without end, so it has to be killed by hand.
void ChestPopup::StopBackgroundAnimation() {
    if (rays) engine::Tweens::Kill(*rays);
}

// Adds the current contents to the stored bonuses. TapToOpen and DoubleContents each call it once
// per run, so a stock of 10 freezes and a chest of 3 go to 13, then 16 after the ad. Without a
// repository nothing is granted.
void ChestPopup::Grant() {
    if (!_gameDataRepository) return;
    // Stored at once, not at the end of the animation after it: a game closed meanwhile keeps
    // what the player was shown.
    auto bridge = _gameDataRepository->GetUpdateBridge();
    bridge->BonusFreezeCount = SaturatingAdd(bridge->BonusFreezeCount, _currentPresent.freezes);
    bridge->BonusHintCount = SaturatingAdd(bridge->BonusHintCount, _currentPresent.hints);
    bridge->coinCount = SaturatingAdd(bridge->coinCount, _currentPresent.coins);
}

engine::Task<> ChestPopup::TapToOpen() {
    Analytics::SendCustomEvent("chest_tap_to_open");
    PlayClick();
    // No await stands between the grant and hiding the button, so the coroutine cannot pause with
    // the reward stored and the button still showing.
    Grant();
    SetShown(tapToOpenButton, false);
    if (chestClosed) engine::Tweens::Fade(*chestClosed, 0, 0.8s);
    // Only this fade is awaited; the closed chest fades out alongside it over the same 0.8 s.
    if (chestOpened) co_await engine::Tweens::Fade(*chestOpened, 1, 0.8s);
    co_await engine::Delay(500ms);
    if (chestOpened) {
        engine::Tweens::Fade(*chestOpened, 0, 0.5s);
        engine::Tweens::Scale(chestOpened->GetNode(), 0.5f, 0.5s);
    }
    if (present) {
        engine::Tweens::Fade(*present, 1, 0.5s);
        co_await engine::Tweens::Scale(present->GetNode(), 1, 0.5s);
    }
    SetShown(getX2Button, true);
    SetShown(getSmallButton, true);
}

engine::Task<> ChestPopup::DoubleContents() {
    Analytics::SendCustomEvent("get_chestX2");
    PlayClick();
    // Any result but Success leaves both buttons in place, so the player can try the ad again or
    // take the single reward.
    if (co_await Advertisement::Rewarded().ShowAsync() != AdDisplayResult::Success) {
        ShowNoAdDialog();
        co_return;
    }
    Grant();  // Before the count-up: quitting during it must not cost the reward.
    SetShown(getX2Button, false);
    SetShown(getSmallButton, false);
    SetShown(getBigButton, true);
    co_await engine::Delay(500ms);
    co_await CountUpToDouble();
}

// Counts each amount up to its double, one counter after another: 3 freezes show 4, 5 and 6, a
// tenth of a second apart. An amount of 0 is skipped. The display alone changes here; Grant has
// already stored the reward.
engine::Task<> ChestPopup::CountUpToDouble() {
    const std::pair<int, engine::Ref<engine::Text>> counters[] = {
        {_currentPresent.freezes, freezeCounter},
        {_currentPresent.hints, hintCounter},
        {_currentPresent.coins, coinCounter}};
    for (const auto& [amount, text] : counters) {
        for (int step = 1; step <= amount; ++step) {
            if (text) text->SetText(std::to_string(SaturatingAdd(amount, step)));
            co_await engine::Delay(100ms);
        }
    }
}

}  // namespace hm
