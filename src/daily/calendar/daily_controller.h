#pragma once

// The calendar screen as the daily flow sees it: the "Daily" scene's module, the context that
// shows it, and the controller that builds a month in the grid and turns every button into an
// event for the flow. It decides nothing about playing.

#include <memory>

#include "daily/calendar/calendar_views.h"
#include "daily/calendar/daily_view.h"
#include "daily/data/daily_repositories.h"
#include "foundation/flow/flow.h"
#include "foundation/flow/module.h"

namespace hm::daily {

inline constexpr std::string_view DailySceneName = "Daily";

class DailyModule : public SceneModule {
public:
    DailyModule() : SceneModule(DailySceneName) {}

    engine::Event<> AddressablesError;
};

class DailyController : public BaseModuleController {
public:
    engine::Event<MonthSelectedEventArgs> MonthSelected;
    engine::Event<DailyLevel> DaySelected;
    engine::Event<> LevelClicked;
    engine::Event<> HomeClicked;
    engine::Event<> BonusStorageClicked;
    engine::Event<> InfoClicked;
    engine::Event<> CoinPanelClicked;
    engine::Event<MonthSelectedEventArgs> MonthSelectedArgsChanged;

    explicit DailyController(ViewRoot* root);

    void Init(DailyDataRepository* repository);
    // Builds the month; with day -1 or `completed` the day is chosen automatically.
    void SetCalendarView(int year, int month, int day, bool completed);
    DayView* GetDayView(const DailyLevel& level) const;
    void UpdateView();
    date::local_days SelectedMonthDateTime() const { return _selectedMonth; }

    DailyView* View() const { return _view; }
    CalendarView* Calendar() const { return _calendarView; }

protected:
    void OnDispose() override;

private:
    void OnDayViewSelected(const DailyLevel& level);
    void UnlockMonth();

    DailyView* _view = nullptr;
    CalendarView* _calendarView = nullptr;
    DailyDataRepository* _repository = nullptr;
    date::local_days _selectedMonth{};
    engine::Subscriptions _subscriptions;
};

class DailyContext : public BaseContext<DailyModule, DailyController> {
public:
    DailyContext(std::shared_ptr<DailyModule> module, DailyDataRepository* repository)
        : BaseContext(std::move(module)), _repository(repository) {}

    void Dispose() override {
        if (_controller) _controller->Dispose();
    }

protected:
    engine::Task<bool> OnInit() override;

private:
    DailyDataRepository* _repository;
};

// Registers the "Daily" scene's builder.
void RegisterDailyScene(engine::SceneManager& scenes);

}  // namespace hm::daily
