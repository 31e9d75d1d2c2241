#pragma once

// The level screen's heads-up display: the pause button, the two booster buttons and the coin
// counter. UIView turns their clicks into four events; UIViewController is the relay a level's
// controller listens to, made anew for every level and detached when that level ends, so the
// HUD never carries the relays of finished levels.

#include "engine/async/event.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "foundation/flow/view_root.h"
#include "ui/controls/ui_button.h"

namespace hm {

// A booster button's two faces: the price while the stock is empty, else the count.
class BoosterFaces {
public:
    engine::Ref<engine::Node> costPanel;
    engine::Ref<engine::Text> costText;
    engine::Ref<engine::Node> countPanel;
    engine::Ref<engine::Text> countText;

    // Only 0 counts as empty: a stock below zero still shows its number.
    void SetCount(int count);
};

class FreezeButton : public engine::ComponentBase<FreezeButton, UIButton>, public BoosterFaces {
public:
    // Takes taps at once when enabled, stops at once when not; the fade takes 0.5 s.
    engine::Task<> SetEnabled(bool state);
    bool TakesInput() const;

protected:
    void Awake() override;

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
};

// Never disabled: a second hint while one shows is refused by the level's controller.
class HintButton : public engine::ComponentBase<HintButton, UIButton>, public BoosterFaces {
protected:
    void Awake() override;
};

// The coin balance with a plus mark while it is below the cheaper booster; a tap opens the shop
// (what it opens is its owner's business).
class CoinCounter : public engine::ComponentBase<CoinCounter, UIButton> {
public:
    engine::Ref<engine::Text> counter;
    engine::Ref<engine::Node> plusIcon;

    void UpdatePanel();
    void OnClick() override;
};

// Blinks its object (1.5 s shown, 1.5 s hidden) from 10 s after it starts, while a rewarded ad
// is ready; shown steadily otherwise.
class AdBlink : public engine::ComponentBase<AdBlink> {
public:
    engine::Ref<engine::Node> _object;

    void Stop();
    void Reset();

protected:
    void Start() override { _started = true; }
    void Update() override;

private:
    bool _started = false;
    float _time = 0;
};

class UIView : public engine::ComponentBase<UIView, SceneObject> {
public:
    engine::Ref<UIButton> pauseButton;
    engine::Ref<FreezeButton> freezeButton;
    engine::Ref<HintButton> hintButton;
    engine::Ref<CoinCounter> coinPanel;

    engine::Event<> OnPauseClicked;
    engine::Event<> OnFreezeClicked;
    engine::Event<> OnHintClicked;
    engine::Event<> OnCoinPanelClicked;

    void SetHintCount(int count);
    void SetFreezeCount(int count);
    void UpdateCoinPanel();
    engine::Task<> EnableFreezeButton(bool state);

protected:
    void Awake() override;

private:
    void Clicked(engine::Event<>& event);
};

class UIViewController {
public:
    explicit UIViewController(UIView& view);
    UIViewController(const UIViewController&) = delete;
    UIViewController& operator=(const UIViewController&) = delete;

    engine::Event<> OnPauseClicked;
    engine::Event<> OnFreezeClicked;
    engine::Event<> OnHintClicked;
    engine::Event<> OnCoinPanelClicked;

    engine::Task<> EnableFreezeButton(bool state);
    void UpdateCoinPanel();
    // Lets go of the HUD; a later click reaches the newer relays only.
    void Detach() { _relays.Clear(); }

private:
    engine::Ref<UIView> _view;
    engine::Subscriptions _relays;
};

}  // namespace hm
