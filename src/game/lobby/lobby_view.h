#pragma once

// The lobby's view: the play button with the current level, the coin counter (which opens the
// shop), the settings and daily-quest buttons and the strip of game-mode tiles. It raises what
// the player pressed and leaves the decision to the main flow; only the shop it opens itself.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/async/event.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "foundation/flow/view_root.h"
#include "game/economy/coin_panel_button.h"
#include "meta/quests/daily_quest_popup.h"
#include "ui/controls/ui_button.h"

namespace hm {

class GameDataRepository;
class DailyQuestDataRepository;
class Wallet;
class BoostersController;

// A tile of the mode strip (the daily challenge's is one). It is invisible and ignores taps
// until the strip shows it.
class GameModsItem : public engine::ComponentBase<GameModsItem> {
public:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    float _animationDuration = 0.5f;
    // A tile's own play button.
    engine::Event<> PlayButtonClicked;

    virtual engine::Task<> Init() { co_return; }
    virtual engine::Task<> Show();
    virtual engine::Task<> Hide();

protected:
    void Awake() override;
};

enum class ItemPosition { Left = 0, Right = 1 };

// The strip of mode tiles: its slots start collapsed and open when a tile is put in one.
class GameModsView : public engine::ComponentBase<GameModsView> {
public:
    std::vector<engine::Ref<engine::Node>> _slots;

    engine::Task<> AddItem(engine::Ref<GameModsItem> target, ItemPosition itemPosition,
                           bool animated);
    engine::Task<> RemoveItem(engine::Ref<GameModsItem> target, bool animated);
    engine::Task<> Animate(engine::Ref<engine::Node> rect, engine::Vec2 sizeDelta);
    static engine::Vec2 ResetSlotSize(engine::Vec2 target) { return {-target.x, target.y}; }

    engine::Vec2 SlotSize() const { return _slotSize; }
    engine::Node* SlotOf(const GameModsItem& item) const;

protected:
    void Awake() override;
    // Open slots stand side by side, centred; a collapsed one takes no room, so a single mode
    // sits in the middle of the strip.
    void LateUpdate() override;

private:
    engine::Vec2 _slotSize{};
    std::map<const GameModsItem*, engine::Ref<engine::Node>> _itemsBySlots;
};

class LobbyView : public engine::ComponentBase<LobbyView, SceneObject> {
public:
    engine::Event<> OnLevelClick;
    engine::Event<> OnDailyClick;
    engine::Event<> OnSettingsClick;
    engine::Event<> OnDailyQuestClick;

    engine::Ref<UIButton> _levelButton;
    engine::Ref<UIButton> _settingsButton;
    engine::Ref<DailyQuestButton> dailyQuestButton;
    engine::Ref<CoinPanelButton> coinPanel;
    engine::Ref<GameModsItem> _dailyPreview;
    engine::Ref<engine::Text> _levelLabel;
    engine::Ref<GameModsView> _gameModsView;
    engine::Ref<GameModsItem> _gameModsItem;
    engine::Ref<engine::CanvasGroup> _backgroundFirstAppearance;

    void UpdateView();
    void UpdateMainButton();
    void SetDailyQuestButtonState();
    void UpdateDailyQuestButton();
    void UpdateCoinPanel();
    engine::Task<> OpenShopPopUp();
    // Whether this run has not shown a lobby yet.
    static bool IsFirstAppearance();
    bool IsInitialized() const { return _gameDataRepository != nullptr; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Task<> Init();
    void PlayBackgroundAnimation();
    void OpenLevel();
    void OpenSettings();
    void OpenDaily();
    void OnDailyQuestButtonClicked();
    void OpenShop();

    GameDataRepository* _gameDataRepository = nullptr;
    std::shared_ptr<Wallet> _wallet;
    std::shared_ptr<BoostersController> _boostersController;
};

}  // namespace hm
