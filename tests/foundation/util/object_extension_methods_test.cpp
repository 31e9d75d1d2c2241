/*
 * Exercises three helpers that work on an object from outside: copying fields between two types,
 * setting one field by its name, and matching a button's press animation to whether it can be
 * used. The first two rely on the Fields table each struct declares, which pairs a name with a
 * member. The button tests press with a simulated finger and read the scale that results.
 */
#include "foundation/util/object_extension_methods.h"

#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/controls/button.h"
#include "engine/ui/events/pointer_fixture.h"

namespace hm {
namespace {

struct Older {
    int level = 0;
    std::string name;
    float coins = 0;  // a float here, an int below: not copied
    static constexpr auto Fields =
        engine::Fields(engine::Field("level", &Older::level), engine::Field("name", &Older::name),
                       engine::Field("coins", &Older::coins));
};

struct Newer {
    int level = 1;
    std::string name = "fresh";
    int coins = 7;
    std::optional<std::string> order;
    static constexpr auto Fields = engine::Fields(
        engine::Field("level", &Newer::level), engine::Field("name", &Newer::name),
        engine::Field("coins", &Newer::coins), engine::Field("order", &Newer::order));
};

TEST(ObjectExtensionMethodsTest, FieldsOfTheSameNameAndTypeAreCopied) {
    Newer target;
    // Level goes from 1 to 12 and name from "fresh" to "x", while order, which Older lacks, keeps
    // its empty value.
    ObjectExtensionMethods::CopyFieldsFrom(target, Older{.level = 12, .name = "x", .coins = 3.5f});
    EXPECT_EQ(target.level, 12);
    EXPECT_EQ(target.name, "x");
    EXPECT_EQ(target.coins, 7) << "another type under the same name stays";
    EXPECT_EQ(target.order, std::nullopt);
}

TEST(ObjectExtensionMethodsTest, AFieldIsFoundByItsNameWhateverTheCase) {
    Newer target;
    EXPECT_TRUE(ObjectExtensionMethods::UpdateField(target, "LEVEL", 40));
    EXPECT_EQ(target.level, 40);
    EXPECT_TRUE(ObjectExtensionMethods::UpdateProperty(target, "Order", std::string("b")));
    EXPECT_EQ(target.order, "b");
    // An unknown name is reported by false, but a known name with a value of the wrong type throws
    // and leaves the field as it was.
    EXPECT_FALSE(ObjectExtensionMethods::UpdateField(target, "levels", 1));
    EXPECT_THROW(ObjectExtensionMethods::UpdateField(target, "name", 5.5), std::invalid_argument);
    EXPECT_EQ(target.name, "fresh");
}

class AnimationStateTest : public engine::testing::PointerTest {
protected:
    // The button's scale while a finger holds it.
    engine::Vec2 ScaleWhilePressed() {
        Down(0, At({0, 0}));
        Frames(8);
        // The scale has to be read before the finger lifts; the frames after Up bring the button
        // back to rest for the next call.
        engine::Vec2 scale = button.Transform().LocalScale();
        Up(0, At({0, 0}));
        Frames(8);
        return scale;
    }
    engine::Button& button = Panel("Button", {300, 150}).AddComponent<engine::Button>();
};

TEST_F(AnimationStateTest, AControlGivesUnderTheFingerOnlyWhenItWasUsableAtTheCheck) {
    EXPECT_EQ(ScaleWhilePressed(), (engine::Vec2{0.95f, 0.95f}));

    button.SetInteractable(false);
    // The check stores the button's state at this moment: it switches the press animation off
    // here, and only another check switches it on again, not SetInteractable.
    ObjectExtensionMethods::CheckingAnimationState(button);
    EXPECT_FALSE(button.PressAnimation());
    // Usable again but not checked since: it takes the press, tinted, without giving.
    button.SetInteractable(true);
    EXPECT_EQ(ScaleWhilePressed(), (engine::Vec2{1, 1}));

    ObjectExtensionMethods::CheckingAnimationState(button);
    EXPECT_TRUE(button.PressAnimation());
    EXPECT_EQ(ScaleWhilePressed(), (engine::Vec2{0.95f, 0.95f}));
}

}  // namespace
}  // namespace hm
