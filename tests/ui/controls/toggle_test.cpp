/*
 * Drives the toggle controls with taps, setter calls and simulated time, then checks their state,
 * colours, handle positions and notifications. The fixtures build each switch under a shared
 * canvas, with a Solid on the node before the toggle joins it. Controls with fields to wire are
 * added inside a BuildBatch, and the fields are set before that scope closes. Tests of sliding
 * switches wait out the slide before they read end positions and colours.
 */
#include "ui/controls/toggle.h"

#include <vector>

#include "ui/controls/controls_fixture.h"
#include "ui/controls/settings_toggle.h"
#include "ui/controls/ui_toggle.h"

namespace hm {
namespace {

using namespace testing;

const engine::Color kOff = engine::Color::Hex(0x808080);
const engine::Color kOn = engine::Color::Hex(0x2A7F7A);

// Colours after a tween, to the 8 bits that reach the screen.
engine::Color32 Shown(engine::Color color) {
    return engine::Color32::From(color);
}

// Counts runs of the OnChanged hook apart from the Changed event, so a test can check which of the
// two comes first.
class CountingToggle : public engine::ComponentBase<CountingToggle, UIToggle> {
public:
    int hooks = 0;

protected:
    void OnChanged() override { ++hooks; }
};

class ToggleTest : public ControlsTest {
protected:
    engine::Node& SwitchNode(std::string name) {
        engine::Node& node = Child(*canvas, std::move(name), {200, 100});
        node.AddComponent<Solid>();
        return node;
    }
};

TEST_F(ToggleTest, ATapFlipsTheSwitchAndASetterOnlyActsOnAChange) {
    auto& toggle = SwitchNode("Music").AddComponent<CountingToggle>();
    std::vector<bool> changes;
    auto s = toggle.Changed.Subscribe([&](bool on) {
        // The hook has run by the time listeners hear of the change.
        EXPECT_EQ(toggle.hooks, static_cast<int>(changes.size()) + 1);
        changes.push_back(on);
    });

    TapOn(toggle.GetNode());
    TapOn(toggle.GetNode());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));

    // The second tap left the switch off, so this sets the value it already has, and neither the
    // hook nor the event may run.
    toggle.SetIsOn(false);
    EXPECT_EQ(toggle.hooks, 2);
    EXPECT_EQ(changes.size(), 2u);

