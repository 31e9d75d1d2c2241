/*
 * Fills a given set of views with promoted games, lets them grow in one after another and shrink
 * away on closing, and in a second popup asks the player whether to try again or go home.
 * OnOpenStart first makes the views invisible, then pairs them with the settings' items by
 * position and starts one joint sequence, which closing must stop before it animates the same
 * views. The connection popup stores its result before it closes, because Ask is waiting for it.
 */
#include "meta/settings/cross_promo_popup.h"

#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "engine/tween/tweens.h"
#include "look/art.h"
#include "meta/meta_popup_support.h"
#include "platform/url_opener.h"
#include "ui/views/popup_manager.h"

namespace hm {

using meta::GetText;
using meta::PlayClick;

namespace {
struct PromoState {
    // Plainly made up: the publisher's list is content the application sets.
    CrossPromoSettings settings{{
        {"icon_magnifier", "promo_lanterns_name", "promo_lanterns_text", "",
         "https://harrowmere.example/games/lantern-lane"},
        {"icon_star", "promo_tides_name", "promo_tides_text", "",
         "https://harrowmere.example/games/tidepool-tiles"},
        {"icon_trophy", "promo_orchard_name", "promo_orchard_text", "",
         "https://harrowmere.example/games/orchard-words"},
    }};
};
}  // namespace

CrossPromoSettings& CrossPromoSettings::Instance() {
    // The list belongs to the running engine's state and is returned by reference, so a change
    // made through it is seen at the next opening.
    return engine::Runtime::Get().State<PromoState>().settings;
}

// ---- one entry ----

void CrossPromoItemView::Awake() {
    if (_buttonGet)
        Listen(_buttonGet->Click.Subscribe([this] {
            PlayClick();
            // The link is read at the click, so this one subscription opens whatever address the
            // latest Init has set.
            platform::UrlOpener::Open(_url);
        }));
}

void CrossPromoItemView::Init(const CrossPromoItem& item) {
    // Only an ArtImage can take a picture by name; the cast gives null for another kind of image
    // or an unset one, and the picture is then left alone.
    if (auto* art = dynamic_cast<look::ArtImage*>(_spriteIcon.Get())) art->SetArt(item.SpriteIcon);
    if (_labelName) _labelName->SetText(GetText(item.NameKey));
    if (_labelDescription) _labelDescription->SetText(GetText(item.DescriptionKey));
    _url = item.LinkAndroid;
}

void CrossPromoItemView::SetScale(float value) {
    // The parts are scaled one by one, each about its own pivot, and unset ones are skipped.
    for (engine::Node* node : {_spriteIcon ? &_spriteIcon->GetNode() : nullptr,
                               _buttonGet ? &_buttonGet->GetNode() : nullptr,
                               _labelName ? &_labelName->GetNode() : nullptr,
                               _labelDescription ? &_labelDescription->GetNode() : nullptr})
        if (node) node->Transform().SetLocalScale({value, value});
}

void CrossPromoItemView::PrepareAppear() {
    SetScale(0);
}

engine::Sequence CrossPromoItemView::Grow(float from, float to, float duration, float delay,
                                          engine::Ease ease) {
    // The tween can outlive the view, so its setter holds this reference and tests it before each
    // use.
    engine::Ref<CrossPromoItemView> self(this);
    // Getter and setter share this number, and both run after the function has returned, so it
    // cannot be a local variable.
    auto value = std::make_shared<float>(from);
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.AppendInterval(engine::Seconds(delay));
    sequence.Append(engine::Tweens::To([value] { return *value; },
                                       [self, value](float v) {
                                           *value = v;
                                           if (self) self->SetScale(v);
                                       },
                                       to, engine::Seconds(duration))
                        .SetEase(ease));
    sequence.SetTarget(*this);
    return sequence;
}

engine::Sequence CrossPromoItemView::AppearSequence(float duration, float delay) {
    // OutBack swings a little past full size before it settles; hiding uses the mirrored curve,
    // which swells briefly before it shrinks.
    return Grow(0, 1, duration, delay, engine::Ease::OutBack);
}

engine::Sequence CrossPromoItemView::HideSequence(float duration, float delay) {
    return Grow(1, 0, duration, delay, engine::Ease::InBack);
}

// ---- the popup ----

void CrossPromoPopup::OnOpenStart() {
    for (auto& view : _crossPromoItems)
        if (view) view->PrepareAppear();
    const auto& items = CrossPromoSettings::Items();
    // Items and views are matched by index, so the counts must agree. On a mismatch the popup
    // opens with all views still at scale zero.
    if (items.size() != _crossPromoItems.size()) {
        engine::Log::Error("Items amouns not equals views amount");
        return;
    }
    _appear.Kill();
    _appear = engine::Sequence::Create();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!_crossPromoItems[i]) continue;
        _crossPromoItems[i]->Init(items[i]);
        // Joined sequences start together, so the delay alone staggers them: the first view starts
        // at 0.075 seconds, the third at 0.225 and ends at 0.525.
        _appear.Join(_crossPromoItems[i]->AppearSequence(0.3f, 0.075f * static_cast<float>(i + 1)));
    }
}

engine::Task<> CrossPromoPopup::PlayCloseAnimation() {
    // Both sequences set the same scales, so an unfinished appearance would work against the
    // hiding.
    _appear.Kill();
    engine::Sequence hide = engine::Sequence::Create();
    for (std::size_t i = 0; i < _crossPromoItems.size(); ++i)
        if (_crossPromoItems[i])
            hide.Join(_crossPromoItems[i]->HideSequence(0.2f, 0.05f * static_cast<float>(i)));
    // Holds up the closing until the last view is gone; with three views that is 0.1 seconds of
    // delay and 0.2 of shrinking.
    co_await hide;
}

void CrossPromoPopup::BackPressed() {
    Close();
    PlayClick();
}

// ---- connection problem ----

engine::Task<ConnectionProblemResult> ConnectionProblemPopup::Ask() {
    // Closes the popup on top first, so the question does not stack on it.
    if (PopupManager::TopPopup()) PopupManager::CloseLast();
    auto context = PopupManager::OpenWithResult<ConnectionProblemPopup, ConnectionProblemResult>();
    // If the popup could not be opened there is nobody to wait for, and the caller gets Default.
    co_return context ? co_await context->WaitForResult() : ConnectionProblemResult::Default;
}

void ConnectionProblemPopup::OnCreate() {
    if (_tryButton)
        Listen(_tryButton->Click.Subscribe([this] {
            PlayClick();
            // Set before Close, so that the waiting Ask returns this choice.
            SetResult(ResultType::TryAgain);
            Close();
        }));
}

void ConnectionProblemPopup::BackPressed() {
    PlayClick();
    // Going back counts as an answer here: it means home, not Default.
    SetResult(ResultType::Home);
    Close();
}

}  // namespace hm
