#include "services/consent/welcome_screen.h"

#include "engine/async/scheduler.h"
#include "engine/log/log.h"
#include "foundation/util/tasks_utils.h"
#include "platform/url_opener.h"

namespace hm {

void WelcomeScreen::Show() {
    CompletionSource = engine::Completion<>();
    TasksUtils::Forget(Showing(), Tasks());
}

engine::Task<> WelcomeScreen::Showing() {
    co_await engine::Delay(engine::Seconds(0.2));
    TasksUtils::Forget(DoFadeShow(0.25f), Tasks());
    co_await ShowWithTweenEasy(0.25f);
}

void WelcomeScreen::Hide() {
    TasksUtils::Forget(Hiding(), Tasks());
}

engine::Task<> WelcomeScreen::Hiding() {
    UnSubscribe();
    co_await DoFadeHide();
    CompletionSource.TrySetResult();
}

void WelcomeScreen::Subscribe() {
    UnSubscribe();
    if (acceptButton) _accept = acceptButton->Click.Subscribe([this] { Accept_OnClick(); });
    if (hyperlinkClicker)
        _links = hyperlinkClicker->HyperlinkClick.Subscribe(
            [this](const std::string& linkId) { HyperlinkClicker_OnHyperlinkClick(linkId); });
}

void WelcomeScreen::UnSubscribe() {
    _accept.Unsubscribe();
    _links.Unsubscribe();
}

void WelcomeScreen::HyperlinkClicker_OnHyperlinkClick(const std::string& linkId) {
    const std::string* page = nullptr;
    if (linkId == "terms") page = &termsUrl;
    if (linkId == "privacy") page = &privacyUrl;
    if (!page) return;
    if (page->empty() || !platform::UrlOpener::Open(*page))
        engine::Log::Warning("[Consent] the {} page could not be opened", linkId);
}

}  // namespace hm
