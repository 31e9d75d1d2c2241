#pragma once

// The calendar's grid: day cells in six weeks of seven, the month view over them, the month
// title with its navigation, and the month's progress bar with its logo.

#include <array>
#include <map>
#include <optional>

#include <date/date.h>

#include "daily/daily_kit.h"
#include "daily/data/daily_types.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/flow/view_root.h"
#include "ui/controls/ui_button.h"

namespace hm::daily {

// The stages done on one day, as a bar under its number.
class DayProgressBar : public engine::ComponentBase<DayProgressBar> {
public:
    engine::Ref<kit::FlatPanel> _slider;

    float Value() const { return _slider ? _slider->Fill() : 0; }
    void SetValue(float value) {
        if (_slider) _slider->SetFill(value);
    }
};

// One cell of the grid: a day with its number, its stage bar or its complete mark, and the
// selection marker; or nothing, for the cells around the month.
class DayView : public engine::ComponentBase<DayView>, public engine::IPointerClickHandler {
public:
    // Any cell's selection, for the screen.
    static engine::Event<DailyLevel>& Selected();
    engine::Event<DayLevelClickArgs> Click;

    engine::Ref<engine::Node> _imageSelection;
    engine::Ref<engine::Node> completeView;
    engine::Ref<engine::Text> completeText;
    engine::Ref<engine::Text> _text;
    engine::Color _colorTextNormal{1, 1, 1, 1};
    engine::Color _colorTextUnavailable{1, 1, 1, 0.5f};
    engine::Ref<DayProgressBar> _progressbar;

    static constexpr engine::Vec2 ShowScale{1, 1};
    static constexpr engine::Vec2 HideScale{0, 0};
    static constexpr float ScaleDuration = 0.3f;

    void SetData(std::optional<DailyLevelViewData> data);
    void SetData(const DailyLevel& level);
    const std::optional<DailyLevelViewData>& Data() const { return _dailyLevelViewData; }
    bool Completed() const { return _dailyLevelViewData && _dailyLevelViewData->Completed(); }
    bool Available() const { return _dailyLevelViewData && _dailyLevelViewData->AvailableDay; }
    void Select(bool selected);
    bool IsSelected() const { return _selected; }

    void OnPointerClick(engine::PointerEventData& data) override;

private:
    void ColourNumber();

    std::optional<DailyLevelViewData> _dailyLevelViewData;
    bool _selected = false;
};

class WeekView : public engine::ComponentBase<WeekView> {
public:
    std::array<engine::Ref<DayView>, 7> DayViews;

    int Length() const { return static_cast<int>(DayViews.size()); }
    DayView* operator[](int column) const { return DayViews[column].Get(); }
};

// The six weeks; a tap on an open day selects it and unselects every other cell.
class MonthView : public engine::ComponentBase<MonthView> {
public:
    std::array<engine::Ref<WeekView>, 6> WeekViews;
    bool isSelectionEnabled = true;

    DayView* Cell(int index) const;

protected:
    void Awake() override;

private:
    void OnDayClick(const DayLevelClickArgs& args);
};

// The month's completed days on a bar, and its logo once it is complete, which opens the
// bonus storage.
class MonthProgressBar : public engine::ComponentBase<MonthProgressBar> {
public:
    engine::Event<> OnClickOpenStorage;

    engine::Ref<kit::FlatPanel> _slider;
    engine::Ref<engine::Image> _imageComplete;
    engine::Ref<engine::Text> _textIndicator;
    engine::Ref<UIButton> _buttonIcon;

    void SetData(int completed, int total, date::local_days month);
    int Maximum() const { return _maximum; }
    float NormalizedValue() const { return _slider ? _slider->Fill() : 0; }
    const std::string& LogoArt() const { return _logoArt; }

protected:
    void Awake() override;

private:
    int _maximum = 0;
    std::string _logoArt;
};

// The grid with the month's title and its previous and next buttons.
class CalendarView : public engine::ComponentBase<CalendarView, SceneObject> {
public:
    engine::Event<date::local_days> SetMonth;

    engine::Ref<MonthView> _monthView;
    engine::Ref<engine::Text> _textMonthName;
    engine::Ref<UIButton> _buttonNextMonth;
    engine::Ref<UIButton> _buttonPreviousMonth;
    date::local_days SelectedMonthDateTime{};

    void ClearViews();
    void SetMonthView(int cell, const DailyLevelViewData& data);
    void AddDayView(date::local_days date, int cell);
    bool IsMonthCompleted(int cell) const;
    void SelectAvailableDay();
    void SelectDay(int year, int month, int day);
    void SetMonthName(date::local_days date);
    void SetupNexAndPreviousButtons(date::local_days date);
    DayView* GetDayView(const DailyLevel& level) const;
    void DisableDaySelections();
    void SelectMonthDateTime(date::local_days date) { SelectedMonthDateTime = date; }
    static bool AvailableMonth(int year, int month);
    static std::string GetMonthName(int month);
    static std::string GetMonthShortName(int month);

protected:
    void Awake() override;

private:
    void Move(int months);
    void SelectOnly(DayView* chosen);

    std::map<date::local_days, engine::Ref<DayView>> _dayViews;
};

}  // namespace hm::daily
