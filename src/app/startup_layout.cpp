/*
 * Builds one shared page for both start-up scenes: a backdrop with a centred column that holds the
 * title and a card with an icon. The two public functions differ only in the root's name and in
 * the optional line under the card.
 */
#include "app/startup_layout.h"

#include "engine/ui/layout_group.h"
#include "look/kit.h"

namespace hm {
namespace {

engine::Node& Page(engine::Scene& scene, std::string name, std::string_view line) {
    const look::Theme& theme = look::CurrentTheme();
    engine::Node& root = look::CanvasRoot(scene, std::move(name));
    look::Backdrop(root, look::Surface::Teal);
    engine::Node& middle = look::Column(root, "Middle", theme.spacing.l);
    auto* column = middle.GetComponent<engine::VerticalLayoutGroup>();
    column->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // Children keep their own widths, so the card stays 560 wide instead of being stretched across
    // the column.
    column->SetChildForceExpandWidth(false);
    engine::Text& title =
        look::Label(middle, "game_title", look::TextStyle::Title, look::Surface::Teal);
    // Half as large again as the theme's title: a size of 60 would become 90.
    title.SetFontSize(theme.type.title * 1.5f);
    engine::Node& card = look::Panel(middle, "Card", {560, 560});
    look::Icon(card, "icon_magnifier", 340).GetNode().Transform().Place({0.5f, 0.5f}, {340, 340});
    if (!line.empty()) look::Label(middle, line, look::TextStyle::Heading, look::Surface::Teal);
    return root;
}

}  // namespace

engine::Node& BuildSplashLayout(engine::Scene& scene) {
    return Page(scene, "Splash", {});
}

engine::Node& BuildLoadingScreenLayout(engine::Scene& scene) {
    return Page(scene, "Loading", "loading");
}

}  // namespace hm
