#pragma once

// The chest at the end of a chest sprint: one tap opens it and grants its freezes, hints and
// coins; a rewarded ad grants them a second time, counted up on screen. The back key does
// nothing while it is shown, and its layout takes the whole screen's input.

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "foundation/records/game_data_repository.h"
#include "game/economy/chest_sprint.h"
#include "ui/controls/ui_button.h"
#include "ui/views/popup.h"

namespace hm {

struct ChestPopupData {
    GameDataRepository* GameDataRepository = nullptr;
    int CurrentChestSprintNumber = 1;
};

class ChestPopup : public engine::ComponentBase<ChestPopup, Popup<ChestPopupData>>,
                   public IBackKeyBlocker {
public:
    using Data = ChestPopupData;

    engine::Ref<engine::Node> container;
    engine::Ref<engine::Node> rays;
    engine::Ref<engine::CanvasGroup> chestClosed, chestOpened, present;
    engine::Ref<engine::Node> freeze, hint, coin;
    engine::Ref<engine::Text> freezeCounter, hintCounter, coinCounter;
    engine::Ref<UIButton> tapToOpenButton, getX2Button, getSmallButton, getBigButton;
    engine::Ref<engine::Text> getX2ButtonText;

    const ChestContents& CurrentPresent() const { return _currentPresent; }

    void OnCreate() override;
    void OnOpenStart() override;
    engine::Task<> PlayOpenAnimation() override;
    void OnCloseStart() override;
    engine::Task<> PlayCloseAnimation() override { co_return; }
    void BackPressed() override {}
    bool BlocksBackKey() const override { return true; }
    void StopBackgroundAnimation();

protected:
    void OnDataSetted(Data data) override;

private:
    engine::Task<> TapToOpen();
    engine::Task<> DoubleContents();
    engine::Task<> CountUpToDouble();
    void Grant();
    void ShowCounters();

    GameDataRepository* _gameDataRepository = nullptr;
    int _currentChestSprintNumber = 1;
    ChestContents _currentPresent;
};

}  // namespace hm
