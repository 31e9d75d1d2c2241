/*
 * Builds, from code, the node trees that sit above the screens, and keeps the long-lived ones in a
 * single LookState held by the runtime. Those nodes are made on first use and then reused, so
 * callers need not set them up in any order. InstallPopupLayer registers the template and the pool
 * settings first, then makes the canvas, whose children run from back to front: the loading
 * overlay, then the dim.
 */
#include "look/popup_layer.h"

#include <cmath>
#include <numbers>

#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "foundation/lifecycle/loading_screen.h"
#include "foundation/lifecycle/settings_assets.h"
#include "foundation/lifecycle/templates.h"
#include "look/kit.h"

namespace hm::look {

using engine::Node;

namespace {
struct LookState {
    engine::Ref<Node> templates;  // inactive: the originals that pools and copies start from
    engine::Ref<Node> blocker;
    engine::Ref<Node> systemLayer;
};
LookState& State() {
    return engine::Runtime::Get().State<LookState>();
}

Node& Originals() {
    LookState& state = State();
    if (!state.templates) {
        Node& root = engine::Runtime::Get().Scenes().PersistentScene().CreateRoot("Look");
        // Switched off as soon as it is made, before any original is put under it.
        root.SetActive(false);
        state.templates = &root;
    }
    return *state.templates;
}

Node& BlockerOriginal() {
    LookState& state = State();
    // Built once; later calls return the same node, so the pool's copies share one original.
    if (!state.blocker) {
        engine::SceneManager::BuildBatch batch(engine::Runtime::Get().Scenes());
        Node& node = Originals().AddChild("Blocker");
        node.Transform().Stretch();
        node.AddComponent<InputCatcher>();
        node.AddComponent<Blocker>();
        state.blocker = &node;
    }
    return *state.blocker;
}

// A ring of dots, fading along its length, that ticks round like a clock's hand.
void BuildSpinner(Node& parent, float size) {
    Node& ring = parent.AddChild("Spinner");
    ring.Transform().Place({0.5f, 0.5f}, {size, size});
    auto& spinner = ring.AddComponent<Spinner>();
    spinner._degreesPerSecond = -270;
    // One step equals the gap between dots, 360 / 12 = 30 degrees, so after a tick the dots stand
    // on the same twelve places and only the fade seems to move. Change it together with kDots.
    spinner._step = 30;
    constexpr int kDots = 12;
    // Half a dot is taken off so that the outer edge of the dots touches the ring's box: a size of
    // 520 gives dots of 57.2 and a radius of 260 - 28.6 = 231.4.
    float dot = size * 0.11f, radius = size / 2 - dot / 2;
    for (int i = 0; i < kDots; ++i) {
        // Dot 0 stands at the top (pi / 2) and the angle grows counter-clockwise, against the
        // ring's negative speed. The alpha climbs with i, from 0.2 at dot 0 to 1 at dot 11.
        float angle = std::numbers::pi_v<float> / 2 + 2 * std::numbers::pi_v<float> * i / kDots;
        ArtImage& image = Icon(ring, "dot_active", dot);
        image.GetNode().Transform().Place({0.5f, 0.5f}, {dot, dot},
                                          {radius * std::cos(angle), radius * std::sin(angle)});
        // The head of the trail is the first dot the turn reaches.
        image.SetColor(engine::Color::White().WithAlpha(0.2f + 0.8f * i / (kDots - 1)));
    }
}
}  // namespace

Node& BuildLoadingScreen(Node& parent) {
    const Theme& theme = CurrentTheme();
    Node& root = parent.AddChild("LoadindScreen");
    root.Transform().Stretch();
    auto& group = root.AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0);  // it starts hidden; the manager hides it at once
    root.AddComponent<BackKeyBlock>();
    // The backdrop catches every tap, so nothing under the overlay is touched while it shows.
    Backdrop(root, Surface::Teal);

    Node& middle = Column(root, "Middle", theme.spacing.l);
    middle.GetComponent<engine::VerticalLayoutGroup>()->SetChildAlignment(
        engine::TextAnchor::MiddleCenter);
    middle.GetComponent<engine::VerticalLayoutGroup>()->SetChildForceExpandWidth(false);
    engine::Text& name = Label(middle, "game_title", TextStyle::Title, Surface::Teal);
    name.SetFontSize(theme.type.title * 1.5f);

    Node& card = Panel(middle, "Card", {640, 640});
    BuildSpinner(card, 520);
    // The clock fits inside the ring: the dots of a 520 spinner leave a free circle about 405
    // wide.
    ArtImage& clock = Icon(card, "icon_clock", 300);
    clock.GetNode().Transform().Place({0.5f, 0.5f}, {300, 300});

    Label(middle, "loading", TextStyle::Heading, Surface::Teal);
    auto& content = middle.AddComponent<OverlayContent>();
    // This second group covers only the middle column, so the content can fade apart from the
    // backdrop, which follows the root's group alone.
    content._group = &middle.AddComponent<engine::CanvasGroup>();

    auto& overlay = root.AddComponent<LoadingScreenClock>();
    overlay._canvasGroup = &group;
    return root;
}

void RegisterLookAssets() {
    Templates::Register("UI/LoadindScreen",
                        [](Node& parent) -> Node& { return BuildLoadingScreen(parent); });
    // BlockerOriginal is called inside the factory, so registering builds no nodes; the original
    // appears when the factory first runs.
    SettingsAssets::Register<Pool>("UI/Pool", [] {
        auto pool = std::make_shared<Pool>();
        // Two: one for a popup that opens while another one's close still animates.
        pool->_objects = {{&BlockerOriginal(), 2}};
        return pool;
    });
}

PopupManager& InstallPopupLayer(engine::Scene& scene, std::vector<ViewSource> popups) {
    RegisterLookAssets();
    engine::SceneManager::BuildBatch batch(scene.Manager());
    Node& layer = CanvasRoot(scene, "Popups", kPopupLayerOrder);

    Node& transition = layer.AddChild("Transition");
    transition.Transform().Stretch();
    transition.AddComponent<TransitionManager>();

    Node& dim = layer.AddChild("Dim");
    dim.Transform().Stretch();
    auto& image = dim.AddComponent<engine::Image>();
    image.SetColor(CurrentTheme().palette.tealDark);
    auto& tap = dim.AddComponent<TapCatcher>();
    // Faded out, the dim must not catch taps; its fade-in switches both on.
    image.SetEnabled(false);
    tap.SetEnabled(false);
    auto& blocker = dim.AddComponent<PopupBlocker>();
    blocker._image = &image;
    blocker._button = &tap;

    // The manager sits on the layer itself and takes over the list of popups, so popups is not to
    // be read after the move.
    auto& manager = layer.AddComponent<PopupManager>();
    manager._popups = std::move(popups);
    return manager;
}

Node& SystemLayer() {
    LookState& state = State();
    if (!state.systemLayer) {
        engine::Scene& scene = engine::Runtime::Get().Scenes().PersistentScene();
        engine::SceneManager::BuildBatch batch(scene.Manager());
        state.systemLayer = &CanvasRoot(scene, "System", kSystemLayerOrder);
    }
    return *state.systemLayer;
}

}  // namespace hm::look
