/*
 * Builds the node trees of the quest popup, of a single quest row and of the notification popup,
 * and hands their parts to the component fields that the popup code reads and writes. The popup is
 * built with an empty list; its rows are created later from a template, so RegisterMetaTemplates
 * must have run before the first row is made. Sizes are mostly fixed through layout elements, and
 * the parts with flexible width take up what is left.
 */
#include <tuple>

#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "foundation/lifecycle/templates.h"
#include "look/kit.h"
#include "meta/meta_popups.h"
#include "meta/quests/daily_quest_asset.h"
#include "meta/quests/daily_quest_notification_popup.h"
#include "meta/quests/daily_quest_popup.h"

namespace hm {

using namespace look;
using engine::Node;

namespace {
// Shared by the quest row and the notification's container, so a row fits the container exactly.
constexpr float kRowHeight = 168;
// Six rows take 1008 and the padding 16, which leaves 76 for the gaps and the visible edge of the
// seventh.
constexpr float kListHeight = 1100;  // six rows and a little: the cut one shows there are more

// Minimum and preferred size are made equal, so a layout group does not squeeze the node below it.
// A size of zero leaves that axis alone: {0, 168} fixes the height only. An existing element is
// reused, and it is returned so that callers can add a flexible width.
engine::LayoutElement& Fixed(Node& node, engine::Vec2 size) {
    auto* element = node.GetComponent<engine::LayoutElement>();
    if (!element) element = &node.AddComponent<engine::LayoutElement>();
    if (size.x > 0) {
        element->SetMinWidth(size.x);
        element->SetPreferredWidth(size.x);
    }
    if (size.y > 0) {
        element->SetMinHeight(size.y);
        element->SetPreferredHeight(size.y);
    }
    return *element;
}

// The quest's progress as a filling strip; it only shows, it takes no finger.
engine::Slider& ProgressStrip(Node& parent) {
    Node& track = parent.AddChild("Strip");
    Fixed(track, {0, 36}).SetFlexibleWidth(1);
    auto& back = track.AddComponent<ArtImage>();
    back.SetArt("slider_track");
    back.SetArtScale(36.f / 64);
    back.SetRaycastTarget(false);
    Node& area = track.AddChild("FillArea");
    // The inset of 4 on each side leaves 28 of the track's 36 units in height, the figure the
    // fill's art is scaled by below.
    area.Transform().Stretch(4, 4, 4, 4);
    Node& fill = area.AddChild("Fill");
    fill.Transform().Stretch();
    auto& front = fill.AddComponent<ArtImage>();
    front.SetArt("slider_fill");
    front.SetArtScale(28.f / 64);
    front.SetRaycastTarget(false);
    auto& slider = track.AddComponent<engine::Slider>();
    // The slider sizes this node by its value, which UpdateProgress passes as a share between 0
    // and 1.
    slider.SetFillRect(&fill);
    slider.SetInteractable(false);
    return slider;
}
}  // namespace

engine::Node& BuildDailyQuestPopup(engine::Node& parent) {
    auto frame = PopupFrame(parent, "DailyQuestPopup",
                            {.title = "quests_title", .width = 1040, .buttonRow = false});
    auto& popup = frame.root.AddComponent<DailyQuestPopup>();
    popup.ButtonClose = frame.close;

    Node& header = Row(frame.content, "Header");
    popup.coinPanelButton = &BuildCoinPanelButton(header);
    Spacer(header);
    Icon(header, "icon_clock", 80);
    popup.countdownText = &Value(header, "Countdown", "", TextStyle::Number);

    // The rows scroll inside a window of their own when there are more than it holds.
    Node& list = frame.content.AddChild("List");
    Fixed(list, {0, kListHeight});
    list.AddComponent<InputCatcher>();
    // Clips the rows to the window; without it those beyond its height would be drawn over the
    // rest of the popup.
    list.AddComponent<engine::RectMask2D>();
    Node& rows = Column(list, "Content", CurrentTheme().spacing.xs);
    // Pinned to the window's top across its width; the fitter gives it the rows' height.
    rows.Transform().SetAnchors({0, 1}, {1, 1});
    // With the pivot on the top edge a growing list extends downwards only, and the first row
    // stays where it is.
    rows.Transform().SetPivot({0.5f, 1});
    rows.Transform().SetSizeDelta({0, 0});
    rows.Transform().SetAnchoredPosition({0, 0});
    // Relies on Column having added the layout group; the result is used without a check.
    rows.GetComponent<engine::VerticalLayoutGroup>()->SetPadding({8, 8, 8, 8});
    rows.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
        engine::ContentSizeFitter::Fit::PreferredSize);
    auto& scroll = list.AddComponent<engine::ScrollRect>();
    scroll.SetContent(&rows);
    // The window is its own viewport: the node that clips the rows also carries the scrolling.
    scroll.SetViewport(&list);
    scroll.SetHorizontal(false);
    // BuildRows destroys all children of this node, so nothing lasting may be placed in it.
    popup.contentTransform = &rows;
    return frame.root;
}

