/*
 * Builds one row per offered quest from the current configuration, shows the stored progress in it
 * and carries out its play and claim buttons. OnDataSetted takes in the data and rebuilds the rows
 * only when the configuration object has changed; otherwise it just refreshes them. A row raises
 * an event with its quest's name, and the popup looks that name up again, changes the repository
 * and has the row read the new state back. The countdown runs from OnOpenStart to OnCloseStart and
 * starts afresh at midnight. The lobby button reads the same repository and blinks while a reward
 * waits.
 */
#include "meta/quests/daily_quest_popup.h"

#include <fmt/format.h>

#include "ads_analytics/ads/advertisement.h"
#include "ads_analytics/analytics/analytics.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "foundation/lifecycle/loading_screen.h"
#include "foundation/lifecycle/templates.h"
#include "foundation/records/storage.h"
#include "game/economy/rewarded_ads.h"
#include "meta/quests/daily_quest_asset.h"
#include "meta/quests/daily_quest_handler.h"
#include "meta/shop/shop_popup.h"
#include "services/cloud_save/play_service_manager.h"
#include "ui/views/popup_manager.h"

namespace hm {

using meta::GetText;
using meta::PlayClick;

using namespace std::chrono_literals;

namespace {
// These helpers skip an unset reference, so a layout may leave out a part and the callers need no
// checks.
void Show(const engine::Ref<engine::Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}
void Show(const engine::Ref<UIButton>& button, bool shown) {
    if (button) button->GetNode().SetActive(shown);
}
void Write(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}
}  // namespace

namespace {
// The overlay stays up: the opener starts the level or the daily flow behind it.
}  // namespace

// ---- a row ----

void DailyQuestPanel::Init(DailyQuestDataRepository& repository, std::string name,
                           int achievementValue, int repetitionCount, int rewardValue,
                           const std::string& titleKey) {
    // Kept as a bare pointer, so the repository must outlive the row.
    _repository = &repository;
    _name = std::move(name);
    _repetitionCount = repetitionCount;
    Write(iconText, std::to_string(repetitionCount));
    std::string format = GetText(titleKey);
    // An achievement value of 0 means the title speaks of the repetitions: with 0 and 3 the text
    // gets 3, with 50 and 3 it gets 50.
    int target = achievementValue != 0 ? achievementValue : repetitionCount;
    try {
        Write(titleText, fmt::format(fmt::runtime(format), target));
    } catch (const fmt::format_error&) {
        Write(titleText, format);  // a text that is no format shows as it stands
    }
    Write(rewardText, std::to_string(rewardValue));
    // Init may run again on the same row; without this each click would be raised twice.
    _buttons->Clear();
    if (playButton)
        *_buttons += playButton->Click.Subscribe([this] {
            PlayClick();
            PlayButtonClicked.Raise(_name);
        });
    if (claimButton)
        *_buttons += claimButton->Click.Subscribe([this] {
            PlayClick();
            ClaimButtonClicked.Raise(_name);
        });
    // Comes last because it looks the quest up by the name and count stored above.
    UpdateProgress();
}

int DailyQuestPanel::GetProgress() {
    // A row before Init and a quest with no stored entry both count as zero. The stored progress
    // is not shown raw; it is first turned into repetitions with this row's count.
    if (!_repository) return 0;
    const auto& progress = _repository->DailyQuestProgress();
    auto entry = progress.find(_name);
    if (entry == progress.end()) return 0;
    return DailyQuestDataRepository::RepetitionsDone(entry->second.progress, _repetitionCount);
}

void DailyQuestPanel::SetProgressText(int progress, int repetitionCount) {
    Write(progressText, fmt::format("{0}/{1}", progress, repetitionCount));
}

void DailyQuestPanel::UpdateProgress() {
    // Everything is read afresh from the repository, so callers must change the store first and
    // call this afterwards. A row normally moves from play with reward, through claim with reward,
    // to the check mark alone.
    if (!_repository) return;
    const auto& progress = _repository->DailyQuestProgress();
    auto entry = progress.find(_name);
    bool completed = entry != progress.end() && entry->second.isCompleted;
    bool received = entry != progress.end() && entry->second.isRewardReceived;
    SetProgressText(GetProgress(), _repetitionCount);
    // Set without notifying, since this only displays. The cast keeps the fraction: 2 of 5 gives
    // 0.4, where whole numbers would give 0. A count of zero or less is not divided by; the strip
    // is then full or empty by completion.
    if (progressSlider)
        progressSlider->SetValueWithoutNotify(
            _repetitionCount > 0 ? static_cast<float>(GetProgress()) / _repetitionCount
                                 : (completed ? 1.f : 0.f));
    Show(rewardPanel, !received);
    Show(playButton, !completed);
    Show(claimButton, completed && !received);
    Show(fullCompleteIcon, received);
}

// A fixed finished look that does not consult the repository. Init ends in UpdateProgress, which
// sets the buttons and the reward from the store, so this has to be called after Init. Nothing in
// this class shows the progress panel again.
void DailyQuestPanel::SetNotificationState() {
    Show(progressPanel, false);
    Show(rewardPanel, false);
    Show(playButton, false);
    Show(claimButton, false);
    Show(fullCompleteIcon, true);
}

// ---- the button ----

void DailyQuestButton::Awake() {
    UIButton::Awake();
    // If the repository is not there yet, the button stays without one and a task waits for it.
    _repository = Storage::Find<DailyQuestDataRepository>();
    if (!_repository)
        Tasks().Start(
            [](DailyQuestButton& button) -> engine::Task<> {
                // The button comes in as a parameter because a coroutine keeps its parameters,
                // while captures would live in the temporary lambda object, which is gone before
                // the wait ends.
                button._repository = co_await Storage::GetRepository<DailyQuestDataRepository>();
                // The screen may have asked for the state before the store was there; a reward
                // already waiting must show now, not at the next visit.
                if (button.GetNode().ActiveInHierarchy()) button.UpdateState();
            }(*this),
            "quest button");
}

engine::Task<> DailyQuestButton::BlinkLoop() {
    // On a fixed beat from the start, so that frame lengths do not make the beat drift.
    engine::Scheduler& clock = engine::Runtime::Get().GetScheduler();
    // Started at 10.0 the deadlines are 10.5, 11.0 and so on; waking late at 10.52 makes the next
    // wait 0.48. A deadline already past waits for zero seconds.
    double next = clock.Time() + 0.5;
    while (_blinking) {
        co_await engine::Delay(engine::Seconds(std::max(0.0, next - clock.Time())));
        next += 0.5;
        // The flag may have been cleared during the wait. Toggling then would light up the mark
        // that UpdateState has just hidden.
        if (_blinking) Blink();
    }
}

void DailyQuestButton::Blink() {
    if (blink) blink->SetActive(!blink->ActiveSelf());
}

void DailyQuestButton::UpdateState() {
    // Before the store has been obtained there is nothing to show yet.
    bool waiting = _repository && _repository->CheckUnreceivedReward();
    Show(blink, waiting);
    // Set before the loop starts, since the loop tests it first. The loop is not cancelled but
    // ends at its next beat; if a reward turns up before that, the running loop simply goes on. A
    // second loop would toggle the same mark against the first.
    _blinking = waiting;
    if (waiting && !_blinkLoop->IsRunning())
        *_blinkLoop = Tasks().Start(BlinkLoop(), "quest blink");
}

// ---- the popup ----

DailyQuestPanel* DailyQuestPopup::Panel(const std::string& name) const {
    // Null for a quest that got no row, so callers must check.
    auto found = _panels.find(name);
    return found == _panels.end() ? nullptr : found->second.Get();
}

std::string DailyQuestPopup::CountdownText(std::chrono::milliseconds left) {
    // Both casts drop the remainder: 5 hours, 59 minutes and 59 seconds read "5h 59min", and the
    // last minute reads "0h 0min".
    auto hours = std::chrono::duration_cast<std::chrono::hours>(left);
    auto minutes = std::chrono::duration_cast<std::chrono::minutes>(left - hours);
    return fmt::format("{0}h {1}min", hours.count(), minutes.count());
}

// The timer is created once with no time on it; StartCountdown gives it a span at each opening and
// each midnight.
void DailyQuestPopup::OnCreate() {
    *_asyncTimer = std::make_unique<AsyncTimer>(AsyncTimer::Time::zero());
    *_timerEvents += (*_asyncTimer)->OnTick.Subscribe([this] {
        Write(countdownText, CountdownText((*_asyncTimer)->GetTime()));
    });
    *_timerEvents += (*_asyncTimer)->OnTimeIsUp.Subscribe([this] { Midnight(); });
    if (coinPanelButton)
        Listen(coinPanelButton->Click.Subscribe(
            [this] { Tasks().Start(ShopFromCounter(), "quest shop"); }));
}

void DailyQuestPopup::OnDataSetted(Data data) {
    _data = std::move(data);
    if (coinPanelButton) coinPanelButton->UpdatePanel();
    auto actual = _data.Provider ? _data.Provider->ActualConfig() : nullptr;
    // Compares the objects, not their contents. The same object keeps the existing rows; a missing
    // provider gives null, which empties the list if there was a configuration before.
    if (actual != _currentConfig) {
        _currentConfig = actual;
        BuildRows();
    }
    RefreshRows();
    // Clears the choice of an earlier opening, so closing without playing reports Default.
    SetResult(ResultType::Default);
}

void DailyQuestPopup::BuildRows() {
    _rowEvents->Clear();
    _panels.clear();
    if (contentTransform) {
        // Runs backwards so that removing a child cannot shift those still to be visited. The test
        // comes before the decrement takes effect, so the unsigned index ends at 0 without
        // wrapping.
        for (std::size_t i = contentTransform->ChildCount(); i-- > 0;)
            contentTransform->Child(i)->Destroy();
    }
    if (!_currentConfig || !contentTransform || !_data.QuestRepository) return;
    auto items = DailyQuestAsset::DailyQuestAssetItems();
    std::vector<std::pair<int, engine::Node*>> rows;
    for (const auto& [name, quest] : _currentConfig->DailyQuests) {
        auto item = items.find(name);
        // The configuration decides which quests there are, the asset how they look; a quest the
        // asset does not know gets no row.
        if (item == items.end()) continue;
        if (quest.questType == DailyQuestType::SaveProgress) {
            GameDataRepository* game = _data.GameRepository;
            // Saving progress is offered only while it is neither used nor accepted. A quest
            // already completed but not yet paid keeps its row all the same, or its coins could
            // not be claimed.
            bool offered = !(game && game->IsDailyQuestSaveProgressUsed()) &&
                           !PlayServiceManager::HasAcceptSaveProgress();
            if (!offered) {
                const auto& progress = _data.QuestRepository->DailyQuestProgress();
                auto entry = progress.find(name);
                bool claimable = entry != progress.end() && entry->second.isCompleted &&
                                 !entry->second.isRewardReceived;
                if (!claimable) continue;
            }
            if (game) {
                auto bridge = game->GetUpdateBridge();
                // Building the row is enough to use up the offer, whether or not it is played.
                // After this a rebuild shows the quest only if its reward is waiting.
                bridge->isDailyQuestSaveProgressUsed = true;
            }
        }
        engine::Node* row = Templates::Create(item->second.panelTemplate, *contentTransform);
        if (!row) continue;
        // The panel may sit below the template's root, so the children are searched too. A row
        // without one could show nothing and is removed again.
        auto* panel = row->GetComponentInChildren<DailyQuestPanel>();
        if (!panel) {
            row->Destroy();
            continue;
        }
        _panels[name] = panel;
        panel->Init(*_data.QuestRepository, name, quest.achievementValue, quest.repetitionCount,
                    quest.rewardValue, item->second.titleLocalizationKey);
        *_rowEvents += panel->PlayButtonClicked.Subscribe(
            [this](const std::string& quest) { Tasks().Start(Play(quest), "quest play"); });
        *_rowEvents +=
            panel->ClaimButtonClicked.Subscribe([this](const std::string& quest) { Claim(quest); });
        // The loop follows the container's order, so the configured order is noted here and
        // applied once all rows exist.
        rows.emplace_back(quest.order, row);
    }
    // Rows in the order of the configuration list.
    std::sort(rows.begin(), rows.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // Moving each row to the end in ascending order leaves them sorted: rows created as 3, 1, 2
    // end up as 1, 2, 3.
    for (const auto& [order, row] : rows) row->SetAsLastSibling();
}

void DailyQuestPopup::RefreshRows() {
    for (auto& [name, panel] : _panels)
        if (panel) panel->UpdateProgress();
}

void DailyQuestPopup::Claim(const std::string& name) {
    if (!_currentConfig || !_data.QuestRepository) return;
    auto quest = _currentConfig->DailyQuests.find(name);
    if (quest == _currentConfig->DailyQuests.end()) return;
    // A second tap in the same moment must not pay twice.
    const auto& progress = _data.QuestRepository->DailyQuestProgress();
    auto entry = progress.find(name);
    if (entry == progress.end() || !entry->second.isCompleted || entry->second.isRewardReceived)
        return;
    if (_data.Wallet) _data.Wallet->TopUpCoins(quest->second.rewardValue);
    // Nothing is awaited between the check above and this mark, so no other click can come in
    // between. The row is updated after it because it reads the mark to hide its claim button.
    _data.QuestRepository->SetQuestRewardReceiving(name);
    if (auto* panel = Panel(name)) panel->UpdateProgress();
    if (coinPanelButton) coinPanelButton->UpdatePanel();
    Analytics::SendCustomEvent(name,
                               EventParams{{"RepetitionCount", quest->second.repetitionCount},
                                           {"AchievementValue", quest->second.achievementValue},
                                           {"RewardValue", quest->second.rewardValue}});
}

// The name is taken by value, since the coroutine may outlive the event argument it came from.
engine::Task<> DailyQuestPopup::Play(std::string name) {
    auto items = DailyQuestAsset::DailyQuestAssetItems();
    auto item = items.find(name);
    if (item == items.end()) co_return;
    switch (item->second.transitionType) {
        case DailyQuestTransitionType::None: {
            if (!co_await QuestAction(item->second.type)) co_return;
            // The action may have taken a while and the popup's data may have been replaced
            // meanwhile, so configuration, repository and quest are looked up only now. A failed
            // action has already left without counting.
            if (!_currentConfig || !_data.QuestRepository) co_return;
            auto quest = _currentConfig->DailyQuests.find(name);
            if (quest == _currentConfig->DailyQuests.end()) co_return;
            _data.QuestRepository->IncreaseQuestProgress(name, quest->second.repetitionCount);
            if (auto* panel = Panel(name)) panel->UpdateProgress();
            co_return;
        }
        case DailyQuestTransitionType::MainFlow:
            // The result is set before Close so that the opener receives it, and the overlay is
            // awaited first so that the popup disappears behind it.
            SetResult(ResultType::MainFlow);
            Analytics::SendCustomEvent("daily_quests_play_main_flow");
            co_await TransitionManager::ShowOverlay();
            Close();
            co_return;
        case DailyQuestTransitionType::DailyFlow:
            SetResult(ResultType::DailyFlow);
            Analytics::SendCustomEvent("daily_quests_play_daily");
            co_await TransitionManager::ShowOverlay();
            Close();
            co_return;
    }
}

// True only when the deed is done, which is what lets Play count it. Types other than the two
// handled here have no action in the popup and give false.
engine::Task<bool> DailyQuestPopup::QuestAction(DailyQuestType type) {
    if (type == DailyQuestType::SaveProgress) {
        if (!co_await PlayServiceManager::Login()) co_return false;
        // Set only after a successful login; a failed one leaves the flag alone. BuildRows reads
        // it to stop offering the quest.
        PlayServiceManager::SetHasAcceptSaveProgress(true);
        co_await PlayServiceManager::LoadSavings();
        PlayServiceManager::FetchSavings();
        co_return true;
    }
    if (type == DailyQuestType::RewardedVideo) {
        // When no ad is available the right side is not evaluated, so none is requested. An ad
        // that ends in anything but success leads to the same dialog and does not count.
        if (!IsRewardedAdAvailable() ||
            co_await Advertisement::Rewarded().ShowAsync() != AdDisplayResult::Success) {
            ShowNoAdDialog();
            co_return false;
        }
        co_return true;
    }
    co_return false;
}

engine::Task<> DailyQuestPopup::ShopFromCounter() {
    PlayClick();
    GameDataRepository* game = _data.GameRepository;
    if (!game) co_return;
    auto shop = PopupManager::OpenWithResult<ShopPopup, ShopPopupData, bool>(
        {game, Wallet(*game), BoostersController(*game, Wallet(*game))});
    // Waits until the shop is done, because the coin counter is refreshed below and purchases
    // change the balance.
    if (shop) {
        shop->AsOverlay();
        co_await shop->WaitForResult();
    }
    if (coinPanelButton) coinPanelButton->UpdatePanel();
}

void DailyQuestPopup::OnOpenStart() {
    PopupWithResult::OnOpenStart();
    // Paired with Restore in OnCloseStart.
    _screenMatch.Apply(GetNode(), targetMatchWidthOrHeight);
    Analytics::SendCustomEvent("daily_quests_open");
    StartCountdown();
}

void DailyQuestPopup::StartCountdown() {
    auto now = engine::Runtime::Get().LocalNow();
    // Rounds down to the start of today and adds a day: at 21:30 there are 2 hours 30 minutes
    // left. Exactly at midnight it gives 24 hours, not zero, so the restart from Midnight does not
    // fire again at once.
    auto midnight = date::floor<date::days>(now) + date::days{1};
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(midnight - now);
    (*_asyncTimer)->StopTimer();
    (*_asyncTimer)->SetTime(left);
    // Written now so that the text is right before the first tick.
    Write(countdownText, CountdownText(left));
    (*_asyncTimer)->StartTimer();
}

void DailyQuestPopup::Midnight() {
    // Counted before the refresh so that the rows already show its effect.
    if (_data.QuestRepository) CountGoodDay(*_data.QuestRepository);
    RefreshRows();
    StartCountdown();
}

void DailyQuestPopup::OnCloseStart() {
    (*_asyncTimer)->StopTimer();
    _screenMatch.Restore(0.5s);
}

void DailyQuestPopup::BackPressed() {
    // No result is set here, so the opener gets Default unless Play has already chosen a flow.
    Close();
    PlayClick();
}

}  // namespace hm
