/*
 * Offers one free freeze or hint and grants it through a rewarded action. OnDataSetted chooses the
 * texts and picture for the source and resets the answer to false; a tap then starts Grant, which
 * closes the popup only on success. The opening applies a screen match that the closing restores.
 */
#include "meta/shop/free_booster_popup.h"

#include "ads_analytics/analytics/analytics.h"

namespace hm {

using meta::GetText;
using meta::PlayClick;

void FreeBoosterPopup::OnCreate() {
    if (freeButton)
        Listen(freeButton->Click.Subscribe([this] { Tasks().Start(Grant(), "free booster"); }));
}

void FreeBoosterPopup::OnDataSetted(Data data) {
    _data = std::move(data);
    auto show = [this](const char* heading, const char* text, bool isFreeze) {
        if (title1) title1->SetText(GetText(heading));
        if (title2) title2->SetText(GetText(text));
        if (freeze) freeze->SetActive(isFreeze);
        if (hint) hint->SetActive(!isFreeze);
    };
    // A source other than these two would leave the earlier texts and picture in place.
    if (_data.SourceType == SourceType::Freeze) show("free_freeze", "text_free_freeze", true);
    if (_data.SourceType == SourceType::Hint) show("free_hint", "text_free_hint", false);
    SetResult(false);
}

void FreeBoosterPopup::OnOpenStart() {
    PopupWithResult::OnOpenStart();
    _screenMatch.Apply(GetNode(), targetMatchWidthOrHeight);
}

void FreeBoosterPopup::OnCloseStart() {
    _screenMatch.Restore(engine::Seconds(0));
}

engine::Task<> FreeBoosterPopup::Grant() {
    PlayClick();
    if (!_data.BoostersController) co_return;
    // Copied so the awaited reward does not depend on _data, which OnDataSetted can replace
    // meanwhile.
    BoostersController boosters = *_data.BoostersController;
    bool granted = false;
    if (_data.SourceType == SourceType::Freeze) {
        Analytics::SendCustomEvent("freeze_finish_popup_yes");
        granted = co_await boosters.SetFreezeForReward();
    } else if (_data.SourceType == SourceType::Hint) {
        Analytics::SendCustomEvent("hint_finish_popup_yes");
        granted = co_await boosters.SetHintForReward();
    } else {
        co_return;
    }
    SetResult(granted);
    // A refusal leaves the popup open with the answer false, so the button can be tapped again.
    if (granted) Close();
}

void FreeBoosterPopup::BackPressed() {
    PlayClick();
    // Reports the refusal under the source's own event name.
    if (_data.SourceType == SourceType::Hint) Analytics::SendCustomEvent("hint_finish_popup_no");
    if (_data.SourceType == SourceType::Freeze)
        Analytics::SendCustomEvent("freeze_finish_popup_no");
    Close();
}

}  // namespace hm
