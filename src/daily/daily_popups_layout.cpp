// What the daily popups look like: a paper panel with a teal title, a line of text and the
// buttons in a column; the main action in coral with ink text.

#include "daily/daily_kit.h"
#include "daily/daily_popups.h"
#include "daily/data/daily_utils.h"

namespace hm::daily {
namespace {
using namespace kit;
using engine::Node;

// Builds the common shell: a node stretched over its parent, with a paper panel 900 wide inside.
// Title and CloseButton look that panel up by the name "Panel", so they need a node made here, and
// the name must stay the same in all three.
Node& Frame(Node& parent, std::string name, float height) {
    Node& popup = parent.AddChild(std::move(name));
    popup.Transform().Stretch();
    PaperPanel(popup, "Panel", {900, height}, {0, 0});
    return popup;
}

// Each caller passes half its frame's height as y, such as 480 for 960, so a new height has to be
// entered in both calls.
Node& Title(Node& popup, std::string_view key, float y) {
    return Ribbon(*popup.Find("Panel"), key, 760, {0, y});
}

// Cream, so that the teal cross shows on it.
UIButton& CloseButton(Node& popup, Popup<>& view, float y) {
    // Both offsets are 36 short of half the panel: x is 450 - 36 = 414, and the bonus popup, 1160
    // high, passes 580 - 36 = 544. The label is empty, so its colour of 0 does not show.
    UIButton& close =
        Button(*popup.Find("Panel"), "Close", "", colors::Cream, {120, 120}, {414, y}, 0);
    Picture(close.GetNode(), "Icon", "icon_close", {70, 70}, {0, 0});
    // Goes to the base popup's field; BonusCompletePopup::OnCreate does not subscribe this button
    // itself.
    view.ButtonClose = &close;
    return close;
}

}  // namespace

Node& BuildMonthCompletePopup(Node& parent) {
    Node& popup = Frame(parent, "MonthCompletePopup", 960);
    Node& panel = *popup.Find("Panel");
    Title(popup, "daily_month_complete_title", 480);
    Picture(panel, "Trophy", "icon_trophy", {220, 220}, {0, 210});
    Label(panel, "Text", DailyUtils::GetText("daily_month_complete_text"), 48, {780, 160}, {0, 20});
    auto& view = popup.AddComponent<MonthCompletePopup>();
    // The button fields are filled after AddComponent, so OnCreate has to run later than this: it
    // skips null buttons, and their presses would then do nothing.
    view._bonusButton = &Button(panel, "Bonus", DailyUtils::GetText("daily_month_complete_bonus"),
                                colors::Coral, {600, 150}, {0, -170}, colors::Ink);
    view._homeButton = &Button(panel, "Home", DailyUtils::GetText("daily_month_complete_home"),
                               colors::Teal, {600, 130}, {0, -330}, colors::White);
    return popup;
}

Node& BuildBonusCompletePopup(Node& parent) {
    Node& popup = Frame(parent, "BonusCompletePopup", 1160);
    Node& panel = *popup.Find("Panel");
    Title(popup, "daily_bonus_result_title", 580);
    auto& view = popup.AddComponent<BonusCompletePopup>();
    CloseButton(popup, view, 544);
    // Full and Partial share one size and place, so they would overlap if both showed;
    // OnDataSetted turns one on and the other off.
    Node& full = panel.AddChild("Full");
    full.Transform().Place({0.5f, 0.5f}, {800, 300}, {0, 220});
    Picture(full, "Trophy", "icon_trophy", {200, 200}, {0, 40});
    Label(full, "Text", DailyUtils::GetText("daily_bonus_result_full"), 52, {780, 90}, {0, -110});
    Node& partial = panel.AddChild("Partial");
    partial.Transform().Place({0.5f, 0.5f}, {800, 300}, {0, 220});
    Picture(partial, "Star", "icon_star", {200, 200}, {0, 40});
    Label(partial, "Text", DailyUtils::GetText("daily_bonus_result_partial"), 52, {780, 90},
          {0, -110});
    view._fullBonusComplete = &full;
    view._notFullBonusComplete = &partial;
    // Empty until OnDataSetted writes the score, for example "9/15".
    view._score = &Label(panel, "Score", "", 96, {600, 130}, {0, -20});
    view._continueButton = &Button(panel, "Continue", DailyUtils::GetText("button_continue"),
                                   colors::Coral, {620, 150}, {0, -180}, colors::Ink);
    view._tryAgainButton =
        &Button(panel, "TryAgain", DailyUtils::GetText("daily_bonus_result_try_again"),
                colors::Teal, {620, 130}, {0, -330}, colors::White);
    view._moreGamesButton =
        &Button(panel, "MoreGames", "", colors::Teal, {130, 130}, {-360, -460}, colors::White);
    Picture(view._moreGamesButton->GetNode(), "Icon", "icon_more_games", {90, 90}, {0, 0});
    // Mirrors the more-games button, at x 360 against -360. It is bound like the others, but
    // OnCreate hides its node.
    view._shopButton =
        &Button(panel, "Shop", "", colors::Gold, {130, 130}, {360, -460}, colors::Ink);
    return popup;
}

Node& BuildDailyPromoPopup(Node& parent) {
    Node& popup = Frame(parent, "DailyPromoPopup", 880);
    Node& panel = *popup.Find("Panel");
    Title(popup, "daily_promo_title", 440);
    Picture(panel, "Calendar", "icon_calendar", {200, 200}, {0, 120});
    Label(panel, "Text", DailyUtils::GetText("daily_promo_text"), 48, {780, 120}, {0, -50});
    auto& view = popup.AddComponent<DailyPromoPopup>();
    // Setting these two fields is what lets OnCreate subscribe the buttons, which answer TryNow
    // and TryLater.
    view._tryNowButton = &Button(panel, "TryNow", DailyUtils::GetText("daily_promo_try_now"),
                                 colors::Coral, {600, 150}, {0, -190}, colors::Ink);
    view._tryLaterButton = &Button(panel, "TryLater", DailyUtils::GetText("daily_promo_try_later"),
                                   colors::Teal, {600, 120}, {0, -330}, colors::White);
    return popup;
}

}  // namespace hm::daily
