#include "platform/desktop/test_ad_card.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/async/task_utils.h"
#include "engine/async/when.h"
#include "engine/ui/image.h"
#include "look/kit.h"
#include "look/popup_layer.h"

namespace hm {
namespace {

// Wraps the completion in a task so that WhenAny can take it beside the timer. Present makes a new
// one on each round over the same completion.
engine::Task<> Closed(engine::Completion<> closed) {
    co_await closed;
}

// Takes the card down however the showing ends: closed, timed out, or stopped by the service.
struct CardOnScreen {
    // Empty until Present has added the card's root, so a guard that goes before then destroys
    // nothing.
    engine::Ref<engine::Node> node;
    ~CardOnScreen() {
        if (node) node->Destroy();
    }
};

}  // namespace

DrawnTestAdCard::~DrawnTestAdCard() {
    // The object may outlive the runtime that owned the node, so the strip is destroyed only while
    // a runtime exists.
    if (_banner && engine::Runtime::Current()) _banner->Destroy();
}

engine::Task<> DrawnTestAdCard::Present(AdKind kind) {
    const bool rewarded = kind == AdKind::Rewarded;
    const look::Theme& theme = look::CurrentTheme();
    engine::Completion<> closed;
    engine::Ref<engine::Text> secondsLeft;
    CardOnScreen onScreen;
    {
        // The batch ends with this inner block, before the loop below first suspends; it must not
        // stay open across a co_await.
        engine::SceneManager::BuildBatch batch(engine::Runtime::Get().Scenes());
        engine::Node& root = look::SystemLayer().AddChild("TestAd");
        root.Transform().Stretch();
        // Handed to the guard before the children are built, so the whole card comes down with its
        // root.
        onScreen.node = &root;
        // The backdrop takes every tap: nothing of the game can be pressed under an ad.
        look::Backdrop(root, look::Surface::Teal)
            .GetComponent<engine::Image>()
            ->SetColor(theme.palette.tealDark.WithAlpha(0.92f));
        auto frame =
            look::PopupFrame(root, "Card", {.title = "test_ad_label", .closeButton = false});
        look::Label(frame.content, rewarded ? "test_ad_rewarded" : "test_ad_interstitial");
        look::Icon(frame.content, rewarded ? "icon_gift" : "icon_clock", 200);
        secondsLeft = &look::Value(frame.content, "SecondsLeft", "", look::TextStyle::Number);
        if (rewarded) {
            UIButton& close =
                look::Button(frame.buttons, "Close",
                             {.role = look::ButtonRole::Secondary, .label = "test_ad_close"});
            // The handler holds its own copy of the completion, and setting that copy is what
            // wakes the wait in the loop below.
            close.Listen(close.Click.Subscribe([closed]() mutable { closed.TrySetResult(); }));
        }
    }

    double length =
        rewarded ? DesktopAdService::RewardedSeconds : DesktopAdService::InterstitialSeconds;
    // A started second counts as a whole one: a length of 4.2 would show 5 first. The max keeps
    // the number from going below 0.
    for (int left = static_cast<int>(std::ceil(length));; left = std::max(left - 1, 0)) {
        if (secondsLeft) secondsLeft->SetText(fmt::format("{}", left));
        // The order of the arguments matters: index 0 means closed, index 1 means that a second
        // has passed.
        std::size_t first = co_await engine::WhenAny(
            Closed(closed), engine::WaitFor(engine::Seconds(1), {}, engine::TimeKind::Unscaled));
        if (first == 0) co_return;
    }
}

void DrawnTestAdCard::SetBannerVisible(bool visible) {
    // Hiding a banner that was never shown builds nothing, and hiding a built one keeps its node
    // for the next show.
    if (!visible) {
        if (_banner) _banner->SetActive(false);
        return;
    }
    if (!_banner) {
        engine::SceneManager::BuildBatch batch(engine::Runtime::Get().Scenes());
        engine::Node& strip = look::SystemLayer().AddChild("TestBanner");
        // The anchors span the full width at the bottom edge, so a size delta of 0 adds no width,
        // and with the pivot at the bottom the strip rises BannerHeight units from the edge.
        strip.Transform().SetAnchors({0, 0}, {1, 0});
        strip.Transform().SetPivot({0.5f, 0});
        strip.Transform().SetSizeDelta({0, BannerHeight});
        strip.Transform().SetAnchoredPosition({0, 0});
        look::Backdrop(strip, look::Surface::PaperShade);
        look::Label(strip, "test_ad_banner", look::TextStyle::Caption, look::Surface::PaperShade)
            .GetNode()
            .Transform()
            .Stretch();
        _banner = &strip;
    }
    _banner->SetActive(true);
}

bool DrawnTestAdCard::BannerVisible() const {
    return _banner && _banner->ActiveSelf();
}

}  // namespace hm
