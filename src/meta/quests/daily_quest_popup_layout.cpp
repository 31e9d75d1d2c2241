#include "engine/ui/layout_group.h"
#include "foundation/lifecycle/templates.h"
#include "game/economy/meta_services.h"
#include "meta/meta_layout.h"
#include "meta/meta_popups.h"
#include "meta/quests/daily_quest_asset.h"
#include "meta/quests/daily_quest_notification_popup.h"
#include "meta/quests/daily_quest_popup.h"

namespace hm {

using namespace meta_layout;

engine::Node& BuildDailyQuestPopup(engine::Node& parent) {
    engine::Node& root = Root(parent, "DailyQuestPopup", false);
    auto& popup = root.AddComponent<DailyQuestPopup>();
    engine::Node& panel = Panel(root, popup, "quests_title", {1000, 1700});
    popup.coinPanelButton = &Coins(panel, {-300, 660});
    Art(panel, "Clock", "icon_clock", {80, 80}, {140, 660});
    popup.countdownText = &Label(panel, "Countdown", {300, 100}, {320, 660}, 52, palette::Ink);
    engine::Node& content = panel.AddChild("Content");
    content.Transform().Place({0.5f, 0.5f}, {920, 1250}, {0, -80});
    auto& column = content.AddComponent<engine::VerticalLayoutGroup>();
    column.SetSpacing(10);
    column.SetChildControlWidth(false);
    column.SetChildControlHeight(false);
    column.SetChildForceExpandWidth(false);
    column.SetChildForceExpandHeight(false);
    column.SetChildAlignment(engine::TextAnchor::UpperCenter);
    popup.contentTransform = &content;
    return root;
}

engine::Node& BuildDailyQuestPanel(engine::Node& parent) {
    engine::Node& row = Box(parent, "QuestRow", {920, 110}, {}, palette::Paper).GetNode();
    engine::Node& body =
        Box(row, "Body", {920, 110}, {}, palette::PaperEdge.WithAlpha(0.5f)).GetNode();
    auto& panel = body.AddComponent<DailyQuestPanel>();
    panel.iconText = &Label(body, "Icon", {100, 100}, {-400, 0}, 52, palette::Teal);
    panel.titleText = &Label(body, "Title", {420, 60}, {-110, 22}, 40, palette::Ink);
    panel.progressPanel = &body.AddChild("Progress");
    panel.progressPanel->Transform().Place({0.5f, 0.5f}, {420, 50}, {-110, -30});
    panel.progressText = &Label(*panel.progressPanel, "Text", {420, 50}, {}, 36, palette::Teal);
    panel.rewardPanel = &body.AddChild("Reward");
    panel.rewardPanel->Transform().Place({0.5f, 0.5f}, {160, 100}, {190, 0});
    Art(*panel.rewardPanel, "Coin", "icon_coin", {60, 60}, {-40, 0});
    panel.rewardText = &Label(*panel.rewardPanel, "Text", {90, 80}, {40, 0}, 44, palette::Ink);
    engine::Text* label = nullptr;
    panel.playButton = &Button(body, "Play", {170, 100}, {360, 0}, palette::Teal, &label);
    label->SetText(GetText("quest_play"));
    panel.claimButton = &Button(body, "Claim", {170, 100}, {360, 0}, palette::Gold, &label);
    label->SetText(GetText("quest_claim"));
    panel.fullCompleteIcon = &Art(body, "Done", "icon_check", {90, 90}, {360, 0}).GetNode();
    return row;
}

engine::Node& BuildDailyQuestNotificationPopup(engine::Node& parent) {
    engine::Node& root = Root(parent, "DailyQuestNotificationPopup", false);
    auto& popup = root.AddComponent<DailyQuestNotificationPopup>();
    engine::Node& container = root.AddChild("Container");
    container.Transform().Place({0.5f, 1}, {920, 110}, {0, -260});
    popup.container = &container;
    return root;
}

void RegisterMetaTemplates() {
    Templates::Register(DailyQuestAsset::kPanelTemplate, BuildDailyQuestPanel);
}

}  // namespace hm
