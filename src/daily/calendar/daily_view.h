#pragma once

// The calendar screen's own view: home, info, the coin counter, the month's progress, the grid
// and the continue button, whose label and advertisement icon follow the month and the day.

#include "daily/calendar/calendar_views.h"
#include "daily/data/daily_types.h"

namespace hm::daily {

class DailyView : public engine::ComponentBase<DailyView, SceneObject> {
public:
    engine::Event<MonthSelectedEventArgs> MonthSelected;
    engine::Event<date::local_days> SetMonth;
    engine::Event<> LevelClicked;
    engine::Event<> MonthDebugUnlocked;
    engine::Event<> BonusStorageClicked;
    engine::Event<> HomeClicked;
    engine::Event<> InfoClicked;
    engine::Event<> CoinPanelClicked;
    engine::Event<DailyLevel> DayViewSelected;

    engine::Ref<UIButton> homeButton;
    engine::Ref<UIButton> infoButton;
    engine::Ref<UIButton> coinPanel;
    engine::Ref<engine::Text> coinText;
    engine::Ref<UIButton> unlockMonthCheatButton;
    engine::Ref<MonthProgressBar> monthProgressBar;
    engine::Ref<CalendarView> calendarView;
    engine::Ref<engine::Text> continueButtonLabel;
    engine::Ref<engine::Node> continueButtonAdIcon;
    engine::Ref<UIButton> continueButton;

    void SetViewUI(const MonthSelectedEventArgs& args);
    // The coin counter; the controller says how many coins there are.
    void UpdateCoinPanel(int coins);
    const MonthSelectedEventArgs& Month() const { return _month; }
    bool AdIconShown() const { return continueButtonAdIcon && continueButtonAdIcon->ActiveSelf(); }

protected:
    void Awake() override;

private:
    void OnDaySelected(const DailyLevel& level);
    void ShowContinueAdIcon(bool shown);
    void Clicked(engine::Event<>& event);

    MonthSelectedEventArgs _month;
};

}  // namespace hm::daily
