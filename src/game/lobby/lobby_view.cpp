/*
 * Runs the lobby on screen: it fetches the saved data, fills in the level, coins and quests, and
 * turns button presses into events. Awake subscribes to the buttons, Start launches the
 * asynchronous Init, and only after Init has the repository can the level text and the shop work.
 * The strip opens and collapses its slots by changing their widths and re-centres them each frame,
 * while each tile controls its own visibility. Nodes can vanish during an await, so the coroutines
 * test their Refs again afterwards.
 */
#include "game/lobby/lobby_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "daily/data/daily_utils.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout_rebuilder.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/records/game_data_repository.h"
#include "foundation/records/storage.h"
#include "game/economy/boosters_controller.h"
#include "game/economy/wallet.h"
#include "meta/quests/daily_quest_data_repository.h"
#include "meta/shop/shop_popup.h"
#include "ui/views/popup_manager.h"

namespace hm {

using namespace std::chrono_literals;

// ---- mode tiles ----

void GameModsItem::Awake() {
    // A builder may have set the group already; otherwise the one on the tile's own node is used.
    // With no group at all, Show and Hide do nothing.
    if (!_canvasGroup) _canvasGroup = GetNode().GetComponent<engine::CanvasGroup>();
    if (engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(0);
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
}

engine::Task<> GameModsItem::Show() {
    if (engine::CanvasGroup* group = _canvasGroup.Get()) {
        co_await engine::Tweens::Fade(*group, 1, 0s);
        // The tile may have been destroyed during the fade, so the group is fetched again. Taps
        // are let in only once the tile is fully visible.
        if (engine::CanvasGroup* still = _canvasGroup.Get()) {
            still->SetInteractable(true);
            still->SetBlocksRaycasts(true);
        }
    }
}

engine::Task<> GameModsItem::Hide() {
    if (engine::CanvasGroup* group = _canvasGroup.Get()) {
        co_await engine::Tweens::Fade(*group, 0, 0s);
        if (engine::CanvasGroup* still = _canvasGroup.Get()) {
            still->SetInteractable(false);
            still->SetBlocksRaycasts(false);
        }
    }
}

// ---- the strip ----

void GameModsView::Awake() {
    engine::Vec2 size = Transform().SizeDelta();
    // An empty list counts as one slot, which avoids a division by zero. With two slots in a strip
    // 960 wide, each gets 480.
    float count = _slots.empty() ? 1.0f : static_cast<float>(_slots.size());
    _slotSize = {size.x / count, size.y};
    // A collapsed slot has its full width negated, here -480, and LateUpdate counts that as no
    // width. An animated opening therefore runs from -480 to 480, and the slot takes room only
    // once its width passes zero.
    for (auto& slot : _slots)
        if (engine::Node* node = slot.Get())
            node->Transform().SetSizeDelta(ResetSlotSize(_slotSize));
}

void GameModsView::LateUpdate() {
    // Positive widths are summed and laid out from the left edge of a centred run. With two open
    // slots of 480, the total is 960, left starts at -480 and the centres land on -240 and 240.
    // With only the right one open, the total is 480, the left slot adds nothing and the right one
    // lands on 0.
    float total = 0;
    for (auto& slot : _slots)
        if (engine::Node* node = slot.Get())
            total += std::max(0.f, node->Transform().SizeDelta().x);
    float left = -total / 2;
    for (auto& slot : _slots) {
        engine::Node* node = slot.Get();
        if (!node) continue;
        float width = std::max(0.f, node->Transform().SizeDelta().x);
        // The anchors are reset to the middle because the positions below are measured from the
        // strip's centre. This replaces the quarter anchors that the layout gave the slots.
        node->Transform().SetAnchorMin({0.5f, 0.5f});
        node->Transform().SetAnchorMax({0.5f, 0.5f});
        node->Transform().SetPivot({0.5f, 0.5f});
        node->Transform().SetAnchoredPosition({left + width / 2, 0});
        left += width;
    }
}

engine::Task<> GameModsView::AddItem(engine::Ref<GameModsItem> target, ItemPosition itemPosition,
                                     bool animated) {
    if (!target) co_return;
    // Init is virtual and may take time, so the tile and its slot are both checked after it. An
    // index outside the slot list ends the call quietly.
    co_await target->Init();
    auto index = static_cast<std::size_t>(itemPosition);
    if (!target || index >= _slots.size() || !_slots[index]) co_return;
    engine::Ref<engine::Node> slot = _slots[index];
    // The slot is remembered by tile, which is how RemoveItem and SlotOf find it later.
    _itemsBySlots[target.Get()] = slot;
    target->GetNode().SetParent(*slot);
    if (animated)
        co_await Animate(slot, _slotSize);
    else
        slot->Transform().SetSizeDelta(_slotSize);
    // The tile appears after its slot has reached full size, so it is not seen squeezed into a
    // narrow one.
    if (target) co_await target->Show();
}

engine::Task<> GameModsView::RemoveItem(engine::Ref<GameModsItem> target, bool animated) {
    if (!target) co_return;
    auto found = _itemsBySlots.find(target.Get());
    if (found == _itemsBySlots.end()) co_return;
    engine::Ref<engine::Node> slot = found->second;
    // The order is the reverse of AddItem: the tile disappears first, then its slot closes.
    co_await target->Hide();
    if (!slot) co_return;
    engine::Vec2 size = slot->Transform().SizeDelta();
    // The slot is expected to be open here: a width of 480 becomes -480, the same collapsed size
    // that Awake sets.
    engine::Vec2 collapsed{-size.x, size.y};
    if (animated)
        co_await Animate(slot, collapsed);
    else
        slot->Transform().SetSizeDelta(collapsed);
}

engine::Task<> GameModsView::Animate(engine::Ref<engine::Node> rect, engine::Vec2 sizeDelta) {
    if (!rect) co_return;
    // The tween may outlast the strip, so its update handler keeps a Ref instead of using this.
    // The layout is marked on each update because the width changes throughout the second.
    engine::Ref<GameModsView> self = this;
    co_await engine::Tweens::Size(*rect, sizeDelta, 1s).OnUpdate([self] {
        if (self) engine::LayoutRebuilder::MarkLayoutForRebuild(self->Transform());
    });
}

engine::Node* GameModsView::SlotOf(const GameModsItem& item) const {
    // Null means either that the tile was not put in the strip or that its slot no longer exists.
    auto found = _itemsBySlots.find(&item);
    return found == _itemsBySlots.end() ? nullptr : found->second.Get();
}

// ---- the lobby ----

namespace {
// The flag lives in the runtime because a LobbyView lasts only as long as its scene, while the
// flag must cover the whole run.
struct LobbyState {
    bool isFirstAppearance = true;
};
LobbyState& State() {
    return engine::Runtime::Get().State<LobbyState>();
}
}  // namespace

bool LobbyView::IsFirstAppearance() {
    return State().isFirstAppearance;
}

void LobbyView::Awake() {
    if (_levelButton) Listen(_levelButton->Click.Subscribe([this] { OpenLevel(); }));
    if (_settingsButton) Listen(_settingsButton->Click.Subscribe([this] { OpenSettings(); }));
    if (dailyQuestButton)
        Listen(dailyQuestButton->Click.Subscribe([this] { OnDailyQuestButtonClicked(); }));
    if (coinPanel) Listen(coinPanel->Click.Subscribe([this] { OpenShop(); }));
    if (_dailyPreview) Listen(_dailyPreview->PlayButtonClicked.Subscribe([this] { OpenDaily(); }));
}

void LobbyView::Start() {
    // Init runs as a task, so the cover below can start fading before the saved data has arrived.
    Tasks().Start(Init(), "LobbyView.Init");
    if (IsFirstAppearance() && _backgroundFirstAppearance) {
        _backgroundFirstAppearance->GetNode().SetActive(true);
        PlayBackgroundAnimation();
    }
}

engine::Task<> LobbyView::Init() {
    _gameDataRepository = co_await Storage::GetRepository<GameDataRepository>();
    // Without a repository the view stays uninitialised: its buttons still raise their events, but
    // the level text and the shop do nothing.
    if (!_gameDataRepository) co_return;
    // The wallet comes first because the boosters controller takes a reference to it.
    _wallet = std::make_shared<Wallet>(*_gameDataRepository);
    _boostersController = std::make_shared<BoostersController>(*_gameDataRepository, *_wallet);
    // This goes before UpdateView, which refreshes the quest button only if it is active.
    SetDailyQuestButtonState();
    UpdateView();
    // At level 1 the strip stays collapsed. From level 2 the daily tile takes the right slot at
    // once, and since the left one has no width, the tile ends up in the middle.
    if (_gameDataRepository->CurrentLevel() >= 2 && _gameModsView)
        co_await _gameModsView->AddItem(_gameModsItem, ItemPosition::Right, false);
}

void LobbyView::PlayBackgroundAnimation() {
    // Cleared as the fade begins, so a lobby opened before it ends does not play it again.
    State().isFirstAppearance = false;
    engine::CanvasGroup& group = *_backgroundFirstAppearance;
    engine::Ref<engine::CanvasGroup> background = _backgroundFirstAppearance;
    engine::Tweens::Fade(group, 0, 1s).SetEase(engine::Ease::Linear).OnComplete([background] {
        if (background) background->GetNode().SetActive(false);
    });
}

void LobbyView::OpenLevel() {
    PlayClick();
    OnLevelClick.Raise();
}
void LobbyView::OpenSettings() {
    PlayClick();
    OnSettingsClick.Raise();
}
void LobbyView::OpenDaily() {
    PlayClick();
    OnDailyClick.Raise();
}
void LobbyView::OnDailyQuestButtonClicked() {
    PlayClick();
    OnDailyQuestClick.Raise();
}
void LobbyView::OpenShop() {
    PlayClick();
    Tasks().Start(OpenShopPopUp(), "LobbyView.OpenShopPopUp");
}

engine::Task<> LobbyView::OpenShopPopUp() {
    // This one test covers the wallet and the boosters too, because Init creates them right after
    // the repository with no await between.
    if (!_gameDataRepository) co_return;
    auto context = PopupManager::OpenWithResult<ShopPopup, ShopPopup::Data, bool>(
        {.GameRepository = _gameDataRepository,
         .Wallet = *_wallet,
         .BoostersController = *_boostersController});
    if (!context) co_return;
    context->AsOverlay();
    // The answer itself is not used; the wait only delays the coin refresh until the shop is
    // finished.
    co_await context->WaitForResult();
    UpdateCoinPanel();
}

void LobbyView::UpdateView() {
    // The controller may call UpdateView before Init has finished, so the level text tests for the
    // repository itself.
    UpdateMainButton();
    if (coinPanel) coinPanel->UpdatePanel();
    UpdateDailyQuestButton();
}

void LobbyView::UpdateMainButton() {
    if (!_levelLabel || !_gameDataRepository) return;
    // The level screens put the word first; the lobby's button reads number first.
    _levelLabel->SetText(fmt::format("{0} {1}", _gameDataRepository->CurrentLevel(),
                                     daily::DailyUtils::GetText("texts_level")));
}

void LobbyView::SetDailyQuestButtonState() {
    if (!dailyQuestButton || !_gameDataRepository) return;
    dailyQuestButton->SetActive(_gameDataRepository->IsDailyQuestsEnabled());
}

void LobbyView::UpdateDailyQuestButton() {
    if (dailyQuestButton && dailyQuestButton->GetNode().ActiveSelf())
        dailyQuestButton->UpdateState();
}

void LobbyView::UpdateCoinPanel() {
    if (coinPanel) coinPanel->UpdatePanel();
}

}  // namespace hm
