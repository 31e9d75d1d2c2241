/*
 * Builds one sample popup from the kit's parts and checks its layout, texts, art and buttons on
 * several screen sizes. The fixture declares the popup on a canvas and waits until its art has
 * arrived, so each test starts from a finished picture. The tests then find nodes by name, send
 * pointer events through the app and compare what the components report. Node names matter
 * throughout, since a label's node carries the key of its text.
 */
#include "look/kit.h"

#include <gtest/gtest.h>

#include "engine/host/input_event.h"
#include "look/look_fixture.h"
#include "look/strings.h"

namespace hm::look {
namespace {

using engine::Node;
using Phase = engine::PointerEvent::Phase;

struct Sample {
    Node* root = nullptr;
    PopupParts* frame = nullptr;
};

// A popup as a screen's layout declares it.
PopupParts BuildSample(Node& canvas) {
    // The batch lives until the return, so the whole popup is declared within it.
    engine::SceneManager::BuildBatch batch(engine::Runtime::Get().Scenes());
    auto frame = PopupFrame(canvas, "Pause", {.title = "pause_title"});
    Label(frame.content, "gallery_heading", TextStyle::Heading);
    Label(frame.content, "gallery_body");
    Badge(frame.content, "Coins", "icon_coin", "1 250");
    Button(frame.content, "MoreTime",
           {.role = ButtonRole::Reward, .label = "button_more_time", .icon = "icon_video_ad"});
    Button(frame.buttons, "Home", {.role = ButtonRole::Secondary, .label = "button_home"});
    Button(frame.buttons, "Continue", {.label = "button_continue"});
    Button(frame.buttons, "SoldOut", {.role = ButtonRole::Disabled, .label = "button_unavailable"});
    return frame;
}

// Every TEST_P below runs once for each screen size in the list at the end; GetParam gives that
// size in pixels.
class KitTest : public LookTest, public ::testing::WithParamInterface<engine::Vec2> {
protected:
    // The order of the members counts: BuildSample needs the canvas, and the canvas needs the app
    // that the base class has made. Swapping `canvas` and `frame` below would build the popup on
    // an unbound reference.
    KitTest()
        : LookTest(
              {.width = static_cast<int>(GetParam().x), .height = static_cast<int>(GetParam().y)}),
          canvas(CanvasRoot(app.App().Scenes().PersistentScene(), "Canvas")),
          frame(BuildSample(canvas)) {
        app.Frames(3);
        EXPECT_TRUE(app.WaitUntil([&] { return AllArtShown(); }));
    }
    // True once every ArtImage under the popup has a sprite. One missing sprite makes the whole
    // answer false, and the wait in the constructor asks again.
    bool AllArtShown() {
        bool shown = true;
        frame.root.Visit([&](Node& node) {
            if (auto* art = node.GetComponent<ArtImage>()) shown = shown && art->GetSprite();
        });
        return shown;
    }
    // Reaches only the row at the bottom of the panel: Home, Continue and SoldOut. MoreTime lies
    // in the content column and the close button directly under the panel, so neither can be found
    // this way.
    UIButton& ButtonNamed(std::string_view name) {
        return *frame.root.Find(std::string("Panel/Buttons/") + std::string(name))
                    ->GetComponent<UIButton>();
    }

