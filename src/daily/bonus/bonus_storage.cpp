/*
 * Fills the months of the storage screen from the daily records and carries the player's choice
 * back out. The controller finds the view, subscribes to it and then loads both repositories; the
 * view counts the completed days of each month shown and hands the sums to the month rows, which
 * show either their active or their disabled face. A press on play travels the other way: from the
 * active face through one event shared by the rows to the screen view, and from there to the
 * controller's listeners. Missing parts of the layout are passed over.
 */
#include "daily/bonus/bonus_storage.h"

#include <algorithm>

#include <fmt/format.h>

#include "daily/calendar/calendar_rules.h"
#include "daily/data/daily_config.h"
#include "daily/data/daily_utils.h"
#include "engine/runtime/runtime.h"
#include "foundation/records/storage.h"

namespace hm::daily {
namespace {
// Kept in the runtime's state, so the rows and the screen view meet at the same event without
// knowing each other.
struct SharedChoice {
    engine::Event<BonusGameLevelData> chosen;
};

// Months count from 1 and the names from 0, so month 3 reads names[2]. A month outside the list
// gives an empty name.
std::string MonthName(int month) {
    const auto& names = Config::MonthNamesDailyPreview();
    return month >= 1 && month <= static_cast<int>(names.size())
               ? DailyUtils::GetText(names[month - 1])
               : std::string();
}
}  // namespace

void StorageActiveMonthView::Awake() {
    if (_buttonPlay) {
        // Data and repository are read at the moment of the press, so subscribing before Init is
        // harmless: until then a press does nothing. The level is also looked up anew.
        Listen(_buttonPlay->Click.Subscribe([this] {
            if (_data && _repository) BonusLevelChoosed.Raise(_repository->GetBonusLevel(*_data));
        }));
    }
}

void StorageActiveMonthView::Init(const StorageMonthData& data,
                                  BonusStorageDataRepository* repository, std::string monthName) {
    _data = data;
    _repository = repository;
    if (_monthLabel) _monthLabel->SetText(std::move(monthName));
    int score = repository ? repository->GetBonusLevel(data).MaxFoundDifferences : 0;
    // Keeps label and bar within range whatever the record holds. A score of 6 shows "6/15" and
    // fills 0.4 of the bar; 20 shows as "15/15".
    score = std::clamp(score, 0, BonusDifferences);
    if (_progressLabel) _progressLabel->SetText(GetFoundLabel(score, BonusDifferences));
    const MonthConfig* config = Config::GetMonthConfig(data.Month);
    // A month without a configuration gets the default icon.
    if (_monthIcon) _monthIcon->SetArt(config ? config->Logo : _defaultMonthIcon);
    if (_slider) _slider->SetFill(static_cast<float>(score) / BonusDifferences);
}

std::string StorageActiveMonthView::GetFoundLabel(int maxScore, int totalScore) {
    return fmt::format("{}/{}", maxScore, totalScore);
}

void StorageDisabledMonthView::Init(const StorageMonthData& data, std::string monthName) {
    if (_monthLabel) _monthLabel->SetText(std::move(monthName));
    if (_descriptionLabel) {
        std::string pattern = DailyUtils::GetText("DailyCh_bonus");
        // Positive whenever StorageMonthView calls this, since it does so only for incomplete
        // months: 30 days with 27 completed leave "3".
        std::string missing = std::to_string(data.TotalDays - data.CompletedDays);
        // The text comes from the string table: a pattern without {0} shows as it is.
        if (auto at = pattern.find("{0}"); at != std::string::npos) {
            // Replaces the three characters of the first {0}; a second one would stay in the text.
            pattern.replace(at, 3, missing);
        }
        _descriptionLabel->SetText(pattern);
    }
}

engine::Event<BonusGameLevelData>& StorageMonthView::BonusLevelChoosed() {
    return engine::Runtime::Get().State<SharedChoice>().chosen;
}

void StorageMonthView::Awake() {
    if (_activeView) {
        Listen(_activeView->BonusLevelChoosed.Subscribe(
            [](const BonusGameLevelData& data) { BonusLevelChoosed().Raise(data); }));
    }
}

void StorageMonthView::Init(const StorageMonthData& data, BonusStorageDataRepository* repository) {
    std::string name = MonthName(data.Month);
    bool complete = data.CompletedDays >= data.TotalDays;
    // Both faces are set on each call, so a row can change from one to the other when it is filled
    // again.
    if (_activeView) _activeView->GetNode().SetActive(complete);
    if (_disabledView) _disabledView->GetNode().SetActive(!complete);
    if (complete) {
        if (_activeView) _activeView->Init(data, repository, std::move(name));
    } else if (_disabledView) {
        _disabledView->Init(data, std::move(name));
    }
}

void BonusStorageView::Awake() {
    if (_homeButton) Listen(_homeButton->Click.Subscribe([this] { HomeClicked.Raise(); }));
    Listen(StorageMonthView::BonusLevelChoosed().Subscribe(
        [this](const BonusGameLevelData& data) { BonusLevelChoosed.Raise(data); }));
}

void BonusStorageView::Init(DailyDataRepository* days, BonusStorageDataRepository* bonuses) {
    date::year_month_day today{Config::CurrentDate()};
    int year = static_cast<int>(today.year());
    int current = static_cast<int>(static_cast<unsigned>(today.month()));
    for (int month = 1; month <= 12; ++month) {
        StorageMonthView* view = monthViews[month - 1].Get();
        if (!view) continue;
        // Months still to come this year are hidden, not shown as incomplete.
        if (month > current) {
            view->GetNode().SetActive(false);
            continue;
        }
        view->GetNode().SetActive(true);
        // Counts the whole month, also for the current one, which therefore stays incomplete until
        // its last day is done: 12 completed days in a 30-day month show 18 missing.
        int total = MonthGrid::Of(year, month).Days;
        int completed = 0;
        for (int day = 1; day <= total; ++day) {
            // Without a daily repository no day counts as completed, so the months shown appear as
            // incomplete.
            if (days && days->GetDailyLevel(year, month, day).Completed()) ++completed;
        }
        view->Init(StorageMonthData(year, month, completed, total), bonuses);
    }
}

BonusStorageController::BonusStorageController(ViewRoot* root) : BaseModuleController(root) {
    _view = root ? root->GetObject<BonusStorageView>() : nullptr;
    // Without a view nothing is subscribed or loaded, and the controller stays idle.
    if (!_view) return;
    _subscriptions += _view->HomeClicked.Subscribe([this] { HomeClicked.Raise(); });
    _subscriptions += _view->BonusLevelChoosed.Subscribe(
        [this](const BonusGameLevelData& data) { BonusLevelChoosed.Raise(data); });
    // A constructor cannot await, so the loading runs as a task; the subscriptions above are
    // already in place by then.
    _tasks.Start(Init());
}

engine::Task<> BonusStorageController::Init() {
    DailyDataRepository* days = co_await Storage::GetRepository<DailyDataRepository>();
    BonusStorageDataRepository* bonuses =
        co_await Storage::GetRepository<BonusStorageDataRepository>();
    if (_view) _view->Init(days, bonuses);
}

void BonusStorageController::OnDispose() {
    _subscriptions.Clear();
}

}  // namespace hm::daily
