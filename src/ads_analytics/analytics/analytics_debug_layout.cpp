// The analytics overlay's box: dark and see-through across the screen, 400 units high and 100
// above the bottom edge, with the entries in white 50-unit text that scrolls.

#include "ads_analytics/analytics/analytics_debug.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "look/kit.h"

namespace hm {

using engine::Node;

// Builds the box, its scrolling column and the view component, and links the column to the view,
// which fills it later in Show.
AnalyticsDebugView& BuildAnalyticsDebugView(Node& parent, std::string name) {
    Node& box = parent.AddChild(std::move(name));
    // Both anchors lie on the parent's bottom edge, from left to right, so a width delta of 0
    // means full width. With the pivot at the bottom the box spans 100 to 500 units above that
    // edge.
    box.Transform().SetAnchors({0, 0}, {1, 0});
    box.Transform().SetPivot({0.5f, 0});
    box.Transform().SetSizeDelta({0, AnalyticsDebugView::kHeight});
    box.Transform().SetAnchoredPosition({0, AnalyticsDebugView::kAboveBottom});
    auto& back = box.AddComponent<engine::Image>();
    back.SetColor(engine::Color::Hex(0x1b1b1b, 0.8f));
    // Clips lines that scroll out of the box.
    box.AddComponent<engine::RectMask2D>();

    Node& lines = look::Column(box, "Content", 4);
    // The column hangs from the box's top edge with its pivot there, so it grows downwards as
    // lines are added.
    lines.Transform().SetAnchors({0, 1}, {1, 1});
    lines.Transform().SetPivot({0.5f, 1});
    lines.Transform().SetSizeDelta({0, 0});
    lines.Transform().SetAnchoredPosition({0, 0});
    lines.GetComponent<engine::VerticalLayoutGroup>()->SetPadding({12, 12, 8, 8});
    // The height comes from the lines themselves, which replaces the 0 set above and gives the
    // scroll view its range.
    lines.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
        engine::ContentSizeFitter::Fit::PreferredSize);
    auto& scroll = box.AddComponent<engine::ScrollRect>();
    scroll.SetContent(&lines);
    scroll.SetViewport(&box);
    scroll.SetHorizontal(false);

    auto& view = box.AddComponent<AnalyticsDebugView>();
    view.content = &lines;
    return view;
}

// Turns the entries, stored oldest first, into lines with the newest first: A, B, C shows as C, B,
// A.
void AnalyticsDebugView::Show(const std::vector<AnalyticsDebugData>& data) {
    std::vector<std::string> lines;
    lines.reserve(data.size());
    for (auto entry = data.rbegin(); entry != data.rend(); ++entry) lines.push_back(entry->Message);
    // This runs on each drawn frame, but the ages are not compared, so the text nodes are rebuilt
    // only when a message comes or goes. Without a content node the stored lines stay as they
    // were.
    if (lines == _lines || !content) return;
    _lines = std::move(lines);
    // Goes from the last child down, so the remaining indices hold even if a child leaves the list
    // at once.
    for (std::size_t i = content->ChildCount(); i-- > 0;) content->Child(i)->Destroy();
    for (const std::string& line : _lines) {
        engine::Text& text = look::Value(*content, "Entry", line, look::TextStyle::Body);
        text.SetFontSize(kFontSize);
        text.SetColor(engine::Color::White());
        text.SetAlignment(engine::TextAnchor::UpperLeft);
        text.SetWordWrap(true);
    }
}

}  // namespace hm
