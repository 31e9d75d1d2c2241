/*
 * Builds the lobby screen as a tree of nodes and hands the parts that change or take taps to
 * LobbyView through its fields. Small local helpers make the daily tile, the coin counter and the
 * quest button; BuildLobbyScene places them and fills the view's pointers. The daily tile comes
 * from a replaceable builder kept in runtime state, so that builder has to be set before the scene
 * is built. No button gets its lobby action here: the components subscribe to each other later,
 * using the fields filled in this code.
 */
#include "game/lobby/lobby_layout.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "foundation/flow/view_root.h"
#include "game/lobby/lobby_module.h"
#include "game/lobby/lobby_view.h"
#include "look/kit.h"
#include "look/parts.h"

namespace hm {

using engine::Node;
using engine::Vec2;
using namespace look;

namespace {

struct TileState {
    DailyTileBuilder builder;
};
// SetDailyTileBuilder writes and BuildLobbyScene reads the same builder through this accessor. The
// state belongs to the runtime, not to a scene, so a builder set once serves each later build of
// the lobby.
TileState& Tiles() {
    return engine::Runtime::Get().State<TileState>();
}

// The two slots each take half of this width, 480 by 330. GameModsView::Awake arrives at the same
// 480 by dividing the strip's width by its slot count, so a third slot would need no second
// constant there.
constexpr Vec2 kStripSize{960, 330};

GameModsItem& PlainDailyTile(Node& parent) {
    Node& tile = Panel(parent, "DailyTile");
    tile.Transform().Stretch(12, 12, 12, 12);
    // The group is what shows and hides the tile: GameModsItem sets its alpha to 0 on waking and
    // to 1 in Show. It is passed on through _canvasGroup below, which spares the item the lookup
    // it otherwise does itself.
    auto& group = tile.AddComponent<engine::CanvasGroup>();
    Node& column = Column(tile, "Column", CurrentTheme().spacing.s);
    column.GetComponent<engine::VerticalLayoutGroup>()->SetPadding({24, 24, 28, 36});
    column.GetComponent<engine::VerticalLayoutGroup>()->SetChildAlignment(
        engine::TextAnchor::MiddleCenter);
    Label(column, "lobby_daily", TextStyle::Body);
    auto& item = tile.AddComponent<GameModsItem>();
    item._canvasGroup = &group;
    UIButton& play = Button(column, "Play",
                            {.role = ButtonRole::Secondary,
                             .label = "lobby_daily_play",
                             .icon = "icon_play",
                             .height = 120});
    // The handler holds a Ref and tests it, so a click that arrives after the tile is gone raises
    // nothing. The tile only passes the press on; LobbyView::OpenDaily picks it up through
    // _dailyPreview.
    engine::Ref<GameModsItem> tileRef = &item;
    item.Listen(play.Click.Subscribe([tileRef] {
        if (tileRef) tileRef->PlayButtonClicked.Raise();
    }));
    return item;
}

// The coin counter as one button: a tap anywhere on it opens the shop.
CoinPanelButton& CoinPanel(Node& parent) {
    BadgeParts badge = Badge(parent, "Coins", "icon_coin", "0");
    // The plus says that coins can be had in the shop; the number keeps clear of it.
    ArtImage& plus = Icon(badge.node, "icon_plus", 56);
    plus.GetNode().Transform().Place({1, 0.5f}, {56, 56}, {-44, 0});
    // The plus lies on top of the button, so it must not catch the tap meant for the counter
    // beneath it.
    plus.SetRaycastTarget(false);
    badge.value.GetNode().Transform().Stretch(82, 0, 84, 0);
    auto& button = badge.node.AddComponent<CoinPanelButton>();
    button.counter = &badge.value;
    button.plusIcon = &plus.GetNode();
    return button;
}

// The round quest button, with the dot that blinks while a reward waits to be claimed.
DailyQuestButton& QuestButton(Node& parent) {
    float size = CurrentTheme().touch.iconButton;
    Node& node = parent.AddChild("Quests");
    node.Transform().SetSize({size, size});
    // The button sits in the header row, so its size is also given as a preferred width and height
    // for the row's layout to read.
    auto& element = node.AddComponent<engine::LayoutElement>();
    element.SetPreferredWidth(size);
    element.SetPreferredHeight(size);
    auto& face = node.AddComponent<ArtImage>();
    face.SetArt("round_button_up");
    Node& content = node.AddChild("Content");
    content.Transform().Stretch(0, 8, 0, 0);
    Icon(content, "icon_quest", size * 0.5f)
        .GetNode()
        .Transform()
        .Place({0.5f, 0.5f}, {size * 0.5f, size * 0.5f});
    auto& button = node.AddComponent<DailyQuestButton>();
    button.SetTargetGraphic(&face);
    auto& look = node.AddComponent<ButtonFace>();
    look._button = &button;
    look._face = &face;
    look._content = &content;
    // The last argument scales with the button: a size of 136 gives 6, a size of 68 gives 3, so
    // the press looks the same at other sizes.
    look.SetArt("round_button_up", "round_button_pressed", 6 * size / 136);

    ArtImage& dot = Icon(node, "dot_active", 44);
    dot.SetColor(CurrentTheme().palette.coral);
    dot.GetNode().Transform().Place({1, 1}, {44, 44}, {-18, -18});
    dot.SetRaycastTarget(false);
    // The dot starts hidden and is handed to the button as its blink node, so nothing shows before
    // the quest state is known.
    dot.GetNode().SetActive(false);
    button.blink = &dot.GetNode();
    return button;
}

}  // namespace

void SetDailyTileBuilder(DailyTileBuilder builder) {
    // The builder is read when the scene is built, so a later change reaches the next lobby and
    // not the one on screen. An empty function brings the plain tile back.
    Tiles().builder = std::move(builder);
}

void BuildLobbyScene(engine::Scene& scene) {
    // The batch lives until the function returns. Components are added here before their fields
    // are set, while LobbyView::Awake subscribes only to the buttons it finds set and
    // GameModsView::Awake sizes only the slots it finds, so both must wake after the wiring below.
    engine::SceneManager::BuildBatch batch(scene.Manager());
    const Theme& theme = CurrentTheme();
    Node& root = CanvasRoot(scene, "Lobby");
    Backdrop(root, Surface::Paper);
    Node& safe = SafeArea(root);
    auto& view = safe.AddComponent<LobbyView>();

    Node& header = Row(safe, "Header", theme.spacing.s);
    header.Transform().Place({0.5f, 1}, {1000, 160}, {0, -24});
    view._settingsButton = &IconButton(header, "Settings", "icon_settings");
    view.dailyQuestButton = &QuestButton(header);
    // The spacer takes up the free width of the row, which keeps settings and quests at one end
    // and the coins at the other. The order of these calls is the order in the row.
    Spacer(header);
    view.coinPanel = &CoinPanel(header);

    Node& title = Label(safe, "game_title", TextStyle::Title).GetNode();
    title.Transform().Place({0.5f, 1}, {1000, 150}, {0, -300});
    title.GetComponent<engine::Text>()->SetFontSize(theme.type.title * 1.6f);

    // The emblem: a magnifier over a sunburst, the game's sign.
    Node& emblem = safe.AddChild("Emblem");
    emblem.Transform().Place({0.5f, 0.56f}, {760, 760});
    ArtImage& rays = Icon(emblem, "ray_burst", 760);
    rays.SetColor(theme.palette.gold.WithAlpha(0.35f));
    rays.SetRaycastTarget(false);
    Node& disc = Panel(emblem, "Disc", {460, 460});
    disc.Transform().Place({0.5f, 0.5f}, {460, 460});
    Icon(disc, "icon_magnifier", 300).GetNode().Transform().Place({0.5f, 0.5f}, {300, 300});

    Node& play = safe.AddChild("PlayArea");
    play.Transform().Place({0.5f, 0}, {1000, 190}, {0, 560});
    UIButton& level = Button(
        play, "Play", {.label = "texts_level", .icon = "icon_play", .width = 720, .height = 190});
    level.GetNode().Transform().Place({0.5f, 0.5f}, {720, 190});
    view._levelButton = &level;
    // The label is made inside the button, so it is looked up among the children. The view later
    // replaces its text with the current level number and the level word.
    view._levelLabel = level.GetNode().GetComponentInChildren<engine::Text>();

    Node& strip = safe.AddChild("Modes");
    strip.Transform().Place({0.5f, 0}, kStripSize, {0, 160});
    Node& left = strip.AddChild("Left");
    left.Transform().Place({0.25f, 0.5f}, {kStripSize.x / 2, kStripSize.y});
    Node& right = strip.AddChild("Right");
    right.Transform().Place({0.75f, 0.5f}, {kStripSize.x / 2, kStripSize.y});
    auto& modes = strip.AddComponent<GameModsView>();
    // The order matters: AddItem uses ItemPosition as an index into this list, with Left as 0 and
    // Right as 1.
    modes._slots = {&left, &right};
    view._gameModsView = &modes;
    const DailyTileBuilder& builder = Tiles().builder;
    // The tile is built directly under the strip, not in a slot. It stays invisible until AddItem
    // moves it into a slot and shows it.
    GameModsItem& tile = builder ? builder(strip) : PlainDailyTile(strip);
    // One tile fills two roles: the view listens to its play button through _dailyPreview and
    // places it in the strip through _gameModsItem.
    view._dailyPreview = &tile;
    view._gameModsItem = &tile;

    // The first lobby of a run rises out of the loading colour.
    Node& first = Backdrop(root, Surface::Teal);
    first.SetName("FirstAppearance");
    auto& firstGroup = first.AddComponent<engine::CanvasGroup>();
    firstGroup.SetBlocksRaycasts(false);  // the lobby can be used while it fades
    Label(first, "game_title", TextStyle::Title, Surface::Teal)
        .SetFontSize(theme.type.title * 1.5f);
    // Inactive by default, so later lobbies open without the cover. LobbyView::Start switches it
    // on for the first one, fades it out and switches it off again.
    first.SetActive(false);
    view._backgroundFirstAppearance = &firstGroup;

    // The module finds the screen's views through the scene's root object.
    root.AddComponent<ViewRoot>();
}

void RegisterLobbyScene(engine::SceneManager& scenes) {
    // The name is the constant that LobbyModule::Load looks up, so registration has to come before
    // the module loads.
    scenes.Register(LobbyModule::SceneName, &BuildLobbyScene);
}

}  // namespace hm