engine::Node& BuildDailyQuestPanel(engine::Node& parent) {
    Node& row = Panel(parent, "QuestRow");
    Fixed(row, {0, kRowHeight});
    // The layout element above counts only inside a layout group; this gives the row a size where
    // there is none.
    row.Transform().SetSize({900, kRowHeight});
    Node& body = Row(row, "Body", CurrentTheme().spacing.s);
    body.GetComponent<engine::HorizontalLayoutGroup>()->SetPadding({20, 20, 12, 28});
    // The component sits on the body, one level below the root that is returned. Code that gets
    // the row must search its children for the panel, and must destroy the root to remove it all.
    auto& panel = body.AddComponent<DailyQuestPanel>();

    // The count to reach on the quest's mark.
    Node& mark = Spacer(body, 96);
    mark.SetName("Icon");
    ArtImage& symbol = Icon(mark, "icon_quest", 84);
    symbol.GetNode().Transform().Place({0.5f, 0.5f}, {84, 84}, {0, 10});
    panel.iconText = &Value(mark, "Count", "", TextStyle::Caption);
    panel.iconText->GetNode().Transform().Place({0.5f, 0}, {96, 40}, {0, -12}, {0.5f, 0});
    panel.iconText->SetFontSize(30);

    Node& words = Column(body, "Words", CurrentTheme().spacing.xs);
    // The one column that grows. The fixed widths are 96, 330, 112 and 210, together 748 of the
    // 900 set above; the rest goes to padding, gaps and this column.
    Fixed(words, {330, 0}).SetFlexibleWidth(1);
    words.GetComponent<engine::VerticalLayoutGroup>()->SetChildAlignment(
        engine::TextAnchor::MiddleLeft);
    // Room for two lines: the longer titles wrap.
    panel.titleText = &Value(words, "Title", "", TextStyle::Caption);
    panel.titleText->SetAlignment(engine::TextAnchor::MiddleLeft);
    panel.titleText->SetWordWrap(true);
    panel.titleText->SetFontSize(34);
    // Two lines at size 34 need 68 before line spacing. The height is fixed, so the progress strip
    // sits at the same level under short and long titles.
    Fixed(panel.titleText->GetNode(), {0, 88});
    Node& progress = Row(words, "Progress", CurrentTheme().spacing.s);
    // The whole line is the panel, so SetNotificationState hides strip and text together.
    panel.progressPanel = &progress;
    panel.progressSlider = &ProgressStrip(progress);
    panel.progressText = &Value(progress, "Text", "", TextStyle::Caption);
    panel.progressText->SetFontSize(30);

    Node& reward = Row(body, "Reward", 6);
    Fixed(reward, {112, 0});
    Icon(reward, "icon_coin", 48);
    panel.rewardText = &Value(reward, "Text", "", TextStyle::Body);
    // Covers coin and amount, which disappear together once the reward has been received.
    panel.rewardPanel = &reward;

    // One of the three at a time in the same place.
    Node& action = Spacer(body, 210);
    action.SetName("Action");
    auto place = [](Node& node, float width) {
        node.Transform().Place({0.5f, 0.5f}, {width, 112});
    };
    // The tuples hold the addresses of the panel's fields, so the loop fills the fields
    // themselves. Both buttons get the same size and centre, and UpdateProgress decides which one
    // shows.
    for (auto [button, name, role, key] :
         {std::tuple{&panel.playButton, "Play", ButtonRole::Secondary, "quest_play"},
          std::tuple{&panel.claimButton, "Claim", ButtonRole::Reward, "quest_claim"}}) {
        *button = &Button(action, name, {.role = role, .label = key, .width = 210, .height = 112});
        place((*button)->GetNode(), 210);
        // A row's buttons are smaller than a screen's: their words are too.
        (*button)->GetNode().Visit([](Node& node) {
            // The label is created inside Button and not returned, so the button's nodes are
            // walked to find its text.
            if (auto* text = node.GetComponent<engine::Text>()) text->SetFontSize(40);
        });
    }
    panel.fullCompleteIcon = &Icon(action, "icon_check", 96).GetNode();
    panel.fullCompleteIcon->SetName("Done");
    place(*panel.fullCompleteIcon, 96);
    return row;
}

engine::Node& BuildDailyQuestNotificationPopup(engine::Node& parent) {
    Node& root = parent.AddChild("DailyQuestNotificationPopup");
    root.Transform().Stretch();
    // It closes itself; until then the screen under it is not touched.
    root.AddComponent<InputCatcher>();
    auto& popup = root.AddComponent<DailyQuestNotificationPopup>();
    Node& container = root.AddChild("Container");
    // Anchored to the middle of the top edge and moved 300 down, so its distance from the top is
    // the same on any screen height.
    container.Transform().Place({0.5f, 1}, {900, kRowHeight}, {0, -300});
    popup.container = &container;
    return root;
}

void RegisterMetaTemplates() {
    // Stores the builder under the key; it runs once for each row created from that template.
    Templates::Register(DailyQuestAsset::kPanelTemplate, BuildDailyQuestPanel);
}

}  // namespace hm
