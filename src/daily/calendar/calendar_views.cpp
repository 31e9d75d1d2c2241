/*
 * Draws a month of days on the grid and carries taps and month changes out as events. A tap
 * travels from DayView through its Click event to MonthView, which selects one cell, and that cell
 * then raises the shared Selected event. CalendarView keeps a map from date to cell for selection
 * by date, so cells have to be filled with SetMonthView and registered with AddDayView before
 * SelectDay or SelectAvailableDay can find them. ClearViews empties both the cells and the map
 * before another month is laid out.
 */
#include "daily/calendar/calendar_views.h"

#include <fmt/format.h>

#include "daily/calendar/calendar_rules.h"
#include "daily/data/daily_config.h"
#include "daily/data/daily_utils.h"
#include "engine/runtime/runtime.h"
#include "engine/tween/tweens.h"
#include "foundation/audio/sound_manager.h"

namespace hm::daily {
namespace {

// Kept in the runtime rather than in a cell, so that one subscription hears the selection of any
// day.
struct DayViewState {
    engine::Event<DailyLevel> selected;
};

int MonthOf(date::local_days day) {
    return static_cast<int>(static_cast<unsigned>(date::year_month_day{day}.month()));
}
int YearOf(date::local_days day) {
    return static_cast<int>(date::year_month_day{day}.year());
}

}  // namespace

engine::Event<DailyLevel>& DayView::Selected() {
    return engine::Runtime::Get().State<DayViewState>().selected;
}

void DayView::SetData(std::optional<DailyLevelViewData> data) {
    _dailyLevelViewData = data;
    // New data drops the selection at once: the marker is hidden without an animation and Selected
    // is not raised.
    _selected = false;
    if (_imageSelection) _imageSelection->SetActive(false);
    // Without data the look is the default one, which hides the number, the mark and the bar, so a
    // cell outside the month appears blank.
    DayCellLook look = DayCellLook::Of(_dailyLevelViewData ? &*_dailyLevelViewData : nullptr);
    std::string number = _dailyLevelViewData ? fmt::format("{}", _dailyLevelViewData->Day) : "";
    if (_text) {
        _text->GetNode().SetActive(look.ShowNumber);
        _text->SetText(number);
    }
    if (completeView) completeView->SetActive(look.ShowCompleteMark);
    if (completeText) completeText->SetText(number);
    if (_progressbar) {
        _progressbar->GetNode().SetActive(look.ShowProgress);
        _progressbar->SetValue(look.Progress);
    }
    ColourNumber();
}

void DayView::SetData(const DailyLevel& level) {
    SetData(DailyLevelViewData(level.Date, level.Stage));
}

void DayView::ColourNumber() {
    if (!_text) return;
    _text->SetColor(Available() ? _colorTextNormal : _colorTextUnavailable);
}

void DayView::Select(bool selected) {
    // Cells outside the month hold no data and cannot be selected, so callers may run over the
    // whole grid.
    if (!_dailyLevelViewData) return;
    ColourNumber();
    _selected = selected;
    if (_imageSelection) {
        engine::Node& marker = *_imageSelection;
        // A scale still running from the last change is stopped first, or it would pull the marker
        // against the new one.
        engine::Tweens::Kill(marker);
        if (selected) {
            // The marker starts from nothing so that it visibly grows, even if the cell was
            // selected already.
            marker.Transform().SetLocalScale(HideScale);
            marker.SetActive(true);
            engine::Tweens::Scale(marker, ShowScale, engine::Seconds(ScaleDuration));
        } else {
            // The marker shrinks to zero scale but stays active; SetData is what switches it off.
            engine::Tweens::Scale(marker, HideScale, engine::Seconds(ScaleDuration));
        }
    }
    // Raised on each selection, also when the cell was selected before, and never on unselecting.
    if (selected) Selected().Raise(DailyLevel(*_dailyLevelViewData));
}

void DayView::OnPointerClick(engine::PointerEventData& /*data*/) {
    if (!_dailyLevelViewData || !_dailyLevelViewData->AvailableDay) return;
    // The arguments point into this cell's own data, so a listener must not keep that pointer past
    // the next SetData.
    Click.Raise(DayLevelClickArgs{this, &*_dailyLevelViewData});
}

DayView* MonthView::Cell(int index) const {
    if (index < 0 || index >= CalendarCells) return nullptr;
    // Cell 17 is week 2, column 3. The range check has to come first, because the arrays are
    // indexed without one.
    WeekView* week = WeekViews[MonthGrid::Row(index)].Get();
    return week ? (*week)[MonthGrid::Column(index)] : nullptr;
}

void MonthView::Awake() {
    for (int i = 0; i < CalendarCells; ++i) {
        DayView* cell = Cell(i);
        if (!cell) continue;
        // Cells start blank, so data put into them before this runs would be lost.
        cell->SetData(std::nullopt);
        Listen(cell->Click.Subscribe([this](const DayLevelClickArgs& args) { OnDayClick(args); }));
    }
}

void MonthView::OnDayClick(const DayLevelClickArgs& args) {
    if (!isSelectionEnabled) return;
    for (int i = 0; i < CalendarCells; ++i) {
        DayView* cell = Cell(i);
        // The others are unselected before the tapped cell is selected, so listeners to Selected
        // find a single selected cell.
        if (cell && cell != args.Sender) cell->Select(false);
    }
    // Relies on the sender being a DayView, which holds because DayView::OnPointerClick passes
    // itself.
    static_cast<DayView*>(args.Sender)->Select(true);
}

void MonthProgressBar::Awake() {
    if (_buttonIcon) {
        Listen(_buttonIcon->Click.Subscribe([this] { OnClickOpenStorage.Raise(); }));
    }
}

void MonthProgressBar::SetData(int completed, int total, date::local_days month) {
    bool complete = completed == total;
    // Locked until every day of the month is done; then the month's own logo opens the storage.
    _logoArt = "icon_lock";
    if (complete) {
        const MonthConfig* config = Config::GetMonthConfig(month);
        // A month without a configuration still gets a picture, the trophy.
        _logoArt = config ? config->Logo : "icon_trophy";
    }
    if (_imageComplete) {
        // Only kit::Art can be given a picture by name; another kind of image keeps the one it
        // has.
        if (auto* art = dynamic_cast<kit::Art*>(_imageComplete.Get())) art->SetArt(_logoArt);
        _imageComplete->SetRaycastTarget(complete);
    }
    if (_buttonIcon) _buttonIcon->SetInteractable(complete);
    if (_textIndicator) _textIndicator->SetText(fmt::format("{} / {}", completed, total));
    _maximum = total;
    // With 12 of 30 days done the fill is 0.4. A total of zero leaves the bar empty instead of
    // dividing by it.
    if (_slider) _slider->SetFill(total > 0 ? static_cast<float>(completed) / total : 0.f);
}

void CalendarView::Awake() {
    if (_buttonNextMonth) Listen(_buttonNextMonth->Click.Subscribe([this] { Move(1); }));
    if (_buttonPreviousMonth) Listen(_buttonPreviousMonth->Click.Subscribe([this] { Move(-1); }));
}

// Does not check that the target month is open: the buttons are the limit, as
// SetupNexAndPreviousButtons hides the one that would lead outside. The stored date changes before
// the event, so listeners that read SelectedMonthDateTime see the new month. The grid itself is
// not refilled here.
void CalendarView::Move(int months) {
    SelectedMonthDateTime = ShiftMonth(SelectedMonthDateTime, months);
    SetMonth.Raise(SelectedMonthDateTime);
    SoundManager::PlaySound(SoundStorage::Instance().ButtonClick);
}

void CalendarView::ClearViews() {
    if (_monthView) {
        for (int i = 0; i < CalendarCells; ++i)
            if (DayView* cell = _monthView->Cell(i)) cell->SetData(std::nullopt);
        // Lifts the block set by DisableDaySelections, so that block lasts only until the next
        // clearing.
        _monthView->isSelectionEnabled = true;
    }
    _dayViews.clear();
}

void CalendarView::SetMonthView(int cell, const DailyLevelViewData& data) {
    if (DayView* view = _monthView ? _monthView->Cell(cell) : nullptr) view->SetData(data);
}

void CalendarView::AddDayView(date::local_days date, int cell) {
    // Only cells that exist are registered, and a date given twice keeps the later cell.
    if (DayView* view = _monthView ? _monthView->Cell(cell) : nullptr) _dayViews[date] = view;
}

bool CalendarView::IsMonthCompleted(int cell) const {
    // Looks at the day in this one cell; a missing or blank cell counts as not completed.
    DayView* view = _monthView ? _monthView->Cell(cell) : nullptr;
    return view && view->Completed();
}

void CalendarView::SelectOnly(DayView* chosen) {
    for (auto& [date, view] : _dayViews)
        if (view && view.Get() != chosen) view->Select(false);
    // Comes after the loop so that Selected is raised once the other registered days are
    // unselected. A null choice only unselects.
    if (chosen) chosen->Select(true);
}

void CalendarView::SelectAvailableDay() {
    std::vector<DailyLevelViewData> days;
    std::vector<DayView*> views;
    // The map runs in date order, which AutoSelectedDay needs to find the latest day. Both lists
    // grow together, so the index it returns fits the views as well.
    for (auto& [date, view] : _dayViews) {
        if (!view || !view->Data()) continue;
        days.push_back(*view->Data());
        views.push_back(view.Get());
    }
    // If no day is open, the current selection is left as it is.
    if (auto chosen = AutoSelectedDay(days)) SelectOnly(views[*chosen]);
}

void CalendarView::SelectDay(int year, int month, int day) {
    date::year_month_day ymd{date::year{year}, date::month{static_cast<unsigned>(month)},
                             date::day{static_cast<unsigned>(day)}};
    // An impossible date such as 31 April is not looked up and is treated like a day that is not
    // on the grid.
    auto found = ymd.ok() ? _dayViews.find(date::local_days{ymd}) : _dayViews.end();
    if (found != _dayViews.end() && found->second && found->second->Available() &&
        !found->second->Completed()) {
        SelectOnly(found->second.Get());
        return;
    }
    // A day that is missing, still closed or already completed falls back to the automatic choice.
    SelectAvailableDay();
}

void CalendarView::SetMonthName(date::local_days date) {
    if (!_textMonthName) return;
    const auto& names = Config::MonthNames();
    int month = MonthOf(date);
    // The configured names are text keys to be translated. If the list is too short, the built-in
    // English name is used: with three names, April has index 3 and falls back.
    std::string name = month - 1 < static_cast<int>(names.size())
                           ? DailyUtils::GetText(names[month - 1])
                           : GetMonthName(month);
    _textMonthName->SetText(fmt::format("{} {}", name, YearOf(date)));
}

bool CalendarView::AvailableMonth(int year, int month) {
    return CalendarBounds::Current().Available(year, month);
}

void CalendarView::SetupNexAndPreviousButtons(date::local_days date) {
    auto open = [](date::local_days day) { return AvailableMonth(YearOf(day), MonthOf(day)); };
    // Each arrow shows only if the month it leads to is open, so in the current month the next
    // arrow is hidden.
    if (_buttonNextMonth) _buttonNextMonth->SetActive(open(ShiftMonth(date, 1)));
    if (_buttonPreviousMonth) _buttonPreviousMonth->SetActive(open(ShiftMonth(date, -1)));
}

DayView* CalendarView::GetDayView(const DailyLevel& level) const {
    date::year_month_day ymd{date::year{level.Year},
                             date::month{static_cast<unsigned>(level.Month)},
                             date::day{static_cast<unsigned>(level.Day)}};
    if (!ymd.ok()) return nullptr;
    // Finds only dates registered since the last ClearViews; for others the answer is null.
    auto found = _dayViews.find(date::local_days{ymd});
    return found == _dayViews.end() ? nullptr : found->second.Get();
}

void CalendarView::DisableDaySelections() {
    // Stops taps only: SelectDay and SelectAvailableDay still work.
    if (_monthView) _monthView->isSelectionEnabled = false;
}

std::string CalendarView::GetMonthName(int month) {
    static constexpr const char* Names[] = {"January",   "February", "March",    "April",
                                            "May",       "June",     "July",     "August",
                                            "September", "October",  "November", "December"};
    return month >= 1 && month <= 12 ? Names[month - 1] : "";
}

std::string CalendarView::GetMonthShortName(int month) {
    return GetMonthName(month).substr(0, 3);
}

}  // namespace hm::daily
