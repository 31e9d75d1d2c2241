/*
 * Builds the welcome and no-internet windows as inactive nodes and returns their components with
 * the references filled in. WindowRoot makes the part they share, a stretched root with a canvas
 * group; each builder then adds the frame and the controls, and the window component last. Showing
 * a window is left to its component.
 */
#include "services/consent/consent_windows_layout.h"

#include "look/kit.h"

namespace hm {
namespace {

// The group comes back through the reference parameter and is set on every return; the caller
// stores it as the window's canvasGroup.
engine::Node& WindowRoot(engine::Node& parent, std::string name, engine::CanvasGroup*& group) {
    engine::Node& root = parent.AddChild(std::move(name));
    root.Transform().Stretch();
    group = &root.AddComponent<engine::CanvasGroup>();
    // Switched off before the window component is added: BaseWindow subscribes in OnEnable, which
    // must not come before the button references are set.
    root.SetActive(false);
    return root;
}

}  // namespace

WelcomeScreen& BuildWelcomeScreen(engine::Node& parent) {
    engine::CanvasGroup* group = nullptr;
    engine::Node& root = WindowRoot(parent, "WelcomeScreen", group);
    auto frame = look::PopupFrame(root, "Frame", {.title = "welcome_title", .closeButton = false});
    look::Icon(frame.content, "icon_magnifier", 240);
    look::Label(frame.content, "welcome_message");
    engine::Text& terms = look::Label(frame.content, "welcome_terms", look::TextStyle::Caption);
    terms.SetRichText(true);
    terms.SetRaycastTarget(true);  // the links are tapped
    auto& links = terms.GetNode().AddComponent<HyperlinkClicker>();
    UIButton& accept = look::Button(frame.buttons, "Accept", {.label = "welcome_accept"});

    // Placed on the root beside the canvas group, so that fading or switching off the window takes
    // the whole frame along.
    auto& window = root.AddComponent<WelcomeScreen>();
    window.canvasGroup = group;
    window.acceptButton = &accept;
    window.hyperlinkClicker = &links;
    return window;
}

NoInternetConnectionPopup& BuildNoInternetConnectionPopup(engine::Node& parent) {
    engine::CanvasGroup* group = nullptr;
    engine::Node& root = WindowRoot(parent, "NoInternetConnectionPopup", group);
    auto frame =
        look::PopupFrame(root, "Frame", {.title = "no_internet_title", .closeButton = false});
    look::Icon(frame.content, "icon_no_connection", 200);
    look::Label(frame.content, "no_internet_message");
    // The window's one way on: the main action, as on the level's connection popup.
    UIButton& tryAgain = look::Button(frame.buttons, "TryAgain",
                                      {.label = "no_internet_try_again", .icon = "icon_restart"});

    auto& window = root.AddComponent<NoInternetConnectionPopup>();
    window.canvasGroup = group;
    // Without this reference Subscribe finds no button, and no tap could close the window.
    window.tryAgainButton = &tryAgain;
    return window;
}

}  // namespace hm
