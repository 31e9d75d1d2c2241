/*
 * Builds interface nodes in code. The small builders add a child, place it by size and offset from
 * the parent's middle, and return the component so that the caller can go on setting it; Panel and
 * Coins are put together from them. Art attaches an ArtLoader, which fetches the sprite
 * asynchronously once it starts.
 */
#include "meta/meta_layout.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui_assets.h"
#include "game/economy/meta_services.h"

namespace hm::meta_layout {

void ArtLoader::SetArt(std::string name) {
    art = std::move(name);
    // While the loader is inactive only the name is kept, and Start loads it if it has yet to run.
    if (IsActiveAndEnabled()) Tasks().Start(Load(art), "art");
}

void ArtLoader::Start() {
    if (!art.empty()) Tasks().Start(Load(art), "art");
}

engine::Task<> ArtLoader::Load(std::string name) {
    engine::UIAssets* assets = engine::UIAssets::Current();
    if (!assets) co_return;
    float scale = 1;
    if (auto* canvas = GetNode().GetComponentInParent<engine::Canvas>())
        scale = canvas->ScaleFactor();
    // The sprite is asked for at the node's present size and the canvas scale, or a scale of 1
    // with no canvas above.
    auto sprite = co_await assets->GetSprite("art/" + name + ".svg",
                                             {.size = Transform().Size(), .pixelsPerUnit = scale});
    // The name is compared again after the wait: if SetArt asked for "b" while "a" was loading,
    // the late "a" is dropped.
    if (auto* image = GetNode().GetComponent<engine::Image>(); image && sprite && name == art)
        image->SetSprite(sprite);
}

engine::Node& Root(engine::Node& parent, std::string name, bool catchAll) {
    engine::Node& node = parent.AddChild(std::move(name));
    node.Transform().Stretch();
    // The image is invisible but still takes taps, keeping them from what lies behind.
    if (catchAll) node.AddComponent<engine::Image>().SetColor(engine::Color::Clear());
    return node;
}

engine::Image& Box(engine::Node& parent, std::string name, engine::Vec2 size, engine::Vec2 at,
                   engine::Color color) {
    engine::Node& node = parent.AddChild(std::move(name));
    node.Transform().Place({0.5f, 0.5f}, size, at);
    auto& image = node.AddComponent<engine::Image>();
    image.SetColor(color);
    return image;
}

engine::Image& Art(engine::Node& parent, std::string name, std::string art, engine::Vec2 size,
                   engine::Vec2 at) {
    engine::Image& image = Box(parent, std::move(name), size, at, engine::Color::White());
    image.SetPreserveAspect(true);
    // Lets a tap on an icon reach the button under it.
    image.SetRaycastTarget(false);
    image.GetNode().AddComponent<ArtLoader>().art = std::move(art);
    return image;
}

engine::Text& Label(engine::Node& parent, std::string name, engine::Vec2 size, engine::Vec2 at,
                    float fontSize, engine::Color color) {
    engine::Node& node = parent.AddChild(std::move(name));
    node.Transform().Place({0.5f, 0.5f}, size, at);
    auto& text = node.AddComponent<engine::Text>();
    text.SetFontSize(fontSize);
    text.SetColor(color);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    return text;
}

engine::CanvasGroup& Group(engine::Node& node) {
    auto* group = node.GetComponent<engine::CanvasGroup>();
    return group ? *group : node.AddComponent<engine::CanvasGroup>();
}

// A paper panel with a title and a close button on its corner.
engine::Node& Panel(engine::Node& root, Popup<>& popup, const char* title, engine::Vec2 size) {
    engine::Node& panel = Box(root, "Panel", size, {}, palette::Paper).GetNode();
    // For a 900 by 1200 panel the title is 700 wide and centred 100 below the top edge. The close
    // button's centre is 40 in from the corner, so it sticks out by 20.
    Label(panel, "Title", {size.x - 200, 120}, {0, size.y / 2 - 100}, 72, palette::Teal)
        .SetText(GetText(title));
    auto& close =
        Button(panel, "Close", {120, 120}, {size.x / 2 - 40, size.y / 2 - 40}, palette::Teal);
    Art(close.GetNode(), "Icon", "icon_close", {70, 70}, {});
    popup.ButtonClose = &close;
    return panel;
}

CoinPanelButton& Coins(engine::Node& panel, engine::Vec2 at) {
    auto& coins = Button<CoinPanelButton>(panel, "Coins", {300, 120}, at, palette::Teal);
    Art(coins.GetNode(), "Icon", "icon_coin", {90, 90}, {-100, 0});
    // Relies on Button having made a child named "Label", which becomes the counter.
    coins.counter = coins.GetNode().Find("Label")->GetComponent<engine::Text>();
    // Shifted right to clear the coin: the icon ends at -55 and the label begins at -50.
    coins.counter->GetNode().Transform().Place({0.5f, 0.5f}, {180, 100}, {40, 0});
    coins.plusIcon = &Art(coins.GetNode(), "Plus", "icon_plus", {60, 60}, {150, 40}).GetNode();
    return coins;
}

}  // namespace hm::meta_layout
