/*
 * Bridges the calendar's views and the daily flow. Button events from the view are passed on under
 * the controller's own events, and a month is drawn by reading its days from the repository into
 * the grid. Init must supply that repository first, because SetCalendarView returns at once
 * without it. Selecting a day writes it back to the repository and then announces it, while
 * _selectedMonth remembers which month is drawn.
 */
#include "daily/calendar/daily_controller.h"

#include "daily/calendar/calendar_rules.h"
#include "daily/data/daily_config.h"
#include "engine/runtime/runtime.h"
#include "foundation/records/game_data_repository.h"
#include "foundation/records/storage.h"

namespace hm::daily {

DailyController::DailyController(ViewRoot* root) : BaseModuleController(root) {
    if (!root) return;
    _view = root->GetObject<DailyView>();
    _calendarView = root->GetObject<CalendarView>();
    if (!_view) return;
    // The inner lambda refers to the controller's own event member, not to a copy, so these
    // subscriptions must not outlive the controller; OnDispose clears them.
    auto relay = [this](engine::Event<>& from, engine::Event<>& to) {
        _subscriptions += from.Subscribe([&to] { to.Raise(); });
    };
    relay(_view->BonusStorageClicked, BonusStorageClicked);
    relay(_view->HomeClicked, HomeClicked);
    relay(_view->LevelClicked, LevelClicked);
    relay(_view->InfoClicked, InfoClicked);
    relay(_view->CoinPanelClicked, CoinPanelClicked);
    _subscriptions += _view->DayViewSelected.Subscribe(
        [this](const DailyLevel& level) { OnDayViewSelected(level); });
    _subscriptions += _view->SetMonth.Subscribe([this](date::local_days month) {
        date::year_month_day ymd{month};
        SetCalendarView(static_cast<int>(ymd.year()),
                        static_cast<int>(static_cast<unsigned>(ymd.month())), -1, false);
    });
    _subscriptions += _view->MonthDebugUnlocked.Subscribe([this] { UnlockMonth(); });
    _subscriptions += _view->MonthSelected.Subscribe(
        [this](const MonthSelectedEventArgs& args) { MonthSelected.Raise(args); });
}

void DailyController::OnDispose() {
    _subscriptions.Clear();
}

void DailyController::Init(DailyDataRepository* repository) {
    _repository = repository;
    if (!_repository) return;
    // Year 0 stands for no day chosen yet, so the current local time, cut to whole seconds,
    // becomes the selection.
    if (_repository->DailyLevelSelected().Year == 0) {
        auto now = engine::Runtime::Get().LocalNow();
        _repository->SetDailyLevelSelected(DailyLevel(
            date::local_seconds{std::chrono::floor<std::chrono::seconds>(now.time_since_epoch())},
            0));
    }
    const DailyLevel& selected = _repository->DailyLevelSelected();
    // Just the year and month of the stored selection are used: the -1 leaves the day to
    // SelectAvailableDay.
    SetCalendarView(selected.Year, selected.Month, -1, false);
    UpdateView();
}

void DailyController::SetCalendarView(int year, int month, int day, bool completed) {
    if (!_view || !_calendarView || !_repository) return;
    date::year_month ym{date::year{year}, date::month{static_cast<unsigned>(month)}};
    // An impossible month such as 13 leaves the month already drawn untouched, since nothing has
    // been cleared yet.
    if (!ym.ok()) return;
    _selectedMonth = date::local_days{ym / 1};
    _calendarView->ClearViews();
    MonthGrid grid = MonthGrid::Of(year, month);
    int completedDays = 0;
    for (int d = 1; d <= grid.Days; ++d) {
        DailyLevelViewData data = _repository->GetDailyLevel(year, month, d);
        int cell = grid.CellOfDay(d);
        _calendarView->SetMonthView(cell, data);
        // The offset counts from the first of the month: day 1 adds 0 days, day 31 adds 30.
        _calendarView->AddDayView(_selectedMonth + date::days{d - 1}, cell);
        if (data.Completed()) ++completedDays;
    }
    MonthSelectedEventArgs args{year, month, completedDays, grid.Days};
    // This has to come before a day is selected. DailyView::OnDaySelected reads the month stored
    // here, and SetViewUI sets the advertisement icon from the month alone, which would overwrite
    // the choice made for the day.
    _view->SetViewUI(args);
    MonthSelectedArgsChanged.Raise(args);
    if (day == -1 || completed) {
        _calendarView->SelectAvailableDay();
    } else {
        _calendarView->SelectDay(year, month, day);
    }
    _calendarView->SetMonthName(_selectedMonth);
    _calendarView->SetupNexAndPreviousButtons(_selectedMonth);
}

void DailyController::OnDayViewSelected(const DailyLevel& level) {
    if (_calendarView)
        _calendarView->SelectedMonthDateTime = std::chrono::floor<date::days>(level.Date);
    // The selection is stored before DaySelected is raised, so a listener that asks the repository
    // already finds the new day.
    if (_repository) _repository->SetDailyLevelSelected(level);
    DaySelected.Raise(level);
}

DayView* DailyController::GetDayView(const DailyLevel& level) const {
    return _calendarView ? _calendarView->GetDayView(level) : nullptr;
}

void DailyController::UpdateView() {
    auto* game = Storage::Find<GameDataRepository>();
    if (_view) _view->UpdateCoinPanel(game ? game->CoinCount() : 0);
}

void DailyController::UnlockMonth() {
    if (!_repository) return;
    date::year_month_day ymd{_selectedMonth};
    int year = static_cast<int>(ymd.year());
    int month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    int days = MonthGrid::Of(year, month).Days;
    date::year_month_day today{Config::CurrentDate()};
    bool currentMonth = ymd.month() == today.month();
    for (int d = 1; d <= days; ++d) {
        // The condition groups as (d < days || currentMonth) ? 3 : 2. With currentMonth false and
        // 30 days, days 1 to 29 get 3 and day 30 gets 2; with it true, day 30 gets 3 as well.
        _repository->SetDailyLevelProgress(year, month, d, d < days || currentMonth ? 3 : 2);
    }
}

engine::Task<bool> DailyContext::OnInit() {
    if (_controller) _controller->Init(_repository);
    co_return true;
}

}  // namespace hm::daily
