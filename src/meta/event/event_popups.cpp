/*
 * Turns the data given to the level-finished and reward popups into texts and pictures, and their
 * button clicks into results. Data arrives through OnDataSetted, while OnCreate subscribes to the
 * buttons; parts that were not wired are skipped.
 */
#include "meta/event/event_popups.h"

#include <algorithm>

#include <fmt/format.h>

#include "look/strings.h"

namespace hm {

// ---- level finished ----

void EventLevelFinishedPopupConfigurator::Awake() {
    // Copies the keys into an array that Show can index; a key changed after this has no effect.
    _labels = {firstLabel, secondLabel, thirdLabel};
}

// The number shown is the step's, not the level's: Step counts from 0, so step 0 reads as 1.
std::string EventLevelFinishedPopupConfigurator::LevelText(const LevelFinishedData& data) {
    return look::Strings::Get("texts_level") + " " + std::to_string(data.Step + 1);
}

std::string_view EventLevelFinishedPopupConfigurator::CupArt(int index) {
    switch (index) {
        case 0:
            return "icon_trophy_bronze";
        case 1:
            return "icon_trophy_silver";
        default:
            return "icon_trophy";
    }
}

// Level holds the stars before the win, so Level 1 gives index 1: two stars, the silver cup and
// the second label. The clamp also keeps the index inside _labels.
void EventLevelFinishedPopupConfigurator::Show(const LevelFinishedData& data) {
    // A stored count outside the step's three shows the nearest one rather than nothing.
    int index = std::clamp(data.Level, 0, 2);
    if (levelText) levelText->SetText(LevelText(data));
    if (labelText) labelText->SetText(look::Strings::Get(_labels[static_cast<std::size_t>(index)]));
    if (starsImage) starsImage->SetStars(index + 1);
    if (cupImage) cupImage->SetArt(std::string(CupArt(index)));
}

void EventLevelFinishedPopup::OnCreate() {
    if (closeButton) {
        Listen(closeButton->Click.Subscribe([this] {
            // The result is set before Close, so it is already in place when closing starts.
            SetResult(EventLevelFinishedResult::Close);
            Close();
        }));
    }
    if (continueButton) {
        Listen(continueButton->Click.Subscribe([this] {
            SetResult(EventLevelFinishedResult::Continue);
            Close();
        }));
    }
}

void EventLevelFinishedPopup::OnDataSetted(LevelFinishedData data) {
    if (_configurator) _configurator->Show(data);
}

// ---- reward ----

std::string EventRewardPopup::RewardText(const EventRewardData& data, std::string_view format) {
    if (data.RewardReceived) return {};
    std::string type;
    switch (data.RewardType) {
        case EventRewardType::Hint:
            type = "HINT";
            break;
        case EventRewardType::Freeze:
            type = "FREEZE";
            break;
        case EventRewardType::None:
            break;
    }
    try {
        // The format comes from the string table at run time, so fmt cannot check it while
        // compiling and reports a bad one by throwing.
        return fmt::format(fmt::runtime(format), data.RewardCount, type);
    } catch (const fmt::format_error&) {
        return std::string(format);  // a text that is no format shows as it stands
    }
}

void EventRewardPopup::OnCreate() {
    if (home) {
        Listen(home->Click.Subscribe([this] {
            SetResult(EventRewardPopupResult::Home);
            Close();
        }));
    }
    if (get) {
        Listen(get->Click.Subscribe([this] {
            SetResult(EventRewardPopupResult::Get);
            Close();
        }));
    }
}

void EventRewardPopup::OnDataSetted(EventRewardData data) {
    if (rewardLabel) {
        rewardLabel->SetText(RewardText(data, look::Strings::Get("event_reward_amount")));
    }
}

}  // namespace hm
