#include "game/results/win_popups.h"

#include <fmt/format.h>

#include "content/remote_config/remote_game_config.h"
#include "daily/data/daily_utils.h"
#include "engine/async/scheduler.h"
#include "engine/log/log.h"
#include "engine/tween/tweens.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/lifecycle/loading_screen.h"
#include "foundation/records/game_data_repository.h"
#include "game/level/level_services.h"
#include "game/results/chest_sprint.h"

namespace hm {

using namespace std::chrono_literals;
using engine::Task;

namespace {
void PlayClick() {
    SoundManager::PlaySound(SoundStorage::Instance().ButtonClick);
}
std::string Text(std::string_view key) {
    return daily::DailyUtils::GetText(key);
}
Task<> ShowLoadingOverlay() {
    // The overlay stays up for the flow's next step.
    if (LoadingScreenClock* clock = TransitionManager::ClockScreen()) co_await clock->Show();
}
}  // namespace

// ---- QuestButton ----

void QuestButton::UpdateState() {
    if (blinkMarker) blinkMarker->SetActive(ResultsServices::Current().questRewardWaiting());
}

void QuestButton::StopAnimation() {
    if (blinkMarker) engine::Tweens::Kill(*blinkMarker);
}

// ---- the shared parts ----

void WinPopupParts::FindScaler(engine::Node& node) {
    _canvasScaler = node.GetComponentInParent<engine::CanvasScaler>();
}

void WinPopupParts::ShowScene() {
    if (_canvasScaler) {
        _previousMatchInPopupManager = _canvasScaler->MatchWidthOrHeight();
        _canvasScaler->SetMatchWidthOrHeight(targetMatchWidthOrHeight);
        engine::Log::Info("[Win] screen match {}", targetMatchWidthOrHeight);
    }
    if (rays) {
        _raysTween.Kill();
        rays->Transform().SetRotation(0);
        _raysTween = engine::Tweens::Rotate(*rays, 360, 60s)
                         .SetEase(engine::Ease::Linear)
                         .SetLoops(-1, engine::LoopType::Incremental);
    }
    if (levelSketchParent)
        _levelSketch = ResultsServices::Current().copySketch(*levelSketchParent,
                                                             pointPositionsRecalculationMultiplier);
}

void WinPopupParts::HideScene() {
    if (_levelSketch) _levelSketch->Destroy();
    _levelSketch = nullptr;
    StopBackgroundAnimation();
    if (_canvasScaler) {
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
    _barTween.Kill();
    float length = static_cast<float>(std::max(total, 1));
    if (bar) bar->SetFillAmount(static_cast<float>(done - 1) / length);
    SetStripText(done - 1, total);
    co_await engine::Delay(250ms);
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
    SendLevelEvent(event);
    co_await ResultsServices::Current().openShop(repository);
    if (coinPanelButton) coinPanelButton->UpdatePanel();
}

// ---- LevelCompletePopup ----

void LevelCompletePopup::OnCreate() {
    FindScaler(GetNode());
    if (homeButton)
        Listen(homeButton->Click.Subscribe([this] {
            PlayClick();
            SetResult(ResultType::Home);
            Close();
        }));
    if (continueButton)
        Listen(continueButton->Click.Subscribe(
            [this] { Tasks().Start(ContinueClicked(), "win: continue"); }));
    if (moreGamesButton)
        Listen(moreGamesButton->Click.Subscribe([] {
            PlayClick();
            ResultsServices::Current().openCrossPromo();
            SendLevelEvent("CrossPromo_WinScreen");
        }));
    auto shop = [this] {
        Tasks().Start(ShowShop(_data.GameRepository, "ShopOpen_WinScreen"), "win: shop");
    };
    if (shopButton) Listen(shopButton->Click.Subscribe(shop));
    if (coinPanelButton) Listen(coinPanelButton->Click.Subscribe(shop));
    if (dailyQuestButton)
        Listen(dailyQuestButton->Click.Subscribe(
            [this] { Tasks().Start(DailyQuestClicked(), "win: quests"); }));
}

int LevelCompletePopup::FinishedLevel() const {
    // The flow has already moved the stored level on when this popup opens.
    return _data.GameRepository ? _data.GameRepository->CurrentLevel() - 1 : 0;
}

void LevelCompletePopup::OnDataSetted(WinPopupData data) {
    _data = data;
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
    SetResult(ResultType::Default);
}

void LevelCompletePopup::OnOpenStart() {
    PopupWithResult::OnOpenStart();
    ShowScene();
    Tasks().Start(ChestStrip(), "win: chest strip");
    Tasks().Start(QuestTutorial(), "win: quest tutorial");
}

Task<> LevelCompletePopup::ChestStrip() {
    ConfigData config = RemoteGameConfig::Data();
    if (bonusProgressPanel) bonusProgressPanel->SetActive(config.isBonusProgressEnabled);
    if (upperBlocker) upperBlocker->SetActive(false);
    if (!config.isBonusProgressEnabled) co_return;

    int finished = FinishedLevel();
    ChestSprint sprint =
        GetCurrentChestInterval(finished, config.baseChestInterval, config.chestIntervalMultiplier);
    _currentChestSprintNumber = sprint.number;
    bool isChest = sprint.IsChest(finished);
    if (upperBlocker) upperBlocker->SetActive(isChest);

    co_await FillStrip(sprint.Progress(finished), sprint.Length());
    if (isChest) {
        co_await engine::Delay(300ms);
        co_await ResultsServices::Current().openChest(_data.GameRepository,
                                                      _currentChestSprintNumber);
        if (coinPanelButton) coinPanelButton->UpdatePanel();
    }
    if (upperBlocker) upperBlocker->SetActive(false);
    engine::Log::Info("Current Chest Interval: {} - {}\nCurrent Chest Sprint Number: {}",
                      sprint.start, sprint.end, sprint.number);
}

Task<> LevelCompletePopup::QuestTutorial() {
    bool enabled = _data.GameRepository && _data.GameRepository->IsDailyQuestsEnabled();
    if (!enabled || FinishedLevel() != RemoteGameConfig::Data().dailyQuestTutorIndex) {
        HideTutorial();
        co_return;
    }
    dailyQuestTutorIsOn = true;
    if (dailyQuestTutorBlocker) {
        dailyQuestTutorBlocker->SetBlocksRaycasts(true);
        dailyQuestTutorBlocker->GetNode().SetActive(true);
    }
    co_await engine::Delay(1250ms);
    dailyQuestTutorIsOn = true;
    if (dailyQuestTutorBlocker) {
        engine::Tweens::Kill(*dailyQuestTutorBlocker);
        dailyQuestTutorBlocker->SetBlocksRaycasts(true);
        co_await engine::Tweens::Fade(*dailyQuestTutorBlocker, 1, 0.5s)
            .SetEase(engine::Ease::Linear);
    }
    ShowTutorial();
}

void LevelCompletePopup::ShowTutorial() {
    if (dailyQuestTutorBubble) dailyQuestTutorBubble->SetActive(true);
    SendLevelEvent("daily_quest_tutor", {{"Level", static_cast<long long>(FinishedLevel())}});
}

void LevelCompletePopup::HideTutorial() {
    dailyQuestTutorIsOn = false;
    if (dailyQuestTutorBlocker) {
        engine::Tweens::Kill(*dailyQuestTutorBlocker);
        dailyQuestTutorBlocker->SetBlocksRaycasts(false);
        dailyQuestTutorBlocker->SetAlpha(0);
    }
    if (dailyQuestTutorBubble) dailyQuestTutorBubble->SetActive(false);
}

bool LevelCompletePopup::BlocksBackKey() const {
    if (!GetNode().ActiveInHierarchy()) return false;
    return dailyQuestTutorIsOn || (upperBlocker && upperBlocker->ActiveSelf());
}

void LevelCompletePopup::BackPressed() {
    if (BlocksBackKey()) return;
    PlayClick();
    Close();
}

Task<> LevelCompletePopup::ContinueClicked() {
    PlayClick();
    co_await ShowLoadingOverlay();
    SetResult(ResultType::Continue);
    Close();
}

Task<> LevelCompletePopup::DailyQuestClicked() {
    PlayClick();
    LevelServices::Current().hideBanner();
    HideTutorial();
    QuestAnswer answer = co_await ResultsServices::Current().openQuests(_data);
    if (coinPanelButton) coinPanelButton->UpdatePanel();
    if (dailyQuestButton) dailyQuestButton->UpdateState();
    switch (answer) {
        case QuestAnswer::Default:
            LevelServices::Current().showBanner();
            break;
        case QuestAnswer::MainFlow:
            co_await ContinueClicked();
            break;
        case QuestAnswer::DailyFlow:
            SetResult(ResultType::ExitToDailyFlow);
            Close();
            break;
    }
}

void LevelCompletePopup::OnCloseStart() {
    if (dailyQuestButton) dailyQuestButton->StopAnimation();
    HideScene();
}

// ---- StageCompletePopup ----

void StageCompletePopup::OnCreate() {
    FindScaler(GetNode());
    if (homeButton)
        Listen(homeButton->Click.Subscribe([this] {
            PlayClick();
            SendLevelEvent(fmt::format("DailyChallenge_WinScreen_{}_MainScreen", _data.Stage));
            SetResult(ResultType::Home);
            Close();
        }));
    if (continueButton)
        Listen(continueButton->Click.Subscribe(
            [this] { Tasks().Start(ContinueClicked(), "stage win: continue"); }));
    if (moreGamesButton)
        Listen(moreGamesButton->Click.Subscribe([] {
            PlayClick();
            SendLevelEvent("CrossPromo_WinScreenDaily");
            ResultsServices::Current().openCrossPromo();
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
    ShowScene();
    Tasks().Start(FillStrip(_data.Stage, kStages), "stage win: strip");
}

void StageCompletePopup::BackPressed() {
    PlayClick();
    Close();
}

Task<> StageCompletePopup::ContinueClicked() {
    PlayClick();
    co_await ShowLoadingOverlay();
    SetResult(ResultType::Continue);
    Close();
}

Task<> StageCompletePopup::DailyQuestClicked() {
    PlayClick();
    LevelServices::Current().hideBanner();
    QuestAnswer answer = co_await ResultsServices::Current().openQuests(_data.Popup);
    if (coinPanelButton) coinPanelButton->UpdatePanel();
    if (dailyQuestButton) dailyQuestButton->UpdateState();
    switch (answer) {
        case QuestAnswer::Default:
            LevelServices::Current().showBanner();
            break;
        case QuestAnswer::MainFlow:
            SetResult(ResultType::Home);
            Close();
            break;
        case QuestAnswer::DailyFlow:
            SetResult(ResultType::Continue);
            Close();
            break;
    }
}

void StageCompletePopup::OnCloseStart() {
    HideScene();
}

}  // namespace hm
