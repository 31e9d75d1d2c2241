/*
 * Turns the toolkit's click into a haptic pulse, then this button's Click, then the shared
 * StaticClick. One gate in the runtime's state serves all buttons: a handled click closes it, and
 * the Update of any button opens it again for all.
 */
#include "ui/controls/ui_button.h"

#include "engine/async/task_utils.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/layout_rebuilder.h"
#include "platform/haptics.h"

namespace hm {

namespace {
struct ButtonGate {
    bool _isPressedInCurrentFrame = false;
    engine::Event<> staticClick;
};
ButtonGate& Gate() {
    return engine::Runtime::Get().State<ButtonGate>();
}
}  // namespace

engine::Event<>& UIButton::StaticClick() {
    return Gate().staticClick;
}

void UIButton::Awake() {
    engine::Button::Awake();
    Listen(engine::Button::Click.Subscribe([this] { OnClick(); }));
}

void UIButton::OnClick() {
    ButtonGate& gate = Gate();
    if (gate._isPressedInCurrentFrame) return;
    platform::Haptics::Pulse(platform::HapticType::LightImpact);
    Click.Raise();
    gate.staticClick.Raise();
    gate._isPressedInCurrentFrame = true;
}

void UIButton::Update() {
    engine::Button::Update();
    Gate()._isPressedInCurrentFrame = false;
}

void UIButton::SetActive(bool isActive) {
    GetNode().SetActive(isActive);
    engine::Ref<engine::Node> parent(GetNode().Parent());
    // The parent is passed as an argument, not captured, because a coroutine keeps its parameters
    // while the temporary lambda and its captures are gone after this statement. It is checked
    // again after the wait, as it may have been destroyed meanwhile.
    engine::Runtime::Get().Tasks().Start(
        [](engine::Ref<engine::Node> parent) -> engine::Task<> {
            co_await engine::NextFrame();
            if (parent) engine::LayoutRebuilder::MarkLayoutForRebuild(parent->Transform());
        }(parent),
        "button layout");
}

}  // namespace hm
