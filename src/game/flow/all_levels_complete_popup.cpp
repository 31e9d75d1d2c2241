/*
 * Turns the two buttons and the back key into the popup's result, which is set before Close in
 * each case.
 */
#include "game/flow/all_levels_complete_popup.h"

#include "game/flow/exit_popup.h"

namespace hm {

void AllLevelsCompletePopup::OnCreate() {
    // A popup without this button still works; it just cannot give that answer.
    if (_moreGamesButton)
        Listen(_moreGamesButton->Click.Subscribe([this] { Answer(ResultType::MoreGames); }));
    if (_dailyButton)
        Listen(_dailyButton->Click.Subscribe([this] { Answer(ResultType::DailyChallenge); }));
}

engine::Task<> AllLevelsCompletePopup::PlayOpenAnimation() {
    return ShowAtOnce(GetNode());
}

void AllLevelsCompletePopup::Answer(ResultType result) {
    PlayButtonClick();
    _result = result;
    Close();
}

void AllLevelsCompletePopup::BackPressed() {
    // Overwrites an answer left from an earlier opening.
    _result = ResultType::Default;
    Close();
    PlayButtonClick();
}

}  // namespace hm
