#pragma once

// The daily challenge's explainer: pages to swipe with their dots, and a small running
// demonstration (a counter "n / 15" and a countdown from 02:00). The Tutor variant, opened by
// the daily flow, has one Got it button; the Info variant, the main flow's invitation, has Try
// it and Another time over a dark backdrop.

#include "engine/ui/text.h"
#include "ui/controls/page_horizontal_scroll.h"
#include "ui/controls/page_indicator.h"
#include "ui/controls/ui_button.h"
#include "ui/views/popup.h"

namespace hm::daily {

class DailyBonusPromoPopup;
class CounterAnimator;

struct DailyBonusPromo {
    enum class PopupType { Tutor = 0, Info = 1 };
    enum class ResultType { Default = 0, TryIt = 1, TryAnotherTime = 2 };
    struct Data {
        PopupType Type = PopupType::Tutor;
    };
};

class DailyBonusPromoPopup
    : public engine::ComponentBase<
          DailyBonusPromoPopup,
          PopupWithResult<DailyBonusPromo::Data, DailyBonusPromo::ResultType>> {
public:
    using PopupType = DailyBonusPromo::PopupType;
    using ResultType = DailyBonusPromo::ResultType;
    using Data = DailyBonusPromo::Data;
    static constexpr int DemonstrationDifferences = 15;
    static constexpr float DemonstrationSeconds = 120;

    engine::Ref<engine::Node> blackBlocker;
    engine::Ref<UIButton> nextButton;
    engine::Ref<UIButton> gotItButton;
    engine::Ref<UIButton> tryItButton;
    engine::Ref<UIButton> tryAnotherTimeButton;
    engine::Ref<PageIndicator> _pageIndicator;
    engine::Ref<PageHorizontalScroll> _pagesScrollView;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Text> counterText;
    engine::Ref<CounterAnimator> counterAnimator;

    void OnOpenStart() override;
    engine::Task<> PlayOpenAnimation() override { co_return; }
    engine::Task<> PlayCloseAnimation() override { co_return; }
    void BackPressed() override;

    // The demonstration's key frames.
    void StartTimer();
    void OnAnimationHandClick();
    void AddFoundItem();
    bool IsAnimationPlaying() const { return _animationPlaying; }
    int ItemCount() const { return _itemCount; }

    static std::string TimerText(float seconds);

protected:
    void OnCreate() override;
    void OnDataSetted(Data data) override;
    void Update() override;

private:
    void Next();
    void Answer(ResultType result, const char* event);
    void ShowCounter();

    PopupType _popupType = PopupType::Tutor;
    int _itemCount = 0;
    float _timer = 0;
    bool _animationPlaying = false;
    float _animationClock = 0;
};

// The demonstration's found-difference beat: one more on the counter, and a small burst.
class CounterAnimator : public engine::ComponentBase<CounterAnimator> {
public:
    engine::Ref<DailyBonusPromoPopup> dailyBonusPromoPopup;
    engine::Ref<engine::Node> uiParticle;

    void AddItem();
};

engine::Node& BuildDailyBonusPromoPopup(engine::Node& parent);

}  // namespace hm::daily
