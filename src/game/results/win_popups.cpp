/*
 * Runs the popups shown after a finished level and after a finished daily stage. Both share
 * WinPopupParts for the sketch copy, the rays, the progress strip, the shop and the quest round.
 * OnCreate wires the buttons, OnDataSetted fills in the texts, OnOpenStart begins the animations
 * and OnCloseStart undoes the scene changes, so the data must be set before opening. A popup
 * reports the player's choice with SetResult followed by Close, and until a choice is made the
 * result is Default.
 */
#include "game/results/win_popups.h"

#include <fmt/format.h>

#include "ads_analytics/ads/advertisement.h"
#include "ads_analytics/analytics/analytics.h"
#include "content/remote_config/remote_game_config.h"
#include "daily/data/daily_utils.h"
#include "engine/async/scheduler.h"
#include "engine/log/log.h"
#include "engine/tween/tweens.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/lifecycle/loading_screen.h"
#include "foundation/records/game_data_repository.h"
#include "foundation/records/storage.h"
#include "game/board/point.h"
#include "game/economy/boosters_controller.h"
#include "game/economy/chest_sprint.h"
#include "meta/chest/chest_popup.h"
#include "meta/settings/cross_promo_popup.h"
#include "meta/shop/shop_popup.h"
#include "ui/views/popup_manager.h"

