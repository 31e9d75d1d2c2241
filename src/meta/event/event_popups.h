#pragma once

// The step-ladder event's three popups: the level-finished popup (stars, cup and label of the
// win), the reward popup at the top of the ladder, and the plain popup that announces the
// event. The event's screen registers them while it is shown.

#include <array>
#include <string>
#include <string_view>

#include "engine/ui/text.h"
#include "look/art.h"
#include "meta/event/event_data.h"
#include "meta/event/event_views.h"
#include "ui/controls/ui_button.h"
#include "ui/views/popup.h"

namespace hm {

enum class EventLevelFinishedResult { Close = 0, Continue = 1 };
enum class EventRewardPopupResult { Home = 0, Get = 1 };

// Fills the level-finished popup: by the stars before the win, one to three stars, a bronze,
// silver or golden cup and the matching label.
class EventLevelFinishedPopupConfigurator
    : public engine::ComponentBase<EventLevelFinishedPopupConfigurator> {
public:
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> labelText;
    engine::Ref<StarController> starsImage;
    engine::Ref<look::ArtImage> cupImage;
    std::string firstLabel = "event_label_first", secondLabel = "event_label_second",
                thirdLabel = "event_label_third";

    // Wins counted from the stars before this one, clamped into the three a step has.
    void Show(const LevelFinishedData& data);

    static std::string LevelText(const LevelFinishedData& data);
    // The cup's art, by the stars: bronze, silver, gold. Drawn in its own metal, not tinted:
    // a tint over the gold cup would darken its outline and base too.
    static std::string_view CupArt(int index);

protected:
    void Awake() override;

private:
    std::array<std::string, 3> _labels;
};

class EventLevelFinishedPopup
    : public engine::ComponentBase<EventLevelFinishedPopup,
                                   PopupWithResult<LevelFinishedData, EventLevelFinishedResult>> {
public:
    engine::Ref<UIButton> closeButton;
    engine::Ref<UIButton> continueButton;
    engine::Ref<EventLevelFinishedPopupConfigurator> _configurator;

    void OnCreate() override;

protected:
    void OnDataSetted(LevelFinishedData data) override;
};

class EventRewardPopup
    : public engine::ComponentBase<EventRewardPopup,
                                   PopupWithResult<EventRewardData, EventRewardPopupResult>> {
public:
    engine::Ref<engine::Text> rewardLabel;
    engine::Ref<UIButton> home;
    engine::Ref<UIButton> get;

    void OnCreate() override;
    // "+ 3 FREEZES" for a reward not yet received, empty once it has been. `format` is the
    // string table's "+ {0} {1}S": the count, then the reward's name in capitals.
    static std::string RewardText(const EventRewardData& data, std::string_view format);

protected:
    void OnDataSetted(EventRewardData data) override;
};

class EventStartedPopup : public engine::ComponentBase<EventStartedPopup, Popup<>> {};

}  // namespace hm