    Node& canvas;
    PopupParts frame;
};

TEST_P(KitTest, ThePopupHoldsOnTheScreenWithLargeEnoughTargets) {
    engine::Rect screen{0, 0, GetParam().x, GetParam().y};
    engine::Rect panel = frame.panel.Transform().WorldRect();
    EXPECT_GE(panel.x, screen.x);
    EXPECT_LE(panel.XMax(), screen.XMax());
    EXPECT_GE(panel.y, screen.y);
    EXPECT_LE(panel.YMax(), screen.YMax());
    // The ribbon and the close button stand out of the panel, yet stay on the screen.
    for (const char* piece : {"Panel/Title", "Panel/Close"}) {
        engine::Rect rect = frame.root.Find(piece)->Transform().WorldRect();
        EXPECT_LE(rect.YMax(), screen.YMax()) << piece;
        EXPECT_LE(rect.XMax(), screen.XMax()) << piece;
    }
    int buttons = 0;
    frame.root.Visit([&](Node& node) {
        if (!node.GetComponent<UIButton>()) return;
        ++buttons;
        // Size is in the canvas's own units, so the same 110 holds on all the screens, whereas the
        // rectangles above are compared with the screen in pixels.
        engine::Vec2 size = node.Transform().Size();  // design units
        EXPECT_GE(size.x, 110) << node.Name();
        EXPECT_GE(size.y, 110) << node.Name();
    });
    EXPECT_EQ(buttons, 5);  // four and the close button
    ASSERT_NE(frame.close, nullptr);
    // The content column grows with what it holds: labels stacked top to bottom.
    engine::Rect heading = frame.content.Find("gallery_heading")->Transform().WorldRect();
    engine::Rect body = frame.content.Find("gallery_body")->Transform().WorldRect();
    // With y growing upwards, y is the heading's lower edge and YMax the body's upper one. The 1
    // forgives a pixel of rounding where the two touch.
    EXPECT_GT(heading.y, body.YMax() - 1);
}

TEST_P(KitTest, EveryLabelShowsTheTextOfItsKey) {
    int labels = 0;
    frame.root.Visit([&](Node& node) {
        auto* text = node.GetComponent<engine::Text>();
        // The badge's amount, "1 250", is given as plain text and has no key to look up.
        if (!text || node.Name() == "Value") return;
        ++labels;
        auto found = Strings::Find(node.Name());
        // Inside the lambda a failed ASSERT leaves only this call, so the remaining labels are
        // still visited and reported.
        ASSERT_TRUE(found) << "no text for the key " << node.Name();
        EXPECT_EQ(text->GetText(), *found);
    });
    // The title, the heading, the body and the four button labels. A fixed count also catches a
    // walk that found no labels and so compared nothing.
    EXPECT_EQ(labels, 7);
    EXPECT_EQ(frame.root.Find("Panel/Title/pause_title")->GetComponent<engine::Text>()->GetText(),
              "Paused");
}

TEST_P(KitTest, ArtIsRasterisedForTheScreensPixels) {
    auto* face = frame.panel.Find("Face")->GetComponent<ArtImage>();
    float scale = canvas.GetComponent<engine::Canvas>()->ScaleFactor();
    engine::Vec2 pixels = app.Host().Recorder().TextureSize(face->GetSprite()->TextureHandle());
    // The face is 192 units wide and its texture is rounded up to whole pixels: at a scale of 0.5
    // that would be 96.
    EXPECT_NEAR(pixels.x, std::ceil(192 * scale), 1);
    // A window twice as large draws the art again at twice the pixels.
    app.Host().Resize(static_cast<int>(GetParam().x * 2), static_cast<int>(GetParam().y * 2));
    // The art is drawn again on a worker: each frame lets it finish first, so a busy machine
    // cannot run the wait out of frames.
    EXPECT_TRUE(app.WaitUntil([&] {
        app.App().GetScheduler().DrainWorkers();
        // The sprite is asked for on every try because the redraw may replace it. The factor 1.9
        // instead of 2 absorbs the rounding of both sizes.
        return app.Host().Recorder().TextureSize(face->GetSprite()->TextureHandle()).x >
               pixels.x * 1.9f;
    }));
}

TEST_P(KitTest, AButtonSinksWhilePressedAndClicksOnRelease) {
    UIButton& button = ButtonNamed("Continue");
    auto* look = button.GetComponent<ButtonFace>();
    Node& content = *button.GetNode().Find("Content");
    // The resting place is noted before the press, to prove that the content sinks and then
    // returns exactly to it.
    engine::Vec2 rest = content.Transform().AnchoredPosition();
    int clicks = 0;
    engine::Subscription heard = button.Click.Subscribe([&] { ++clicks; });

    engine::Vec2 at = Middle(button.GetNode());
    app.Send({engine::PointerEvent{Phase::Down, 0, at}});
    app.Frames(1);
    EXPECT_TRUE(look->ShowsPressed());
    EXPECT_EQ(button.GetComponent<ArtImage>()->Art(), "button_main_pressed");
    EXPECT_LT(content.Transform().AnchoredPosition().y, rest.y);
    // The press alone must not click; the count moves only after the release at the same point.
    EXPECT_EQ(clicks, 0);

    app.Send({engine::PointerEvent{Phase::Up, 0, at}});
    app.Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(look->ShowsPressed());
    EXPECT_EQ(button.GetComponent<ArtImage>()->Art(), "button_main_up");
    EXPECT_EQ(content.Transform().AnchoredPosition(), rest);
}

// The same button is tapped before and after its role changes, so the second half shows that
// nothing of the disabled state is left behind.
TEST_P(KitTest, ADisabledButtonNeitherPressesNorClicksUntilItsRoleChanges) {
    UIButton& button = ButtonNamed("SoldOut");
    int clicks = 0;
    engine::Subscription heard = button.Click.Subscribe([&] { ++clicks; });
    app.TapAt(Middle(button.GetNode()));
    app.Frames(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button.GetComponent<ArtImage>()->Art(), "button_disabled_up");
    // Not by colour alone: the label stays and the face no longer sinks.
    EXPECT_FALSE(button.GetComponent<ButtonFace>()->ShowsPressed());

    SetButtonRole(button, ButtonRole::Main);
    app.Frames(2);
    app.TapAt(Middle(button.GetNode()));
    app.Frames(1);
    // Exactly one: the tap refused earlier must not be delivered late, once the button is enabled.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.GetComponent<ArtImage>()->Art(), "button_main_up");
    // The label is still found under its old key, since a change of role restyles the button and
    // leaves its text alone. Its colour has to follow the new face.
    auto* label = button.GetNode().Find("Content/button_unavailable")->GetComponent<engine::Text>();
    EXPECT_EQ(label->GetColor(), CurrentTheme().TextOn(Surface::Coral));
}

// The first two sizes share the shape 9:16 at full and half scale; 432 x 936 is the narrowest for
// its height and 720 x 960, at 3:4, the widest.
INSTANTIATE_TEST_SUITE_P(Screens, KitTest,
                         ::testing::Values(engine::Vec2{1080, 1920}, engine::Vec2{540, 960},
                                           engine::Vec2{432, 936}, engine::Vec2{720, 960}),
                         [](const auto& info) {
                             // The size becomes part of the test's name, where GoogleTest takes
                             // only letters, digits and underscores. A fractional size would bring
                             // in a dot and be refused.
                             return fmt::format("{}x{}", info.param.x, info.param.y);
                         });

}  // namespace
}  // namespace hm::look
