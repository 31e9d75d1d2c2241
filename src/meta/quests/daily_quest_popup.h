#pragma once

// The daily quests: a row per quest with its title, progress, reward and a play or claim
// button, and the time left until local midnight, when all quests start again. The quest
// button of the lobby and the win popups opens it and blinks while coins wait to be claimed.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "foundation/records/game_data_repository.h"
#include "foundation/util/async_timer.h"
#include "game/economy/coin_panel_button.h"
#include "meta/meta_popup_support.h"
#include "meta/quests/daily_quest_config_provider.h"
#include "meta/quests/daily_quest_data_repository.h"
#include "ui/controls/ui_button.h"
#include "ui/views/popup.h"

namespace hm {

// One quest's row.
class DailyQuestPanel : public engine::ComponentBase<DailyQuestPanel> {
public:
    engine::Ref<engine::Text> iconText, progressText, titleText, rewardText;
    engine::Ref<engine::Node> progressPanel, rewardPanel, fullCompleteIcon;
    engine::Ref<UIButton> playButton, claimButton;
    engine::Ref<engine::Slider> progressSlider;  // optional: the progress as a filling strip

    engine::Event<std::string> PlayButtonClicked, ClaimButtonClicked;

    void Init(DailyQuestDataRepository& repository, std::string name, int achievementValue,
              int repetitionCount, int rewardValue, const std::string& titleKey);
    void UpdateProgress();
    int GetProgress();
    void SetProgressText(int progress, int repetitionCount);
    void SetNotificationState();

private:
    DailyQuestDataRepository* _repository = nullptr;
    std::string _name;
    int _repetitionCount = 0;
    Fresh<engine::Subscriptions> _buttons;
};

class DailyQuestButton : public engine::ComponentBase<DailyQuestButton, UIButton> {
public:
    engine::Ref<engine::Node> blink;

    void UpdateState();
    void StopAnimation() { _blinking = false; }
    void Blink();

protected:
    void Awake() override;

private:
    // Runs only while a reward waits, so an idle lobby has no timer to wake it.
    engine::Task<> BlinkLoop();
    DailyQuestDataRepository* _repository = nullptr;
    bool _blinking = false;
    Fresh<engine::TaskHandle> _blinkLoop;
};

struct DailyQuestPopupData {
    DailyQuestDataRepository* QuestRepository = nullptr;
    GameDataRepository* GameRepository = nullptr;
    std::optional<hm::Wallet> Wallet;
    std::shared_ptr<DailyQuestConfigProvider> Provider;
};

enum class DailyQuestPopupResult { Default = 0, MainFlow = 1, DailyFlow = 2 };

class DailyQuestPopup
    : public engine::ComponentBase<DailyQuestPopup,
                                   PopupWithResult<DailyQuestPopupData, DailyQuestPopupResult>> {
public:
    using Data = DailyQuestPopupData;
    using ResultType = DailyQuestPopupResult;
    static constexpr const char* GoodDayQuestName = "good_day";

    float targetMatchWidthOrHeight = ScreenMatch::kDefaultTarget;
    engine::Ref<CoinPanelButton> coinPanelButton;
    engine::Ref<engine::Text> countdownText;
    engine::Ref<engine::Node> contentTransform;

    DailyQuestPanel* Panel(const std::string& name) const;
    // "{0}h {1}min" of a span.
    static std::string CountdownText(std::chrono::milliseconds left);

    void OnCreate() override;
    void OnOpenStart() override;
    engine::Task<> PlayOpenAnimation() override { co_return; }
    void OnCloseStart() override;
    engine::Task<> PlayCloseAnimation() override { co_return; }
    void BackPressed() override;

protected:
    void OnDataSetted(Data data) override;

private:
    void BuildRows();
    void RefreshRows();
    void Claim(const std::string& name);
    engine::Task<> Play(std::string name);
    engine::Task<bool> QuestAction(DailyQuestType type);
    engine::Task<> ShopFromCounter();
    void StartCountdown();
    void Midnight();

    Data _data;
    std::shared_ptr<const DailyQuestConfig> _currentConfig;
    std::map<std::string, engine::Ref<DailyQuestPanel>> _panels;
    Fresh<std::unique_ptr<AsyncTimer>> _asyncTimer;
    Fresh<engine::Subscriptions> _timerEvents, _rowEvents;
    ScreenMatch _screenMatch;
};

}  // namespace hm