namespace hm {

using namespace std::chrono_literals;
using engine::Task;

namespace {
std::string Text(std::string_view key) {
    return daily::DailyUtils::GetText(key);
}
// The other games, above the win popup, which stays as it is.
void OpenCrossPromo() {
    if (auto promo = PopupManager::Open<CrossPromoPopup>()) promo->AsOverlay();
}
}  // namespace

// A copy of the finished level's pictures under `parent`, every difference shown and each
// marker pulled towards its picture's centre by `multiplier`, since the copy is drawn smaller
// than the board and the rings would otherwise crowd its edges. None without a board.
engine::Node* CopySketch(engine::Node& parent, float multiplier) {
    LevelSketchMaker* maker = LevelSketchMaker::Instance();
    engine::Node* sketch = maker ? maker->LevelSketch() : nullptr;
    if (!sketch) return nullptr;
    engine::Node& copy = sketch->CloneUnder(parent);
    copy.Transform().Stretch();
    for (Point* point : copy.GetComponentsInChildren<Point>(true)) {
        point->Show();
        engine::RectTransform& rect = point->Transform();
        // Positions shrink towards the origin: with a multiplier of 0.5, a marker at (200, -100)
        // moves to (100, -50).
        rect.SetAnchoredPosition(rect.AnchoredPosition() * multiplier);
    }
    // The copy only shows: its markers take no taps.
    for (engine::Graphic* graphic : copy.GetComponentsInChildren<engine::Graphic>(true))
        graphic->SetRaycastTarget(false);
    return &copy;
}

Task<> OpenChest(GameDataRepository* repository, int sprintNumber) {
    auto chest =
        PopupManager::Open<ChestPopup, ChestPopupData>(ChestPopupData{repository, sprintNumber});
    // If the popup does not open, the task ends at once, so the caller's strip sequence carries on
    // and lifts its blocker.
    if (!chest) co_return;
    co_await chest->WaitForCloseComplete();
}

Task<DailyQuestPopupResult> OpenQuests(const WinPopupData& data) {
    // The wallet is optional because it can only be built over a repository, and the data may come
    // without one.
    std::optional<Wallet> wallet;
    if (data.GameRepository) wallet.emplace(*data.GameRepository);
    auto quests =
        PopupManager::OpenWithResult<DailyQuestPopup, DailyQuestPopupData, DailyQuestPopupResult>(
            {data.QuestRepository, data.GameRepository, wallet, data.Provider});
    // Default is also the answer for a popup that did not open. QuestsRound then brings the banner
    // back and allows another try.
    if (!quests) co_return DailyQuestPopupResult::Default;
    // Above the win popup, as the shop: see ShowShop.
    quests->AsOverlay();
    co_return co_await quests->WaitForResult();
}

// ---- the shared parts ----

bool WinPopupParts::StartQuestsRound() {
    // A second tap while the quests are open ends here, before the sound or the banner is touched.
    // The flag is cleared by a Default answer in QuestsRound or by the next opening of the popup.
    if (_inQuests) return false;
    _inQuests = true;
    PlayClick();
    Advertisement::Banner().Hide();
    return true;
}

// The data is taken by value so that it lives in this coroutine while OpenQuests, which takes it
// by reference, is waiting.
Task<DailyQuestPopupResult> WinPopupParts::QuestsRound(WinPopupData data) {
    DailyQuestPopupResult answer = co_await OpenQuests(data);
    // Claimed rewards may have changed the coins and the quest state, so both are refreshed
    // whatever the answer.
    if (coinPanelButton) coinPanelButton->UpdatePanel();
    if (dailyQuestButton) dailyQuestButton->UpdateState();
    // Only Default leaves the win popup open. With the other answers it is about to close, so the
    // flag stays set against further taps and the banner stays hidden.
    if (answer == DailyQuestPopupResult::Default) {
        _inQuests = false;
        Advertisement::Banner().Show();
    }
    co_return answer;
}

void WinPopupParts::FindScaler(engine::Node& node) {
    _canvasScaler = node.GetComponentInParent<engine::CanvasScaler>();
}

void WinPopupParts::ShowScene() {
    if (_canvasScaler) {
        // The old value is saved before it is overwritten, because HideScene eases the screen back
        // to it.
        _previousMatchInPopupManager = _canvasScaler->MatchWidthOrHeight();
        _canvasScaler->SetMatchWidthOrHeight(targetMatchWidthOrHeight);
        engine::Log::Info("[Win] screen match {}", targetMatchWidthOrHeight);
    }
    if (rays) {
        // A tween left from an earlier opening is stopped first, so that two do not turn the same
        // node.
        _raysTween.Kill();
        rays->Transform().SetRotation(0);
        // One turn of 360 degrees in 60 seconds is 6 degrees a second. The loop has no end of its
        // own; StopBackgroundAnimation kills it when the popup closes.
        _raysTween = engine::Tweens::Rotate(*rays, 360, 60s)
                         .SetEase(engine::Ease::Linear)
                         .SetLoops(-1, engine::LoopType::Incremental);
    }
    if (levelSketchParent)
        _levelSketch = CopySketch(*levelSketchParent, pointPositionsRecalculationMultiplier);
}

void WinPopupParts::HideScene() {
    // The copy was made for this opening alone. The pointer is cleared with it, so a second call
    // does not destroy it again.
    if (_levelSketch) _levelSketch->Destroy();
    _levelSketch = nullptr;
    StopBackgroundAnimation();
    if (_canvasScaler) {
        // The tween runs for half a second while the popup is closing, so its final handler holds
        // a Ref and tests it.
        engine::Ref<engine::CanvasScaler> scaler = _canvasScaler;
        engine::Tweens::To(*_canvasScaler, &engine::CanvasScaler::MatchWidthOrHeight,
                           &engine::CanvasScaler::SetMatchWidthOrHeight,
                           _previousMatchInPopupManager, 0.5s)
            .OnComplete([scaler] {
                if (scaler)
                    engine::Log::Info("[Win] screen match {}", scaler->MatchWidthOrHeight());
            });
    }
}

void WinPopupParts::StopBackgroundAnimation() {
    _raysTween.Kill();
}

void WinPopupParts::SetStripText(int done, int total) {
    if (bonusProgressText) bonusProgressText->SetText(fmt::format("{} / {}", done, total));
}

Task<> WinPopupParts::FillStrip(int done, int total) {
    engine::Ref<engine::Image> bar = bonusProgressScale;
    // Stops a fill still running from an earlier opening, which would otherwise write to the same
    // bar.
    _barTween.Kill();
    // A total of zero counts as 1 here, which keeps the divisions below valid.
    float length = static_cast<float>(std::max(total, 1));
    // The strip starts one step back and then grows to the new step. For 3 of 5 it shows 0.4 and
    // "2 / 5", waits 250 ms, grows to 0.6 within a second and then reads "3 / 5".
    if (bar) bar->SetFillAmount(static_cast<float>(done - 1) / length);
    SetStripText(done - 1, total);
    co_await engine::Delay(250ms);
    // The bar may have been destroyed during the delay, so the Ref is tested again.
    if (bar) {
        _barTween =
            engine::Tweens::To(*bar, &engine::Image::FillAmount, &engine::Image::SetFillAmount,
                               static_cast<float>(done) / length, 1s)
                .SetEase(engine::Ease::InOutQuad);
        co_await _barTween;
    }
    SetStripText(done, total);
}

Task<> WinPopupParts::ShowShop(GameDataRepository* repository, const char* event) {
    PlayClick();
    // The event is sent before the shop opens, so it counts presses, including those made without
    // a repository.
    Analytics::SendCustomEvent(event);
    if (repository) {
        auto shop = PopupManager::OpenWithResult<ShopPopup, ShopPopupData, bool>(
            {repository, Wallet(*repository),
             BoostersController(*repository, Wallet(*repository))});
        // An overlay, not a single popup: the win popup has no hiding animation, so covered it
        // would stay on the screen under the shop and still take taps on its own buttons.
        if (shop) {
            shop->AsOverlay();
            co_await shop->WaitForResult();
        }
    }
    // Runs after the shop has given its result, so the counter shows what was bought or spent
    // there.
    if (coinPanelButton) coinPanelButton->UpdatePanel();
}

// ---- LevelCompletePopup ----

void LevelCompletePopup::OnCreate() {
    // The scaler is looked up once, on creation. ShowScene and HideScene leave the screen match
    // alone if none was found.
    FindScaler(GetNode());
    if (homeButton)
        Listen(homeButton->Click.Subscribe([this] {
            PlayClick();
            // The result is set before Close, so that it replaces the Default left by OnDataSetted
            // by the time the popup closes.
            SetResult(ResultType::Home);
            Close();
        }));
    if (continueButton)
        Listen(continueButton->Click.Subscribe(
            [this] { Tasks().Start(ContinueClicked(), "win: continue"); }));
    if (moreGamesButton)
        Listen(moreGamesButton->Click.Subscribe([] {
            PlayClick();
            OpenCrossPromo();
            Analytics::SendCustomEvent("CrossPromo_WinScreen");
        }));
    // The shop button and the coin counter share this handler. It reads _data at the moment of the
    // press, so it uses the data set last even though it is wired before any is set.
    auto shop = [this] {
        Tasks().Start(ShowShop(_data.GameRepository, "ShopOpen_WinScreen"), "win: shop");
    };
    if (shopButton) Listen(shopButton->Click.Subscribe(shop));
    if (coinPanelButton) Listen(coinPanelButton->Click.Subscribe(shop));
    if (dailyQuestButton)
        Listen(dailyQuestButton->Click.Subscribe(
            [this] { Tasks().Start(DailyQuestClicked(), "win: quests"); }));
}

// If the stored level is 8, the finished one is 7. Without a repository the answer is 0.
int LevelCompletePopup::FinishedLevel() const {
    // The flow has already moved the stored level on when this popup opens.
    return _data.GameRepository ? _data.GameRepository->CurrentLevel() - 1 : 0;
}

void LevelCompletePopup::OnDataSetted(WinPopupData data) {
    _data = data;
    // A starting value only: ChestStrip replaces it with the real sprint number if the bonus strip
    // is enabled.
    _currentChestSprintNumber = 1;
    if (header)
        header->SetText(fmt::format("{} {} ", Text("texts_level"), FinishedLevel()) +
                        Text("texts_completed"));
    if (coinPanelButton) coinPanelButton->UpdatePanel();
    if (dailyQuestButton) {
        bool enabled = _data.GameRepository && _data.GameRepository->IsDailyQuestsEnabled();
        dailyQuestButton->GetNode().SetActive(enabled);
        dailyQuestButton->UpdateState();
    }
    // Clears the choice of an earlier opening. Closing with the back key keeps this value.
    SetResult(ResultType::Default);
}

void LevelCompletePopup::OnOpenStart() {
    PopupWithResult::OnOpenStart();
    // A quest round that ended by leaving the popup keeps the flag set, so it is cleared here or
    // the quest button would stay dead on the next opening.
    _inQuests = false;
    ShowScene();
    // The strip and the tutorial run side by side as separate tasks; neither waits for the other.
    Tasks().Start(ChestStrip(), "win: chest strip");
    Tasks().Start(QuestTutorial(), "win: quest tutorial");
}

Task<> LevelCompletePopup::ChestStrip() {
    // The settings are copied, so they stay the same for the whole sequence, even across its
    // waits.
    ConfigData config = RemoteGameConfig::Data();
    if (bonusProgressPanel) bonusProgressPanel->SetActive(config.isBonusProgressEnabled);
    // Lowered before the early return, so a blocker left up by an earlier opening cannot stay when
    // the strip is switched off.
    if (upperBlocker) upperBlocker->SetActive(false);
    if (!config.isBonusProgressEnabled) co_return;

    int finished = FinishedLevel();
    ChestProgress chest =
        GetChestProgress(finished, config.baseChestInterval, config.chestIntervalMultiplier);
    const ChestSprint& sprint = chest.sprint;
    _currentChestSprintNumber = sprint.number;
    bool isChest = chest.isChest;
    // On a chest level the blocker goes up before the strip starts to fill. BlocksBackKey reads
    // it, so the back key cannot close the popup before the chest has been opened.
    if (upperBlocker) upperBlocker->SetActive(isChest);

    // The chest waits for the full strip: at progress 8 in a sprint of length 8, the bar goes from
    // 7/8 to 8/8, and the chest opens 300 ms later.
    co_await FillStrip(chest.progress, sprint.Length());
    if (isChest) {
        co_await engine::Delay(300ms);
        co_await OpenChest(_data.GameRepository, _currentChestSprintNumber);
        // OpenChest returns once the chest popup has closed, so the counter now includes its
        // reward.
        if (coinPanelButton) coinPanelButton->UpdatePanel();
    }
    if (upperBlocker) upperBlocker->SetActive(false);
    engine::Log::Info("Current Chest Interval: {} - {}\nCurrent Chest Sprint Number: {}",
                      sprint.start, sprint.end, sprint.number);
}

Task<> LevelCompletePopup::QuestTutorial() {
    bool enabled = _data.GameRepository && _data.GameRepository->IsDailyQuestsEnabled();
    // The tutorial belongs to a single level, the one named by the remote settings. On other
    // levels HideTutorial clears what an earlier opening may have left.
    if (!enabled || FinishedLevel() != RemoteGameConfig::Data().dailyQuestTutorIndex) {
        HideTutorial();
        co_return;
    }
    // Set before the wait, so the back key is blocked from the start. The blocker catches taps
    // from now on too, although its fade comes later.
    dailyQuestTutorIsOn = true;
    if (dailyQuestTutorBlocker) {
        dailyQuestTutorBlocker->SetBlocksRaycasts(true);
        dailyQuestTutorBlocker->GetNode().SetActive(true);
    }
    // As long as FillStrip's 250 ms delay and 1 s fill together, so the dimming begins about when
    // the strip is full.
    co_await engine::Delay(1250ms);
    dailyQuestTutorIsOn = true;
    if (dailyQuestTutorBlocker) {
        // Stops another fade on the same group before this one starts. The bubble appears only
        // after the dimming is complete.
        engine::Tweens::Kill(*dailyQuestTutorBlocker);
        dailyQuestTutorBlocker->SetBlocksRaycasts(true);
        co_await engine::Tweens::Fade(*dailyQuestTutorBlocker, 1, 0.5s)
            .SetEase(engine::Ease::Linear);
    }
    ShowTutorial();
}

void LevelCompletePopup::ShowTutorial() {
    if (dailyQuestTutorBubble) dailyQuestTutorBubble->SetActive(true);
    Analytics::SendCustomEvent("daily_quest_tutor", EventParams{{"Level", FinishedLevel()}});
}

void LevelCompletePopup::HideTutorial() {
    dailyQuestTutorIsOn = false;
    if (dailyQuestTutorBlocker) {
        // The running fade has to be killed before the alpha is set to 0, or it would go on
        // raising it.
        engine::Tweens::Kill(*dailyQuestTutorBlocker);
        dailyQuestTutorBlocker->SetBlocksRaycasts(false);
        dailyQuestTutorBlocker->SetAlpha(0);
    }
    if (dailyQuestTutorBubble) dailyQuestTutorBubble->SetActive(false);
}

bool LevelCompletePopup::BlocksBackKey() const {
    // A popup that is not on screen does not hold back the key, even if its tutorial flag or
    // blocker is still set.
    if (!GetNode().ActiveInHierarchy()) return false;
    return dailyQuestTutorIsOn || (upperBlocker && upperBlocker->ActiveSelf());
}

void LevelCompletePopup::BackPressed() {
    if (BlocksBackKey()) return;
    PlayClick();
    // No result is set here, so whoever opened the popup receives Default.
    Close();
}

Task<> LevelCompletePopup::ContinueClicked() {
    PlayClick();
    // The wait comes before Close, so the popup goes away behind the overlay.
    co_await TransitionManager::ShowOverlay();  // It stays up for the flow's next step.
    SetResult(ResultType::Continue);
    Close();
}

Task<> LevelCompletePopup::DailyQuestClicked() {
    if (!StartQuestsRound()) co_return;
    // Done only for an accepted press, and before the quests open, so the tutorial's bubble and
    // blocker are gone when the player comes back.
    HideTutorial();
    // Default leaves this popup open. MainFlow acts just like the continue button, overlay
    // included, while DailyFlow closes at once with its own result.
    switch (co_await QuestsRound(_data)) {
        case DailyQuestPopupResult::Default:
            break;
        case DailyQuestPopupResult::MainFlow:
            co_await ContinueClicked();
            break;
        case DailyQuestPopupResult::DailyFlow:
            SetResult(ResultType::ExitToDailyFlow);
            Close();
            break;
    }
}

void LevelCompletePopup::OnCloseStart() {
    if (dailyQuestButton) dailyQuestButton->StopAnimation();
    // Removes the sketch copy, stops the rays and eases the screen match back, whichever way the
    // popup is closed.
    HideScene();
}

// ---- StageCompletePopup ----

void StageCompletePopup::OnCreate() {
    FindScaler(GetNode());
    if (homeButton)
        Listen(homeButton->Click.Subscribe([this] {
            PlayClick();
            // The stage is part of the event name: stage 2 sends
            // "DailyChallenge_WinScreen_2_MainScreen".
            Analytics::SendCustomEvent(
                fmt::format("DailyChallenge_WinScreen_{}_MainScreen", _data.Stage));
            SetResult(ResultType::Home);
            Close();
        }));
    if (continueButton)
        Listen(continueButton->Click.Subscribe(
            [this] { Tasks().Start(ContinueClicked(), "stage win: continue"); }));
    if (moreGamesButton)
        Listen(moreGamesButton->Click.Subscribe([] {
            PlayClick();
            Analytics::SendCustomEvent("CrossPromo_WinScreenDaily");
            OpenCrossPromo();
        }));
    auto shop = [this] {
        Tasks().Start(ShowShop(_data.Popup.GameRepository, "ShopOpen_WinScreenDaily"),
                      "stage win: shop");
    };
    if (shopButton) Listen(shopButton->Click.Subscribe(shop));
    if (coinPanelButton) Listen(coinPanelButton->Click.Subscribe(shop));
    if (dailyQuestButton)
        Listen(dailyQuestButton->Click.Subscribe(
            [this] { Tasks().Start(DailyQuestClicked(), "stage win: quests"); }));
}

void StageCompletePopup::OnDataSetted(StageCompleteData data) {
    _data = data;
    if (dailyQuestButton) {
        GameDataRepository* repository = _data.Popup.GameRepository;
        dailyQuestButton->GetNode().SetActive(repository && repository->IsDailyQuestsEnabled());
        dailyQuestButton->UpdateState();
    }
    if (coinPanelButton) coinPanelButton->UpdatePanel();
    if (header)
        header->SetText(
            fmt::format("{} {} {}", Text("texts_stage"), _data.Stage, Text("texts_completed")));
    // The button names the stage that comes next: after stage 1 it shows 2, after stage 2 it shows
    // 3, and from stage 3 on it shows the plain continue text.
    if (continueButtonLabel) {
        continueButtonLabel->SetText(
            _data.Stage > 2 ? Text("button_continue")
                            : fmt::format("{} {}", Text("texts_stage"), _data.Stage + 1));
    }
    SetContinueButtonAdIcon(_data.IsContinueButtonAdIconActive);
    SetResult(ResultType::Default);
}

void StageCompletePopup::SetContinueButtonAdIcon(bool active) {
    if (continueButtonAdIcon) continueButtonAdIcon->SetActive(active);
}

void StageCompletePopup::OnOpenStart() {
    PopupWithResult::OnOpenStart();
    _inQuests = false;
    ShowScene();
    // The strip counts stages out of kStages directly. There is no chest at its end, so nothing
    // has to wait for it.
    Tasks().Start(FillStrip(_data.Stage, kStages), "stage win: strip");
}

void StageCompletePopup::BackPressed() {
    // There is no tutorial or blocker in this popup, so the back key closes it at any time, with
    // the result left as it is.
    PlayClick();
    Close();
}

Task<> StageCompletePopup::ContinueClicked() {
    PlayClick();
    co_await TransitionManager::ShowOverlay();  // It stays up for the flow's next step.
    SetResult(ResultType::Continue);
    Close();
}

Task<> StageCompletePopup::DailyQuestClicked() {
    if (!StartQuestsRound()) co_return;
    // The answers map differently from LevelCompletePopup: here the main flow means leaving for
    // Home, and the daily flow means going on, so it gives Continue. Both close directly, without
    // the overlay that the continue button raises first.
    switch (co_await QuestsRound(_data.Popup)) {
        case DailyQuestPopupResult::Default:
            break;
        case DailyQuestPopupResult::MainFlow:
            SetResult(ResultType::Home);
            Close();
            break;
        case DailyQuestPopupResult::DailyFlow:
            SetResult(ResultType::Continue);
            Close();
            break;
    }
}

void StageCompletePopup::OnCloseStart() {
    HideScene();
}

}  // namespace hm
