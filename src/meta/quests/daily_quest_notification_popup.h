#pragma once

// A finished quest's row sliding in from below and fading away again, then closing by itself.
// Nothing in the game opens it.

#include <memory>
#include <string>

#include "engine/ui/canvas_group.h"
#include "meta/quests/daily_quest_config_provider.h"
#include "meta/quests/daily_quest_data_repository.h"
#include "ui/views/popup.h"

namespace hm {

struct DailyQuestNotificationPopupData {
    DailyQuestDataRepository* Repository = nullptr;
    std::string QuestName;
    std::shared_ptr<DailyQuestConfigProvider> Provider;
};

class DailyQuestNotificationPopup
    : public engine::ComponentBase<DailyQuestNotificationPopup,
                                   Popup<DailyQuestNotificationPopupData>> {
public:
    using Data = DailyQuestNotificationPopupData;

    engine::Ref<engine::Node> container;

    void OnOpenStart() override;
    engine::Task<> PlayOpenAnimation() override { co_return; }
    engine::Task<> PlayCloseAnimation() override { co_return; }

protected:
    void OnDataSetted(Data data) override { _data = std::move(data); }

private:
    engine::Task<> Slide(engine::Ref<engine::Node> row);

    Data _data;
    engine::Ref<engine::Node> _panelTransform;
    engine::Ref<engine::CanvasGroup> _panelCanvasGroup;
};

}  // namespace hm