    toggle.Interactable = false;
    TapOn(toggle.GetNode());
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(ToggleTest, SettingsToggleFollowsItsSwitch) {
    engine::Node& node = SwitchNode("Sound");
    auto& label = Child(node, "Label", {200, 50}).AddComponent<engine::Text>();
    label.SetText("authored");
    auto& image = Child(node, "Icon", {50, 50}).AddComponent<engine::Image>();
    auto on = engine::Sprite::Create(nullptr, {0, 0, 1, 1});
    auto off = engine::Sprite::Create(nullptr, {0, 0, 2, 2});
    auto& toggle = node.AddComponent<UIToggle>();
    SettingsToggle* settings = nullptr;
    {
        // Every reference is set before the batch closes, so the component is fully wired by the
        // time the code after this block runs.
        engine::SceneManager::BuildBatch batch(runtime.Scenes());
        settings = &node.AddComponent<SettingsToggle>();
        settings->_textOn = "On";
        settings->_textOff = "Off";
        settings->_label = &label;
        settings->_image = &image;
        settings->_enabledSprite = on;
        settings->_disabledSprite = off;
        settings->_toggle = &toggle;
    }
    std::vector<bool> values;
    auto s = settings->ValueChanged.Subscribe([&](bool value) { values.push_back(value); });

    toggle.SetIsOn(false);  // no change: the authored look stays
    EXPECT_EQ(label.GetText(), "authored");
    // The image was given no sprite, so null also shows that building the control did not apply
    // the off sprite.
    EXPECT_EQ(image.GetSprite(), nullptr);

    TapOn(node);
    EXPECT_EQ(label.GetText(), "On");
    EXPECT_EQ(image.GetSprite(), on);
    // A change from code takes the same route as a tap: label, sprite and ValueChanged all follow
    // it.
    toggle.SetIsOn(false);
    EXPECT_EQ(label.GetText(), "Off");
    EXPECT_EQ(image.GetSprite(), off);
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
}

class AnimatedToggleTest : public ToggleTest {
protected:
    // Each call replaces background and handle, so after a second Make they belong to the newer
    // switch. Interactable is set ahead of SetIsOn, so a change made there already finds the
    // requested flag.
    AnimatedToggle& Make(bool on, bool interactable = true) {
        engine::Node& node = SwitchNode("Vibration");
        background = node.GetComponent<Solid>();
        handle = &Child(node, "Handle", {80, 80});
        engine::SceneManager::BuildBatch batch(runtime.Scenes());
        auto& toggle = node.AddComponent<AnimatedToggle>();
        toggle._targetGraphic = background;
        toggle._handle = handle;
        toggle._inactiveColor = kOff;
        toggle._activeColor = kOn;
        toggle.Interactable = interactable;
        toggle.SetIsOn(on);
        return toggle;
    }
    Solid* background = nullptr;
    engine::Node* handle = nullptr;
};

TEST_F(AnimatedToggleTest, IgnoresTapsWhileItSlidesAndThenTakesThemAgain) {
    AnimatedToggle& toggle = Make(false);
    EXPECT_FLOAT_EQ(toggle.Distance(), 60);  // (200 - 80) / 2
    app.Wait(0.3s);                          // the authored state is shown by a first slide
    // Off rests at minus Distance() and on at plus Distance(), here -60 and 60.
    EXPECT_FLOAT_EQ(handle->Transform().AnchoredPosition().x, -60);
    EXPECT_TRUE(toggle.Interactable);

    int changes = 0;
    auto s = toggle.Changed.Subscribe([&](bool) { ++changes; });
    TapOn(toggle.GetNode());
    EXPECT_TRUE(toggle.IsOn());
    // The value flips at once, while the flag stays false until the slide ends. That is what makes
    // the next tap do nothing.
    EXPECT_FALSE(toggle.Interactable);
    TapOn(toggle.GetNode());  // mid-slide
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(changes, 1);

    app.Wait(0.2s);
    EXPECT_TRUE(toggle.Interactable);
    EXPECT_FLOAT_EQ(handle->Transform().AnchoredPosition().x, 60);
    EXPECT_EQ(Shown(background->GetColor()), Shown(kOn));
    TapOn(toggle.GetNode());
    EXPECT_FALSE(toggle.IsOn());
}

TEST_F(AnimatedToggleTest, GivesBackTheInteractableFlagItFound) {
    AnimatedToggle& locked = Make(true, false);
    app.Wait(0.3s);
    // The end of a slide restores the flag it found. Setting it to true regardless would unlock a
    // switch that was built locked.
    EXPECT_FALSE(locked.Interactable);

    // A change from code in the middle of a slide still leaves a usable switch.
    AnimatedToggle& open = Make(false);
    app.Wait(0.3s);
    open.SetIsOn(true);
    app.Wait(0.1s);
    // This change arrives while the first slide still holds the flag at false. If the second slide
    // took that false for the value to give back, the switch would stay locked for good.
    open.SetIsOn(false);
    app.Wait(0.3s);
    EXPECT_TRUE(open.Interactable);
    EXPECT_FLOAT_EQ(handle->Transform().AnchoredPosition().x, -60);
    EXPECT_EQ(Shown(background->GetColor()), Shown(kOff));
}

TEST_F(ToggleTest, KnobSwitchShowsItsStateAndSlidesOnATap) {
    engine::Node& node = SwitchNode("Knob");
    engine::Node& knob = Child(node, "Knob", {60, 60});
    Toggle* toggle = nullptr;
    {
        engine::SceneManager::BuildBatch batch(runtime.Scenes());
        toggle = &node.AddComponent<Toggle>();
        toggle->knob = &knob;
        toggle->inactiveColor = kOff;
        toggle->activeColor = kOn;
        toggle->state = true;
    }
    // The state was set as a field before the batch closed, so one frame is enough to show it: the
    // colour matches exactly and the knob is already at its end, with no slide to wait for.
    app.Frames(1);
    EXPECT_EQ(node.GetComponent<Solid>()->GetColor(), kOn);
    EXPECT_EQ(knob.Transform().AnchoredPosition(), (engine::Vec2{40, 0}));  // 200 / 5

    std::vector<bool> values;
    auto s = toggle->OnValueChanged.Subscribe([&](bool v) { values.push_back(v); });
    TapOn(node);
    EXPECT_EQ(values, (std::vector<bool>{false}));
    app.Wait(0.3s);
    // The slide ends at y = -1, whereas the position shown at the start has y = 0. The x value is
    // the same fifth of the width, negated: -200 / 5.
    EXPECT_EQ(knob.Transform().AnchoredPosition(), (engine::Vec2{-40, -1}));
    EXPECT_EQ(Shown(node.GetComponent<Solid>()->GetColor()), Shown(kOff));
}

}  // namespace
}  // namespace hm
