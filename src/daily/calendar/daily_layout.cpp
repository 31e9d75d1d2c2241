// What the calendar screen looks like: a header with home, coins and info, the month's title
// between its arrows, six weeks of day cells, the month's progress with its logo, and the
// continue button.

#include "daily/calendar/calendar_rules.h"
#include "daily/calendar/daily_controller.h"
#include "daily/data/daily_utils.h"
#include "engine/ui/canvas.h"

namespace hm::daily {
namespace {
using namespace kit;
using engine::Node;

constexpr float CellSize = 140;
// The step exceeds the cell by 8, which is the gap between neighbouring cells. Seven steps make a
// row 1036 wide.
constexpr float CellStep = 148;

// Builds one cell and hands its parts to the DayView. Columns are placed around the middle one:
// column 0 sits at -444, column 3 at 0 and column 6 at 444.
DayView& BuildDay(Node& week, int column, int row) {
    Node& cell = Panel(week, "Day" + std::to_string(column), colors::Cream, {CellSize, CellSize},
                       {-3 * CellStep + column * CellStep, 0});
    auto& day = cell.AddComponent<DayView>();
    day._colorTextNormal = engine::Color::Hex(colors::Ink);
    day._colorTextUnavailable = engine::Color::Hex(colors::Ink);
    day._colorTextUnavailable.a = 0.45f;
    Node& selection = Panel(cell, "Selection", colors::Teal, {CellSize, CellSize}, {0, 0});
    // The decorations give up raycasts so that they don't take taps meant for the cell's own
    // panel; a new overlay on the cell needs the same.
    selection.GetComponent<FlatPanel>()->SetRaycastTarget(false);
    // The cream square is 16 smaller than the teal one behind it, which leaves a frame 8 wide on
    // each side.
    Panel(selection, "Inside", colors::Cream, {CellSize - 16, CellSize - 16}, {0, 0})
        .GetComponent<FlatPanel>()
        ->SetRaycastTarget(false);
    day._imageSelection = &selection;
    day._text = &Label(cell, "Number", "", 56, {CellSize, 80}, {0, 12});
    Node& complete = Panel(cell, "Complete", colors::Gold, {CellSize - 20, CellSize - 20}, {0, 0});
    complete.GetComponent<FlatPanel>()->SetRaycastTarget(false);
    day.completeView = &complete;
    // Done is told by a mark as well as by the colour.
    Picture(complete, "Check", "icon_check", {40, 40}, {40, -40});
    // The finished look has a number of its own, apart from _text, so both labels must be given
    // the day.
    day.completeText = &Label(complete, "Number", "", 56, {CellSize, 80}, {0, 0});
    // The stage bar keeps clear of the selection's frame, on the same ice blue as the month's.
    Node& bar = Panel(cell, "Stages", colors::Ice, {CellSize - 48, 18}, {0, -36});
    bar.GetComponent<FlatPanel>()->SetRaycastTarget(false);
    auto& progress = bar.AddComponent<DayProgressBar>();
    // The fill has the track's full size, because FlatPanel narrows it by its fill fraction: at 1
    // it covers the track exactly.
    Node& fill = Panel(bar, "Fill", colors::Teal, {CellSize - 48, 18}, {0, 0});
    fill.GetComponent<FlatPanel>()->SetRaycastTarget(false);
    progress._slider = fill.GetComponent<FlatPanel>();
    day._progressbar = &progress;
    (void)row;
    return day;
}

void BuildDaily(engine::Scene& scene) {
    engine::SceneManager::BuildBatch batch(scene.Manager());
    Node& root = ScreenRoot(scene, "Canvas");
    Node& paper = Stretched(root, "Paper");
    paper.AddComponent<FlatPanel>().SetColor(engine::Color::Hex(colors::Paper));
    paper.GetComponent<FlatPanel>()->SetRaycastTarget(false);

    Node& viewNode = Stretched(root, "DailyView");
    Node& calendarNode = Stretched(viewNode, "Calendar");

    // Header.
    UIButton& home = Button(viewNode, "Home", "", colors::Teal, {130, 130}, {-430, 840}, 0);
    Picture(home.GetNode(), "Icon", "icon_home", {90, 90}, {0, 0});
    UIButton& coins = Button(viewNode, "Coins", "", colors::Gold, {260, 120}, {160, 840}, 0);
    Picture(coins.GetNode(), "Icon", "icon_coin", {80, 80}, {-80, 0});
    engine::Text& coinText = Label(coins.GetNode(), "Count", "0", 52, {160, 100}, {40, 0});
    UIButton& info = Button(viewNode, "Info", "", colors::Teal, {130, 130}, {430, 840}, 0);
    Picture(info.GetNode(), "Icon", "icon_info", {90, 90}, {0, 0});
    UIButton& cheat = Button(viewNode, "UnlockMonth", "", colors::Coral, {110, 110}, {0, 840}, 0);
    // The header keeps to the top of the screen and the continue button to its bottom, however
    // tall the screen; the month sits between them.
    for (UIButton* top : {&home, &coins, &info, &cheat}) {
        engine::RectTransform& place = top->GetNode().Transform();
        // Place takes the old size and x and replaces the rest. The home button keeps its 130 by
        // 130 and its x of -430, while the 840 it was created with gives way to 70 below the top
        // edge's anchor.
        place.Place({0.5f, 1}, place.Size(), {place.AnchoredPosition().x, -70});
    }

    // Month title and arrows.
    auto& calendar = calendarNode.AddComponent<CalendarView>();
    calendar._textMonthName = &Label(calendarNode, "MonthName", "", 64, {620, 110}, {0, 680});
    UIButton& previous =
        Button(calendarNode, "Previous", "", colors::Teal, {130, 130}, {-430, 680}, 0);
    Picture(previous.GetNode(), "Icon", "icon_arrow_left", {80, 80}, {0, 0});
    UIButton& next = Button(calendarNode, "Next", "", colors::Teal, {130, 130}, {430, 680}, 0);
    Picture(next.GetNode(), "Icon", "icon_arrow_right", {80, 80}, {0, 0});
    // The arrows are handed over for CalendarView to drive; DailyView has no part in them and
    // hears just the resulting SetMonth.
    calendar._buttonPreviousMonth = &previous;
    calendar._buttonNextMonth = &next;

    // The days of the week over their columns, Sunday first.
    for (int column = 0; column < CalendarColumns; ++column) {
        // The x formula is the one BuildDay uses, so a change to the cells' placing must be made
        // in both or the names drift off their columns. The text keys count from daily_weekday_0.
        Label(calendarNode, "Weekday" + std::to_string(column),
              DailyUtils::GetText("daily_weekday_" + std::to_string(column)), 38, {CellStep, 60},
              {-3 * CellStep + column * CellStep, 580}, colors::Teal);
    }

    // Six weeks of seven days.
    Node& grid = calendarNode.AddChild("Month");
    grid.Transform().Place({0.5f, 0.5f}, {7 * CellStep, 6 * CellStep}, {0, 95});
    auto& month = grid.AddComponent<MonthView>();
    for (int row = 0; row < CalendarRows; ++row) {
        Node& weekNode = grid.AddChild("Week" + std::to_string(row));
        // Rows run downwards from 2.5 steps above the grid's middle: row 0 sits at 370 and row 5
        // at -370, one step of 148 apart.
        weekNode.Transform().Place({0.5f, 0.5f}, {7 * CellStep, CellStep},
                                   {0, 2.5f * CellStep - row * CellStep});
        auto& week = weekNode.AddComponent<WeekView>();
        for (int column = 0; column < CalendarColumns; ++column)
            week.DayViews[column] = &BuildDay(weekNode, column, row);
        // The week's index is its row, and a day's index its column, so the views must be stored
        // in the order they are laid out for a cell number to land on the right square.
        month.WeekViews[row] = &week;
    }
    calendar._monthView = &month;

    // The month's progress and its logo.
    Node& progressNode = viewNode.AddChild("MonthProgress");
    progressNode.Transform().Place({0.5f, 0.5f}, {1000, 200}, {0, -500});
    auto& progress = progressNode.AddComponent<MonthProgressBar>();
    // The track is shifted left to leave room for the logo: it ends at x 220, and the logo, 170
    // wide around 390, starts at 305.
    Node& track = Panel(progressNode, "Track", colors::Ice, {680, 44}, {-120, -20});
    Node& fill = Panel(track, "Fill", colors::Teal, {680, 44}, {0, 0});
    progress._slider = fill.GetComponent<FlatPanel>();
    progress._textIndicator = &Label(progressNode, "Days", "", 48, {680, 70}, {-120, 50});
    UIButton& logo = Button(progressNode, "Logo", "", colors::Cream, {170, 170}, {390, 0}, 0);
    engine::Node& logoNode = logo.GetNode().AddChild("Picture");
    logoNode.Transform().Place({0.5f, 0.5f}, {150, 150}, {0, 0});
    // No art name is given here, so Art::Awake loads nothing and the picture stays empty until
    // whoever holds _imageComplete sets one. Taps pass through it to the logo button.
    auto& picture = logoNode.AddComponent<Art>();
    picture.SetPreserveAspect(true);
    picture.SetRaycastTarget(false);
    progress._imageComplete = &picture;
    progress._buttonIcon = &logo;

    // Continue: ink on coral.
    UIButton& play =
        Button(viewNode, "Continue", "", colors::Coral, {640, 170}, {0, -720}, colors::Ink);
    // Anchoring to the bottom edge replaces the -720 given at creation; from here on the height is
    // 220 above that edge's anchor.
    play.GetNode().Transform().Place({0.5f, 0}, {640, 170}, {0, 220});
    // The label is built by hand because it must be narrower than the button and able to move. At
    // x -40 and 460 wide it ends at 190, and the icon, 90 wide around 240, starts at 195.
    // DailyView::ShowContinueAdIcon moves the label between -40 and 0, so the two places must
    // agree.
    Node& labelNode = play.GetNode().AddChild("Label");
    labelNode.Transform().Place({0.5f, 0.5f}, {460, 150}, {-40, 0});
    auto& label = labelNode.AddComponent<engine::Text>();
    label.SetFontSize(64);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetColor(engine::Color::Hex(colors::Ink));
    label.SetRaycastTarget(false);
    Node& adIcon = Picture(play.GetNode(), "AdIcon", "icon_video_ad", {90, 90}, {240, 0}).GetNode();

    // DailyView::Awake binds whichever of these references are set when it runs and passes over
    // the null ones. A button left out of this list would be drawn but would answer no tap.
    auto& view = viewNode.AddComponent<DailyView>();
    view.homeButton = &home;
    view.infoButton = &info;
    view.coinPanel = &coins;
    view.coinText = &coinText;
    view.unlockMonthCheatButton = &cheat;
    view.monthProgressBar = &progress;
    view.calendarView = &calendar;
    view.continueButtonLabel = &label;
    view.continueButtonAdIcon = &adIcon;
    view.continueButton = &play;

    // DailyController asks this root for the DailyView and the CalendarView; without the first it
    // subscribes to nothing.
    root.AddComponent<ViewRoot>();
}

}  // namespace

void RegisterDailyScene(engine::SceneManager& scenes) {
    scenes.Register(std::string(DailySceneName), BuildDaily);
}

}  // namespace hm::daily
