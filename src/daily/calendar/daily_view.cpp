/*
 * Turns taps on the calendar screen into events and keeps the continue button in step with the
 * month and day. SetViewUI stores the month in _month; later day selections and taps on continue
 * consult it, so it has to run before they can give the right answer. A selected day first updates
 * the advertisement icon and is then passed on through DayViewSelected.
 */
#include "daily/calendar/daily_view.h"

#include <fmt/format.h>

#include "ads_analytics/analytics/analytics.h"
#include "content/remote_config/remote_game_config.h"
#include "daily/data/daily_config.h"
#include "daily/data/daily_utils.h"
#include "foundation/audio/sound_manager.h"

namespace hm::daily {

void DailyView::Awake() {
    if (calendarView) {
        Listen(calendarView->SetMonth.Subscribe(
            [this](date::local_days month) { SetMonth.Raise(month); }));
    }
    if (continueButton) {
        Listen(continueButton->Click.Subscribe([this] {
            SoundManager::PlaySound(SoundStorage::Instance().ButtonClick);
            // A completed month leads to MonthSelected, and otherwise the tap plays the day. The
            // test for days keeps a month with a total of 0 from counting as complete.
            if (_month.Completed() && _month.TotalMonthDays > 0) {
                MonthSelected.Raise(_month);
            } else {
                LevelClicked.Raise();
            }
        }));
    }
    if (homeButton) {
        Listen(homeButton->Click.Subscribe([this] {
            SoundManager::PlaySound(SoundStorage::Instance().ButtonClick);
            Analytics::SendCustomEvent("DailyChallenge_Calendar_MainScreen");
            HomeClicked.Raise();
        }));
    }
    if (infoButton) Listen(infoButton->Click.Subscribe([this] { Clicked(InfoClicked); }));
    if (coinPanel) Listen(coinPanel->Click.Subscribe([this] { Clicked(CoinPanelClicked); }));
    if (monthProgressBar) {
        Listen(monthProgressBar->OnClickOpenStorage.Subscribe(
            [this] { Clicked(BonusStorageClicked); }));
    }
    // The cheat stays out of players' reach: hidden, and bound to nothing.
    if (unlockMonthCheatButton) unlockMonthCheatButton->GetNode().SetActive(false);
    // The event belongs to the DayView class, not to one cell, so a single subscription hears the
    // whole grid.
    Listen(
        DayView::Selected().Subscribe([this](const DailyLevel& level) { OnDaySelected(level); }));
}

void DailyView::Clicked(engine::Event<>& event) {
    SoundManager::PlaySound(SoundStorage::Instance().ButtonClick);
    event.Raise();
}

void DailyView::OnDaySelected(const DailyLevel& level) {
    // Dropping the time makes 23:59 today still count as today. The test is for inequality, so a
    // day on either side of today sets the flag.
    bool pastDay = std::chrono::floor<date::days>(level.Date) != Config::CurrentDate();
    // The remote setting matters just for days other than today; a completed month shows the icon
    // whatever the day or the setting.
    bool adIcon = (RemoteGameConfig::Data().DailyAdsRewarded && pastDay) || _month.Completed();
    ShowContinueAdIcon(adIcon);
    DayViewSelected.Raise(level);
}

void DailyView::ShowContinueAdIcon(bool shown) {
    if (continueButtonAdIcon) continueButtonAdIcon->SetActive(shown);
    // The label makes room for the icon beside it, and sits in the middle of the button alone.
    if (continueButtonLabel) {
        engine::RectTransform& place = continueButtonLabel->GetNode().Transform();
        // The label's own y is kept, so this shift is purely sideways.
        place.SetAnchoredPosition({shown ? -40.f : 0.f, place.AnchoredPosition().y});
    }
}

void DailyView::SetViewUI(const MonthSelectedEventArgs& args) {
    if (continueButtonLabel) {
        continueButtonLabel->SetText(
            DailyUtils::GetText(args.Completed() ? "texts_playbonus" : "text_play"));
    }
    // The icon follows the month alone until a day is selected, when OnDaySelected decides it
    // afresh.
    ShowContinueAdIcon(args.Completed());
    _month = args;
    if (monthProgressBar) {
        monthProgressBar->SetData(args.CompletedDays, args.TotalMonthDays,
                                  DailyUtils::GetDate(args.Year, args.Month));
    }
}

void DailyView::UpdateCoinPanel(int coins) {
    if (coinText) coinText->SetText(fmt::format("{}", coins));
}

}  // namespace hm::daily
