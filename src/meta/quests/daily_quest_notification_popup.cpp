/*
 * Shows one quest's row as a timed notice. OnOpenStart needs the popup's data to be set already;
 * it creates the row from its template, fills it from the repository and configuration, and places
 * it transparent at its starting point. Slide then runs the animation as a task, destroys the row
 * and closes the popup. The open and close animations are empty, so the movement seen is Slide's.
 */
#include "meta/quests/daily_quest_notification_popup.h"

#include "engine/async/task_utils.h"
#include "engine/log/log.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"
#include "foundation/lifecycle/templates.h"
#include "meta/quests/daily_quest_asset.h"
#include "meta/quests/daily_quest_popup.h"

namespace hm {

using namespace std::chrono_literals;

void DailyQuestNotificationPopup::OnOpenStart() {
    if (!container || !_data.Repository) return;
    auto items = DailyQuestAsset::DailyQuestAssetItems();
    auto item = items.find(_data.QuestName);
    if (item == items.end()) return;
    engine::Node* row = Templates::Create(item->second.panelTemplate, *container);
    if (!row) return;
    if (auto* panel = row->GetComponentInChildren<DailyQuestPanel>()) {
        auto config = _data.Provider ? _data.Provider->ActualConfig() : nullptr;
        // Stays at its defaults when the configuration lacks the quest, so the row then gets zeros
        // for target, repetitions and reward.
        DailyQuest quest;
        if (config)
            if (auto found = config->DailyQuests.find(_data.QuestName);
                found != config->DailyQuests.end())
                quest = found->second;
        panel->Init(*_data.Repository, _data.QuestName, quest.achievementValue,
                    quest.repetitionCount, quest.rewardValue, item->second.titleLocalizationKey);
        panel->SetNotificationState();
    }
    _panelTransform = row;
    _panelCanvasGroup = row->GetComponentInChildren<engine::CanvasGroup>();
    // Slide fades through this group and gives up without one, so a row that has none is given its
    // own.
    if (!_panelCanvasGroup) _panelCanvasGroup = &row->AddComponent<engine::CanvasGroup>();
    row->Transform().SetLocalScale({0.82f, 0.82f});
    engine::Vec2 at = row->Transform().AnchoredPosition();
    // Starts at the container's own height negated, so a container at y 700 puts the row at -700,
    // from where Slide brings it to 0.
    row->Transform().SetAnchoredPosition({at.x, -container->Transform().AnchoredPosition().y});
    _panelCanvasGroup->SetAlpha(0);
    // The row is for looking at only: its controls do not react and taps pass through it.
    _panelCanvasGroup->SetInteractable(false);
    _panelCanvasGroup->SetBlocksRaycasts(false);
    Tasks().Start(Slide(row), "quest notification");
}

engine::Task<> DailyQuestNotificationPopup::Slide(engine::Ref<engine::Node> row) {
    if (!row || !_panelCanvasGroup) co_return;
    // Not awaited, so the fade runs during the first 3 of the 5 seconds of movement. With the 2
    // second pause and the last fade, the row is gone after about 8 seconds.
    engine::Tweens::Fade(*_panelCanvasGroup, 1, 3s);
    co_await engine::Tweens::MoveY(*row, 0, 5s).SetEase(engine::Ease::OutBack);
    co_await engine::Delay(2s);
    // The group and the row are tested again because either may have been destroyed during the
    // waits.
    if (_panelCanvasGroup) co_await engine::Tweens::Fade(*_panelCanvasGroup, 0, 1s);
    if (row) row->Destroy();
    Close();
}

}  // namespace hm
