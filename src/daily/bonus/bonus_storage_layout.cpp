// What the bonus storage screen looks like: a title with the home button, then one row per
// month of the year: logo, name, score bar and play for a complete month; name and the days
// still missing for the others.

#include "daily/bonus/bonus_storage.h"
#include "daily/data/daily_utils.h"
#include "engine/ui/canvas.h"

namespace hm::daily {
namespace {
using namespace kit;
using engine::Node;

// The distance from one row to the next. The panels are 8 units lower than this, 116, which leaves
// a gap between them.
constexpr float RowHeight = 124;

// Rows run downwards from the list's centre line: January lies at 680, February at 556 and
// December at 680 - 11 * 124 = -684.
StorageMonthView& BuildMonth(Node& list, int month) {
    Node& row = Panel(list, "Month" + std::to_string(month), colors::Cream, {1000, RowHeight - 8},
                      {0, 680 - (month - 1) * RowHeight});
    auto& view = row.AddComponent<StorageMonthView>();

    // Both faces cover the whole row, one over the other; StorageMonthView::Init leaves one of
    // them switched on.
    Node& active = Stretched(row, "Active");
    auto& look = active.AddComponent<StorageActiveMonthView>();
    // Picture and texts without content here are filled in by the Init of the view.
    look._monthIcon = &Picture(active, "Logo", "", {100, 100}, {-430, 0});
    look._monthLabel = &Label(active, "Name", "", 44, {300, 60}, {-220, 22});
    Node& track = Panel(active, "Track", colors::Paper, {300, 26}, {-220, -28});
    // As large as the track behind it, so a fill of 1 covers the track completely.
    look._slider = Panel(track, "Fill", colors::Gold, {300, 26}, {0, 0}).GetComponent<FlatPanel>();
    look._slider->SetRaycastTarget(false);
    look._progressLabel = &Label(active, "Score", "", 48, {160, 80}, {40, 0});
    look._buttonPlay = &Button(active, "Play", DailyUtils::GetText("daily_bonus_play"),
                               colors::Coral, {300, 110}, {330, 0}, colors::Ink);

    Node& disabled = Stretched(row, "Disabled");
    auto& waiting = disabled.AddComponent<StorageDisabledMonthView>();
    Picture(disabled, "Lock", "icon_lock", {80, 80}, {-430, 0});
    waiting._monthLabel = &Label(disabled, "Name", "", 44, {300, 60}, {-220, 0});
    waiting._descriptionLabel = &Label(disabled, "Missing", "", 44, {520, 80}, {220, 0});

    // The row reaches its faces through these two references; left empty, its Init and Awake would
    // pass over them.
    view._activeView = &look;
    view._disabledView = &waiting;
    return view;
}

void BuildBonus(engine::Scene& scene) {
    // Lives to the end of the function. The Awake methods subscribe to buttons whose references
    // are assigned only after AddComponent, so the wiring has to be finished before Awake runs.
    engine::SceneManager::BuildBatch batch(scene.Manager());
    Node& root = ScreenRoot(scene, "Canvas");
    Node& paper = Stretched(root, "Paper");
    paper.AddComponent<FlatPanel>().SetColor(engine::Color::Hex(colors::Paper));
    paper.GetComponent<FlatPanel>()->SetRaycastTarget(false);

    Node& viewNode = Stretched(root, "BonusStorageView");
    Node& title = Ribbon(viewNode, "daily_bonus_storage_title", 640, {60, 850});
    auto& view = viewNode.AddComponent<BonusStorageView>();
    view._homeButton = &Button(viewNode, "Home", "", colors::Teal, {130, 130}, {-450, 850}, 0);
    Picture(view._homeButton->GetNode(), "Icon", "icon_home", {90, 90}, {0, 0});
    // The title and Home keep to the top of the screen however tall it is.
    for (Node* top : {&title, &view._homeButton->GetNode()}) {
        engine::RectTransform& place = top->Transform();
        // Anchors to the middle of the upper edge, 95 units below it, and keeps size and x: the
        // title stays at 60 and Home at -450.
        place.Place({0.5f, 1}, place.Size(), {place.AnchoredPosition().x, -95});
    }
    Node& list = viewNode.AddChild("Months");
    // High enough for twelve rows, 12 * 124 = 1488, and moved 60 down to leave room for the title.
    list.Transform().Place({0.5f, 0.5f}, {1000, 12 * RowHeight}, {0, -60});
    // A row is built for each month, whatever the date; BonusStorageView::Init hides the later
    // ones.
    for (int month = 1; month <= 12; ++month) view.monthViews[month - 1] = &BuildMonth(list, month);
    // The controller is given this component and finds the BonusStorageView through it.
    root.AddComponent<ViewRoot>();
}

}  // namespace

// Registers the builder only; the nodes are made when the scene is built.
void RegisterBonusStorageScene(engine::SceneManager& scenes) {
    scenes.Register(std::string(BonusSceneName), BuildBonus);
}

}  // namespace hm::daily
