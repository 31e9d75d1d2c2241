/*
 * Assembles screen pieces as small trees of nodes whose components take their measures and colours
 * from the current theme. Builders below the canvas root add a child to the given parent and hand
 * back references into the tree. `Sized` writes the layout hints that rows and columns read, while
 * `Decoration` keeps a piece out of its parent's layout. Larger pieces reuse smaller ones: a popup
 * frame is a panel with a column, a row, a title and an icon button. The theme is read while
 * building, so a finished piece keeps the measures it got.
 */
#include "look/kit.h"

#include <fmt/format.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "look/strings.h"

namespace hm::look {

using engine::Node;
using engine::Vec2;

namespace {
const Theme& T() {
    return CurrentTheme();
}
// A negative value means "not given", so 0 stays a real choice: a row with spacing 0 has no gaps,
// and one with the default -1 takes the theme's.
float Or(float value, float fallback) {
    return value >= 0 ? value : fallback;
}
// Reuses the node's LayoutElement if it has one, so a node is never given a second here. Minimum
// and preferred size are set alike, which keeps a group from squeezing the piece. An axis of 0 or
// less leaves both untouched, but the flexible sizes are overwritten on each call.
engine::LayoutElement& Sized(Node& node, Vec2 preferred, Vec2 flexible = {-1, -1}) {
    auto* element = node.GetComponent<engine::LayoutElement>();
    if (!element) element = &node.AddComponent<engine::LayoutElement>();
    if (preferred.x > 0) {
        element->SetMinWidth(preferred.x);
        element->SetPreferredWidth(preferred.x);
    }
    if (preferred.y > 0) {
        element->SetMinHeight(preferred.y);
        element->SetPreferredHeight(preferred.y);
    }
    element->SetFlexibleWidth(flexible.x);
    element->SetFlexibleHeight(flexible.y);
    return *element;
}
// A piece that decorates its parent and stays out of the parent's layout.
Node& Decoration(Node& parent, std::string name) {
    Node& node = parent.AddChild(std::move(name));
    node.AddComponent<engine::LayoutElement>().SetIgnoreLayout(true);
    return node;
}
// The role is used as an index, so the names must stay in the order of ButtonRole: Reward,
// pressed, gives "button_reward_pressed".
std::string ArtFor(ButtonRole role, bool pressed) {
    static constexpr std::string_view kNames[] = {"main", "secondary", "reward", "disabled"};
    return fmt::format("button_{}_{}", kNames[static_cast<int>(role)], pressed ? "pressed" : "up");
}
Surface SurfaceOf(ButtonRole role) {
    switch (role) {
        case ButtonRole::Main:
            return Surface::Coral;
        case ButtonRole::Secondary:
            return Surface::Teal;
        case ButtonRole::Reward:
            return Surface::Gold;
        case ButtonRole::Disabled:
            return Surface::Grey;
    }
    return Surface::Coral;
}
void Style(engine::Text& text, TextStyle style, Surface on) {
    text.SetFont(T().FontFor(style));
    text.SetFontSize(T().Size(style));
    text.SetColor(T().TextOn(on));
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    // The text takes no taps itself, so a tap on a button's label reaches the button's face.
    text.SetRaycastTarget(false);
}
// Toolkit tints stay white: the art shows the states itself.
void Untinted(engine::Selectable& control, engine::Graphic& target) {
    control.SetTargetGraphic(&target);
    control.SetColors({.normal = engine::Color::White(),
                       .pressed = engine::Color::White(),
                       .disabled = engine::Color::White()});
}
// The button on `node`, drawn by `face`, whose `content` sinks with the face when pressed.
struct Pressable {
    UIButton& button;
    ButtonFace& look;
};
// Leaves the two pictures and the press depth unset: the caller must still supply them through
// ButtonFace::SetArt, as `Button` does by way of `SetButtonRole`.
Pressable PressableFace(Node& node, ArtImage& face, Node& content) {
    auto& button = node.AddComponent<UIButton>();
    Untinted(button, face);
    auto& look = node.AddComponent<ButtonFace>();
    look._button = &button;
    look._face = &face;
    look._content = &content;
    return {button, look};
}
}  // namespace

Node& CanvasRoot(engine::Scene& scene, std::string name, int sortingOrder) {
    Node& root = scene.CreateRoot(std::move(name));
    root.AddComponent<engine::Canvas>().SetSortingOrder(sortingOrder);
    root.AddComponent<engine::CanvasScaler>().SetReferenceResolution(kDesignSize);
    // PortraitFit looks for the scaler on its own node and does nothing without one, so the scaler
    // and its reference resolution come first.
    root.AddComponent<PortraitFit>();
    return root;
}

Node& SafeArea(Node& parent) {
    Node& node = parent.AddChild("SafeArea");
    node.Transform().Stretch();
    node.AddComponent<SafeAreaFitter>();
    return node;
}

Node& Backdrop(Node& parent, Surface surface) {
    Node& node = parent.AddChild("Backdrop");
    node.Transform().Stretch();
    node.AddComponent<engine::Image>().SetColor(T().Fill(surface));
    return node;
}

Node& Panel(Node& parent, std::string name, Vec2 size) {
    Node& panel = parent.AddChild(std::move(name));
    // A size counts only when both sides are positive. Otherwise the caller has to size the panel,
    // as `PopupFrame` does with a content fitter.
    if (size.x > 0 && size.y > 0) {
        panel.Transform().SetSize(size);
        Sized(panel, size);
    }
    const Theme& theme = T();
    Node& shadow = Decoration(panel, "Shadow");
    float spread = theme.shadowBlur * 0.6f;
    // The insets run left, bottom, right, top, and negative ones reach outside the panel. With a
    // blur of 30 and a drop of 10 the spread is 18, so the shadow sticks out 18 at the sides, 28
    // below and 8 above: the same size all round, moved down by the drop.
    shadow.Transform().Stretch(-spread, -(theme.shadowDrop + spread), -spread,
                               theme.shadowDrop - spread);
    auto& soft = shadow.AddComponent<SoftShadowImage>();
    soft._radius = theme.panelRadius;
    soft._blur = theme.shadowBlur;
    soft.SetColor(theme.palette.ink.WithAlpha(theme.shadowAlpha));
    soft.SetRaycastTarget(false);
    Node& face = Decoration(panel, "Face");
    face.Transform().Stretch();
    // The paper catches taps, so that a tap on a popup never reaches the dim behind it.
    face.AddComponent<ArtImage>().SetArt("panel");
    return panel;
}

// The key also becomes the node's name. Its text is looked up once, here, and stored as a plain
// string.
engine::Text& Label(Node& parent, std::string_view key, TextStyle style, Surface on) {
    return Value(parent, std::string(key), Strings::Get(key), style, on);
}

engine::Text& Value(Node& parent, std::string name, std::string text, TextStyle style, Surface on) {
    Node& node = parent.AddChild(std::move(name));
    auto& label = node.AddComponent<engine::Text>();
    label.SetText(std::move(text));
    Style(label, style, on);
    return label;
}

Node& Title(Node& parent, std::string_view key, float width) {
    Node& node = parent.AddChild("Title");
    float height = 150;
    node.Transform().SetSize({width, height});
    Sized(node, {width, height});
    // Scales the art's units to the title's height; the picture must exist, since the result of
    // FindArt is used unchecked.
    float k = height / FindArt("ribbon")->size.y;
    auto& ribbon = node.AddComponent<ArtImage>();
    ribbon.SetArt("ribbon");
    ribbon.SetArtScale(k);
    ribbon.SetRaycastTarget(false);
    // On the band between the tails: the art's band is 10 to 88 of its 112 units.
    engine::Text& text = Label(node, key, TextStyle::Title, Surface::Coral);
    // At 112 units of art for a height of 150, k is about 1.34. The insets are then about 96 left
    // and right, 32 at the bottom and 13 at the top, which leaves the words a band some 104 high.
    text.GetNode().Transform().Stretch(72 * k, 24 * k, 72 * k, 10 * k);
    // With wrapping off, a long title stays on one line and shrinks towards the caption size
    // instead of breaking out of the ribbon.
    text.SetAutoSizeRange(T().type.caption, T().type.title);
    text.SetAutoSize(true);
    text.SetWordWrap(false);
    return node;
}

ArtImage& Icon(Node& parent, std::string_view art, float size) {
    Node& node = parent.AddChild(std::string(art));
    node.Transform().SetSize({size, size});
    Sized(node, {size, size});
    auto& image = node.AddComponent<ArtImage>();
    image.SetArt(std::string(art));
    image.SetRaycastTarget(false);
    return image;
}

UIButton& Button(Node& parent, std::string name, ButtonStyle style) {
    const Theme& theme = T();
    // A height given by the caller wins over the theme's height for the role, but the touch
    // minimum on the next step wins over both.
    float height = style.height > 0                 ? style.height
                   : style.role == ButtonRole::Main ? theme.touch.mainButton
                                                    : theme.touch.button;
    height = std::max(height, theme.touch.minimum);
    Node& node = parent.AddChild(std::move(name));
    node.Transform().SetSize({style.width > 0 ? style.width : 480, height});
    // A given width is fixed, with no flexible share. Without one the button asks for at least 360
    // and has a flexible width of 1, so it can grow into free room; the 480 set above is only its
    // size outside a layout group.
    Sized(node, {style.width > 0 ? style.width : 360, height}, {style.width > 0 ? 0.f : 1.f, 0});
    // The main button's picture sets the scale for every role, so that a change of role never
    // changes the measures. Art 128 units high on a button 160 high gives k = 1.25.
    float k = height / FindArt("button_main_up")->size.y;
    auto& face = node.AddComponent<ArtImage>();
    face.SetArtScale(k);

    // Over the face as the art draws it at rest: 4 to 108 of its 128 units.
    Node& content = node.AddChild("Content");
    // Continuing with k = 1.25, the insets are 45 at the sides, 25 at the bottom and 5 at the top.
    // The deeper bottom leaves out the base that the face sinks into.
    content.Transform().Stretch(36 * k, 20 * k, 36 * k, 4 * k);
    auto& row = content.AddComponent<engine::HorizontalLayoutGroup>();
    row.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    row.SetSpacing(theme.spacing.s);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    // The icon is added first because the group lays out children in order, which puts it before
    // the label.
    if (!style.icon.empty()) Icon(content, style.icon, height * 0.48f);
    if (!style.label.empty()) Label(content, style.label, TextStyle::Button, SurfaceOf(style.role));

    auto [button, look] = PressableFace(node, face, content);
    // Must come before SetButtonRole, which passes this depth back through SetArt; set later, it
    // would miss that call. With k = 1.25 the content sinks by 10.
    look._pressDepth = 8 * k;
    SetButtonRole(button, style.role);
    return button;
}

// Meant for buttons made by `Button`: it puts the "button_" pictures on whatever ButtonFace it
// finds. The press depth is handed back unchanged, so only the pictures differ.
void SetButtonRole(UIButton& button, ButtonRole role) {
    if (auto* look = button.GetComponent<ButtonFace>())
        look->SetArt(ArtFor(role, false), ArtFor(role, true), look->_pressDepth);
    button.SetInteractable(role != ButtonRole::Disabled);
    // The content is found by the name `Button` gave it, so the two names must match. Every text
    // below it is recoloured, since the readable colour depends on the role's surface.
    if (Node* content = button.GetNode().Find("Content"))
        content->Visit([role](Node& node) {
            if (auto* text = node.GetComponent<engine::Text>())
                text->SetColor(T().TextOn(SurfaceOf(role)));
        });
}

UIButton& IconButton(Node& parent, std::string name, std::string_view icon, float size) {
    // A size of 0 or less takes the theme's, and the outcome is raised to the touch minimum, so
    // even a small size asked for gives a button a finger can hit.
    size = std::max(size > 0 ? size : T().touch.iconButton, T().touch.minimum);
    Node& node = parent.AddChild(std::move(name));
    node.Transform().SetSize({size, size});
    Sized(node, {size, size});
    float k = size / FindArt("round_button_up")->size.y;
    auto& face = node.AddComponent<ArtImage>();
    face.SetArt("round_button_up");
    // The disc sits 6 units above the art's middle at rest and drops to it when pressed.
    Node& content = node.AddChild("Content");
    // An inset at the bottom alone lifts the middle by half of it. At k = 1 on a height of 120 the
    // content runs from 12 to 120, its middle at 66 and not 60; the press depth of 6 brings it
    // back to 60.
    content.Transform().Stretch(0, 12 * k, 0, 0);
    ArtImage& symbol = Icon(content, icon, size * 0.5f);
    // `Content` has no layout group here, so the icon is centred by hand.
    symbol.GetNode().Transform().Place({0.5f, 0.5f}, {size * 0.5f, size * 0.5f});

    auto [button, look] = PressableFace(node, face, content);
    look.SetArt("round_button_up", "round_button_pressed", 6 * k);
    return button;
}

engine::Vec2 SwitchSize() {
    const float height = T().touch.minimum;
    // Keeps the proportions of 120 to 64; the float height comes first, so nothing is cut to whole
    // numbers. A height of 96 gives a width of 180.
    return {height * 120 / 64, height};
}

AnimatedToggle& Switch(Node& parent, std::string name) {
    const engine::Vec2 size = SwitchSize();
    Node& node = parent.AddChild(std::move(name));
    node.Transform().Place({0.5f, 0.5f}, size);
    Sized(node, size);
    auto& off = node.AddComponent<ArtImage>();
    off.SetArt("toggle_track_off");
    // The teal track fades in over the grey one: both in their own colours, not tinted.
    Node& on = node.AddChild("On");
    on.Transform().Stretch();
    auto& track = on.AddComponent<ArtImage>();
    track.SetArt("toggle_track_on");
    // Taps pass through the teal track to the grey one, which sits on the same node as the toggle.
    track.SetRaycastTarget(false);
    Node& knob = node.AddChild("Knob");
    // The knob is 12 less than the track's height, which leaves 6 free above and below: 84 in a
    // track of 96.
    knob.Transform().Place({0.5f, 0.5f}, {size.y - 12, size.y - 12});
    knob.AddComponent<ArtImage>().SetArt("toggle_knob");
    auto& toggle = node.AddComponent<AnimatedToggle>();
    toggle._targetGraphic = &track;
    toggle._handle = &knob;
    // Both colours are white and differ only in alpha, so the change between them fades the track
    // without tinting it.
    toggle._inactiveColor = engine::Color::White().WithAlpha(0);
    toggle._activeColor = engine::Color::White();
    return toggle;
}

namespace {
// Shared by `Row` and `Column`, which differ in the group type, the alignment and the forced
// width. The group controls its children's sizes, so it is the hints from `Sized` that decide
// them, not the size on a child's transform.
template <typename Group>
Node& Line(Node& parent, std::string name, float spacing, engine::TextAnchor alignment,
           bool expandWidth) {
    Node& node = parent.AddChild(std::move(name));
    node.Transform().Stretch();
    auto& group = node.AddComponent<Group>();
    group.SetSpacing(Or(spacing, T().spacing.m));
    group.SetChildAlignment(alignment);
    group.SetChildControlWidth(true);
    group.SetChildControlHeight(true);
    group.SetChildForceExpandWidth(expandWidth);
    group.SetChildForceExpandHeight(false);
    return node;
}
}  // namespace

Node& Row(Node& parent, std::string name, float spacing) {
    return Line<engine::HorizontalLayoutGroup>(parent, std::move(name), spacing,
                                               engine::TextAnchor::MiddleCenter, false);
}

Node& Column(Node& parent, std::string name, float spacing) {
    // Width is forced here, so that children fill the column from side to side; a row leaves them
    // at their own widths.
    return Line<engine::VerticalLayoutGroup>(parent, std::move(name), spacing,
                                             engine::TextAnchor::UpperCenter, true);
}

Node& Grid(Node& parent, std::string name, Vec2 cell, int columns, float spacing) {
    Node& node = parent.AddChild(std::move(name));
    node.Transform().Stretch();
    auto& grid = node.AddComponent<engine::GridLayoutGroup>();
    // One gap serves both directions. Three columns of 200 with a gap of 20 take 3 * 200 + 2 * 20
    // = 640.
    float gap = Or(spacing, T().spacing.s);
    grid.SetCellSize(cell);
    grid.SetSpacing({gap, gap});
    grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(columns);
    grid.SetChildAlignment(engine::TextAnchor::UpperCenter);
    return node;
}

Node& Spacer(Node& parent, float size) {
    Node& node = parent.AddChild("Spacer");
    // The same size goes to both axes, so a spacer works in a row and in a column alike. Without a
    // size it has no minimum and only a flexible share of 1 each way.
    if (size > 0)
        Sized(node, {size, size});
    else
        Sized(node, {}, {1, 1});
    return node;
}

BadgeParts Badge(Node& parent, std::string name, std::string_view icon, std::string value) {
    const Theme& theme = T();
    float height = 110, width = 320;
    Node& node = parent.AddChild(std::move(name));
    node.Transform().SetSize({width, height});
    Sized(node, {width, height});
    Node& pill = node.AddChild("Pill");
    // With a height of 110 the pill starts 38.5 from the left, behind the icon, and is 110 - 16 =
    // 94 high; the frame's scale below uses the same 16, so the two must change together.
    pill.Transform().Stretch(height * 0.35f, 8, 0, 8);
    auto& frame = pill.AddComponent<ArtImage>();
    frame.SetArt("progress_frame");
    frame.SetArtScale((height - 16) / FindArt("progress_frame")->size.y);
    engine::Text& text = Value(pill, "Value", std::move(value), TextStyle::Number, Surface::Teal);
    // Measured from the pill: 38.5 + 82.5 puts the number 121 from the badge's left edge, past an
    // icon 110 wide.
    text.GetNode().Transform().Stretch(height * 0.75f, 0, theme.spacing.s, 0);
    text.SetFontSize(theme.type.number * 0.85f);
    ArtImage& symbol = Icon(node, icon, height);
    symbol.GetNode().Transform().Place({0, 0.5f}, {height, height});
    return {node, text};
}

PopupParts PopupFrame(Node& parent, std::string name, PopupFrameStyle style) {
    const Theme& theme = T();
    float width = style.width > 0 ? style.width : theme.popupWidth;
    Node& root = parent.AddChild(std::move(name));
    root.Transform().Stretch();

    Node& panel = Panel(root, "Panel");
    // The 600 is only a starting height; the content fitter below replaces it with what the column
    // needs.
    panel.Transform().Place({0.5f, 0.5f}, {width, 600});
    auto& column = panel.AddComponent<engine::VerticalLayoutGroup>();
    float side = theme.spacing.l;
    // The order is left, right, top, bottom. The ribbon is 150 high and centred 8 above the
    // panel's edge, so it hangs 75 - 8 = 67 into the panel; a top of 96 keeps the content 29 clear
    // of it.
    column.SetPadding({side, side, style.title.empty() ? side : 96.f, side + theme.shadowDrop});
    column.SetSpacing(theme.spacing.l);
    column.SetChildAlignment(engine::TextAnchor::UpperCenter);
    column.SetChildForceExpandWidth(true);
    column.SetChildForceExpandHeight(false);
    panel.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
        engine::ContentSizeFitter::Fit::PreferredSize);

    Node& content = Column(panel, "Content", theme.spacing.m);
    Node& buttons = Row(panel, "Buttons", theme.spacing.m);
    // The row is built even when hidden, so that the returned reference is valid in both cases.
    buttons.SetActive(style.buttonRow);

    if (!style.title.empty()) {
        Node& title = Title(panel, style.title, std::min(width - 80, 780.f));
        // Without this the column would stack the ribbon below the buttons. The element is there
        // for certain, because `Title` calls `Sized`.
        title.GetComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
        title.Transform().Place({0.5f, 1}, title.Transform().Size(), {0, 8}, {0.5f, 0.5f});
    }
    // Stays null when no close button is asked for, so callers must check it before use.
    UIButton* close = nullptr;
    if (style.closeButton) {
        float size = theme.touch.closeButton;
        close = &IconButton(panel, "Close", "icon_close", size);
        close->GetComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
        // The pivot is the button's middle, so a size of 100 puts that middle 30 inside both edges
        // and lets 20 stick out past the corner.
        close->GetNode().Transform().Place({1, 1}, {size, size}, {-size * 0.3f, -size * 0.3f},
                                           {0.5f, 0.5f});
    }
    return {root, panel, content, buttons, close};
}

}  // namespace hm::look
