#pragma once

// The two popups that celebrate a won level. LevelCompletePopup follows every won main level:
// the finished pictures with their differences marked, turning rays, the chest-sprint strip
// (with the chest at a sprint's end), coins and quests, and Continue, Home, Shop and More games;
// on one configured level a short tutorial points at the quest button. StageCompletePopup
// follows a won daily stage with a strip of the three stages. Both show and hide at once and
// take the whole screen's input.

#include <memory>
#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/coin_panel_button.h"
#include "game/level/ui_view.h"
#include "meta/quests/daily_quest_popup.h"
#include "ui/views/popup.h"

namespace hm {

struct WinPopupData {
    GameDataRepository* GameRepository = nullptr;
    DailyQuestDataRepository* QuestRepository = nullptr;
    std::shared_ptr<DailyQuestConfigProvider> Provider;
};

// What both win popups show and how they show it; the popups add their own strip and buttons.
class WinPopupParts {
public:
    float targetMatchWidthOrHeight = 0.9f;
    engine::Ref<engine::Node> rays;
    engine::Ref<engine::Node> levelSketchParent;
    float pointPositionsRecalculationMultiplier = 0.8f;
    engine::Ref<engine::Text> header;
    engine::Ref<engine::Image> bonusProgressScale;
    engine::Ref<engine::Text> bonusProgressText;
    engine::Ref<UIButton> homeButton;
    engine::Ref<UIButton> shopButton;
    engine::Ref<UIButton> moreGamesButton;
    engine::Ref<UIButton> continueButton;
    engine::Ref<DailyQuestButton> dailyQuestButton;
    engine::Ref<CoinPanelButton> coinPanelButton;

protected:
    void FindScaler(engine::Node& node);
    // Scaling, rays and the copy of the pictures, as the popup opens.
    void ShowScene();
    // The copy destroyed, the rays stopped, the scaling eased back.
    void HideScene();
    void StopBackgroundAnimation();
    // The bar from (done - 1) / total to done / total, after a quarter second.
    engine::Task<> FillStrip(int done, int total);
    void SetStripText(int done, int total);
    engine::Task<> ShowShop(GameDataRepository* repository, const char* event);
    // A press of the quests button: false while a round is on already; else the click is
    // played, the banner hidden, and QuestsRound follows.
    bool StartQuestsRound();
    // The quests above the popup, and the counters they may have changed. On Default the player
    // is back on this popup, whose quests button may be pressed again.
    engine::Task<DailyQuestPopupResult> QuestsRound(WinPopupData data);

    engine::Ref<engine::CanvasScaler> _canvasScaler;
    float _previousMatchInPopupManager = 0;
    engine::Ref<engine::Node> _levelSketch;
    engine::Tween _raysTween;
    engine::Tween _barTween;
    // The quests are open, or their answer is being carried out: the quests button stays
    // pressable above the overlay, and a second round answered after the popup has closed
    // would leave the overlay up with nothing to press.
    bool _inQuests = false;
};

enum class LevelCompleteResult { Default = 0, Home = 1, Continue = 2, ExitToDailyFlow = 3 };

class LevelCompletePopup
    : public engine::ComponentBase<LevelCompletePopup,
                                   PopupWithResult<WinPopupData, LevelCompleteResult>>,
      public WinPopupParts,
      public IBackKeyBlocker {
public:
    using ResultType = LevelCompleteResult;

    engine::Ref<engine::Node> bonusProgressPanel;
    engine::Ref<engine::Node> dailyQuestTutorBubble;
    engine::Ref<engine::CanvasGroup> dailyQuestTutorBlocker;
    engine::Ref<engine::Node> upperBlocker;
    bool dailyQuestTutorIsOn = false;

    void OnCreate() override;
    void OnOpenStart() override;
    void OnCloseStart() override;
    engine::Task<> PlayOpenAnimation() override { co_return; }
    engine::Task<> PlayCloseAnimation() override { co_return; }
    void BackPressed() override;
    // The tutorial's blocker, and the moment a chest is about to open, keep the key away.
    bool BlocksBackKey() const override;

    void SetResultForExitToDF() { SetResult(ResultType::ExitToDailyFlow); }
    void StopBackgroundAnimation() { WinPopupParts::StopBackgroundAnimation(); }
    int CurrentChestSprintNumber() const { return _currentChestSprintNumber; }

protected:
    void OnDataSetted(WinPopupData data) override;

private:
    int FinishedLevel() const;
    engine::Task<> ChestStrip();
    engine::Task<> QuestTutorial();
    void ShowTutorial();
    void HideTutorial();
    engine::Task<> ContinueClicked();
    engine::Task<> DailyQuestClicked();

    WinPopupData _data;
    int _currentChestSprintNumber = 1;
};

struct StageCompleteData {
    WinPopupData Popup;
    int Stage = 1;  // the stage just won, 1 to 3
    bool IsContinueButtonAdIconActive = false;
};

enum class StageCompleteResult { Default = 0, Home = 1, Continue = 2 };

class StageCompletePopup
    : public engine::ComponentBase<StageCompletePopup,
                                   PopupWithResult<StageCompleteData, StageCompleteResult>>,
      public WinPopupParts {
public:
    using ResultType = StageCompleteResult;
    static constexpr int kStages = 3;

    engine::Ref<engine::Text> continueButtonLabel;
    engine::Ref<engine::Node> continueButtonAdIcon;

    void OnCreate() override;
    void OnOpenStart() override;
    void OnCloseStart() override;
    engine::Task<> PlayOpenAnimation() override { co_return; }
    engine::Task<> PlayCloseAnimation() override { co_return; }
    void BackPressed() override;

    void SetContinueButtonAdIcon(bool active);
    void StopBackgroundAnimation() { WinPopupParts::StopBackgroundAnimation(); }

protected:
    void OnDataSetted(StageCompleteData data) override;

private:
    engine::Task<> ContinueClicked();
    engine::Task<> DailyQuestClicked();

    StageCompleteData _data;
};

engine::Node& BuildLevelCompletePopup(engine::Node& parent);
engine::Node& BuildStageCompletePopup(engine::Node& parent);

}  // namespace hm
