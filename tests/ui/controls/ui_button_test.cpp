/*
 * Checks that all buttons together accept one click a frame, that an override's own work is not
 * held back by that gate, and that an accepted click gives one haptic pulse unless haptics are
 * off. Touches are injected into the host as pointer events, and a frame is run after them so that
 * the buttons respond. A recording device takes the place of the real one, so the pulses can be
 * counted.
 */
#include "ui/controls/ui_button.h"

#include <vector>

#include "platform/haptics.h"
#include "ui/controls/controls_fixture.h"

namespace hm {
namespace {

using namespace testing;
using Phase = engine::PointerEvent::Phase;

class CountingHaptics : public platform::IHapticsDevice {
public:
    bool Play(platform::HapticType type) override {
        played.push_back(type);
        return true;
    }
    bool IsPending(platform::HapticType) const override { return false; }
    std::vector<platform::HapticType> played;
};

// A button with work of its own, as the coin panel's button has.
class OwnWorkButton : public engine::ComponentBase<OwnWorkButton, UIButton> {
public:
    // The count goes up before the base call, because the base may drop the click.
    void OnClick() override {
        ++ownWork;
        UIButton::OnClick();
    }
    int ownWork = 0;
};

class UIButtonTest : public ControlsTest {
protected:
    // The device is set through a static call, so each test installs a fresh recorder. The haptics
    // member is declared last but is still initialised before this body runs.
    UIButtonTest() { platform::Haptics::SetDevice(haptics); }

    template <typename T = UIButton>
    T& MakeButton(std::string name, engine::Vec2 offset) {
        engine::Node& node = Child(*canvas, std::move(name), {200, 120}, offset);
        node.AddComponent<Solid>();
        return node.AddComponent<T>();
    }
    // Fingers down on every point in one frame, and all up together in the next.
    void TapTogether(std::initializer_list<engine::Vec2> points) {
        int finger = 0;
        for (engine::Vec2 p : points)
            app.Host().Inject(engine::PointerEvent{Phase::Down, finger++, p});
        app.Frames(1);
        // Numbering restarts so that each release carries the id of its own press: two points use
        // fingers 0 and 1 in both passes.
        finger = 0;
        for (engine::Vec2 p : points)
            app.Host().Inject(engine::PointerEvent{Phase::Up, finger++, p});
        app.Frames(1);
    }

    std::shared_ptr<CountingHaptics> haptics = std::make_shared<CountingHaptics>();
};

TEST_F(UIButtonTest, OneClickAFrameAcrossAllButtons) {
    UIButton& play = MakeButton("Play", {0, 300});
    UIButton& shop = MakeButton("Shop", {0, -300});
    std::vector<std::string> heard;
    auto a = play.Click.Subscribe([&] { heard.push_back("play"); });
    auto b = shop.Click.Subscribe([&] { heard.push_back("shop"); });
    auto all = UIButton::StaticClick().Subscribe([&] { heard.push_back("any"); });

    // Play's finger is released first, so Play wins the frame. Shop's click reaches neither its
    // own listeners nor the static ones, and gives no pulse.
    TapTogether({CentreOf(play.GetNode()), CentreOf(shop.GetNode())});
    EXPECT_EQ(heard, (std::vector<std::string>{"play", "any"}));
    ASSERT_EQ(haptics->played.size(), 1u);
    EXPECT_EQ(haptics->played[0], platform::HapticType::LightImpact);

    // The next frame takes a click again.
    TapOn(shop.GetNode());
    EXPECT_EQ(heard, (std::vector<std::string>{"play", "any", "shop", "any"}));
    EXPECT_EQ(haptics->played.size(), 2u);
}

TEST_F(UIButtonTest, AnOverrideRunsItsOwnWorkEvenWhenTheGateDropsTheClick) {
    auto& coins = MakeButton<OwnWorkButton>("Coins", {});
    int clicks = 0;
    auto s = coins.Click.Subscribe([&] { ++clicks; });
    engine::Vec2 centre = CentreOf(coins.GetNode());
    // The button is 200 wide, so a point 20 from the centre is still on it, and both fingers click
    // it in the same frame.
    TapTogether({centre, centre + engine::Vec2{20, 0}});
    EXPECT_EQ(coins.ownWork, 2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIButtonTest, NoPulseWhileHapticsAreOff) {
    UIButton& play = MakeButton("Play", {});
    int clicks = 0;
    auto s = play.Click.Subscribe([&] { ++clicks; });
    platform::Haptics::SetEnabled(false);
    TapOn(play.GetNode());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(haptics->played.empty());
}

}  // namespace
}  // namespace hm
