#include "ui/controls/hyperlink_clicker.h"

#include <vector>

#include "ui/controls/controls_fixture.h"
#include "ui/views/ui_manager.h"

namespace hm {
namespace {

using namespace testing;
using Phase = engine::PointerEvent::Phase;

constexpr engine::Color32 kVisited{128, 0, 255, 255};
constexpr engine::Color32 kPlain{255, 255, 255, 255};

class ConsentScene : public engine::ComponentBase<ConsentScene, ViewScene> {
public:
    void BackPressed() override {}
};

// A text over the whole screen, its lines from the lower-left corner, with two links.
class LinkTest : public ControlsTest {
protected:
    template <typename Catcher>
    Catcher& MakeText() {
        engine::Node& node = canvas->AddChild("Consent");
        node.Transform().Stretch();
        text = &node.AddComponent<engine::Text>();
        text->SetFontSize(60);
        text->SetAlignment(engine::TextAnchor::LowerLeft);
        text->SetText(
            R"(Read the <link="terms">Terms</link> and the <link="privacy">Policy</link>)");
        Catcher& catcher = node.AddComponent<Catcher>();
        // The font files load off the main thread.
        EXPECT_TRUE(app.WaitUntil([&] { return text->Info().characters[0].bounds.width > 0; }));
        return catcher;
    }
    // The characters of a link, and the screen point in the middle of its first one.
    std::vector<int> CharactersOf(int link) {
        std::vector<int> found;
        const engine::TextInfo& info = text->Info();
        for (int i = 0; i < static_cast<int>(info.characters.size()); ++i)
            if (info.characters[i].link == link) found.push_back(i);
        return found;
    }
    engine::Vec2 PointOf(int link) {
        int first = CharactersOf(link).front();
        return text->Transform().TransformPoint(text->Info().characters[first].bounds.Center());
    }
    // The colour of each character's vertices, as drawn.
    std::vector<engine::Color32> Colours() {
        const engine::Mesh& mesh = text->GetMesh();
        std::vector<engine::Color32> colours;
        for (const engine::TextCharacter& c : text->Info().characters) {
            if (!c.Visible()) continue;
            for (int k = 1; k < 4; ++k)
                EXPECT_EQ(mesh.vertices[c.vertexIndex + k].color,
                          mesh.vertices[c.vertexIndex].color);
            colours.push_back(mesh.vertices[c.vertexIndex].color);
        }
        return colours;
    }
    std::vector<engine::Color32> Expected(std::initializer_list<int> visitedLinks) {
        std::vector<engine::Color32> colours;
        for (const engine::TextCharacter& c : text->Info().characters) {
            if (!c.Visible()) continue;
            bool visited =
                std::find(visitedLinks.begin(), visitedLinks.end(), c.link) != visitedLinks.end();
            colours.push_back(c.link >= 0 && visited ? kVisited : kPlain);
        }
        return colours;
    }
    void Click(engine::Vec2 point, int pointer) {
        app.Send({engine::PointerEvent{Phase::Down, pointer, point}});
        app.Send({engine::PointerEvent{Phase::Up, pointer, point}});
    }

    engine::Text* text = nullptr;
};

TEST_F(LinkTest, ConsentLinkRaisesItsIdAndShowsVisitedUntilTheTextIsRebuilt) {
    auto& clicker = MakeText<HyperlinkClicker>();
    std::vector<std::string> ids;
    auto s = clicker.HyperlinkClick.Subscribe([&](const std::string& id) { ids.push_back(id); });
    app.Frames(1);

    app.TapAt(PointOf(1));
    EXPECT_EQ(ids, (std::vector<std::string>{std::string(Hyperlinks::Privacy)}));
    EXPECT_EQ(Colours(), Expected({1}));

    app.TapAt(text->Transform().TransformPoint(text->Info().characters[0].bounds.Center()));
    app.TapAt({1000, 1800});  // on the text's rectangle, far from any character
    EXPECT_EQ(ids.size(), 1u);

    text->SetFontSize(50);
    app.Frames(1);
    EXPECT_EQ(Colours(), Expected({}));
}

TEST_F(LinkTest, ConsentLinksAreFoundThroughTheMainCameraOrTheOpenedScenesCamera) {
    // The main camera sees one world unit a pixel around the origin: the world point of a
    // screen point lies half a screen lower and to the left.
    engine::Node& eye = runtime.Scenes().PersistentScene().CreateRoot("Camera");
    auto& main = eye.AddComponent<engine::Camera>();
    main.SetOrthographicSize(960);
    auto& clicker = MakeText<HyperlinkClicker>();
    std::vector<std::string> ids;
    auto s = clicker.HyperlinkClick.Subscribe([&](const std::string& id) { ids.push_back(id); });
    app.Frames(1);
    ASSERT_EQ(HyperlinkClicker::HitCamera(), &main);

    app.TapAt(main.WorldToScreenPoint(engine::Vec3(PointOf(0))).XY());
    EXPECT_EQ(ids, (std::vector<std::string>{"terms"}));

    // An opened scene without a camera of its own sees the screen as the world.
    runtime.Scenes().PersistentScene().CreateRoot("Lobby").AddComponent<ConsentScene>();
    ASSERT_EQ(HyperlinkClicker::HitCamera(), nullptr);
    app.TapAt(PointOf(1));
    EXPECT_EQ(ids, (std::vector<std::string>{"terms", "privacy"}));
}

TEST_F(LinkTest, TermsLinkStaysVisitedThroughRebuildsAndIsRecordedOnce) {
    auto& handler = MakeText<TextClickHandler>();
    std::vector<std::string> ids;
    auto s = handler.LinkClicked.Subscribe([&](const std::string& id) { ids.push_back(id); });
    app.Frames(1);

    Click(PointOf(0), -2);  // the right mouse button
    EXPECT_TRUE(ids.empty());
    EXPECT_EQ(Colours(), Expected({}));

    Click(PointOf(0), -1);
    app.TapAt(PointOf(0));
    EXPECT_EQ(ids, (std::vector<std::string>{"terms", "terms"}));
    EXPECT_EQ(handler.UsedLinkIndexes(), (std::vector<int>{0}));
    EXPECT_EQ(Colours(), Expected({0}));

    handler.ActionOnClick("privacy", 1);
    text->SetFontSize(50);
    app.Frames(1);
    EXPECT_EQ(ids.back(), "privacy");
    EXPECT_EQ(handler.UsedLinkIndexes(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Colours(), Expected({0, 1}));
}

TEST(TextClickHandlerColour, VisitedColourRoundsHalvesToEven) {
    // 0.5 of 255 is 127.5, which goes to 128; channels outside 0..1 are clamped.
    EXPECT_EQ(engine::Color32::From({0.5f, 0, 1, 1}), kVisited);
    EXPECT_EQ(engine::Color32::From({-0.2f, 2.5f, 0.5f / 255 * 3, 1}),
              (engine::Color32{0, 255, 2, 255}));
}

}  // namespace
}  // namespace hm
