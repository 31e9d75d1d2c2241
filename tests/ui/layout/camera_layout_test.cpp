/*
 * Checks the camera size chosen for a screen, which view camera counts as the main one, and how a
 * grid is fitted to its width. The pure rules are tested as tables of direct calls. The fixture
 * tests build nodes with real components and run frames where a result is due at the end of one.
 * The main camera is held in static state, so the order in which view cameras come and go matters.
 */
#include "engine/ui/layout_element.h"
#include "ui/layout/auto_size_camera.h"
#include "ui/layout/camera_manager.h"
#include "ui/layout/grid_content_fitter.h"
#include "ui/layout/layout_fixture.h"

namespace hm {
namespace {

using namespace testing;

TEST(AutoSizeCameraTable, SizesForKnownScreensAndShapes) {
    struct Case {
        int width, height;
        std::optional<float> size;
    };
    // Shape alone does not decide: 1125 by 2436 and 1080 by 2340 are both about 0.462 wide for a
    // height of 1, yet the first has a size and the second has none. A height of zero also gives
    // no size.
    const Case cases[] = {
        {750, 1334, 4.13f},
        {640, 960, 4.0f},
        {1125, 2436, 5.f},
        {1668, 2388, 4.06f},
        {1080, 1800, 4.13f},  // 0.6
        {1080, 1920 * 2, std::nullopt},
        {720, 1280, 4.13f},          // 0.5625
        {1200, 1920, 4.13f},         // 0.625
        {1000, 2060, 5.f},           // 0.485
        {1440, 2880, 4.64f},         // 0.5
        {1080, 2340, std::nullopt},  // 0.4615
        {1080, 0, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AutoSizeCamera::OrthographicSizeFor(c.width, c.height), c.size)
            << c.width << "x" << c.height;
}

class CameraLayoutTest : public LayoutTest {
protected:
    engine::Node& World() { return runtime.Scenes().PersistentScene().CreateRoot("World"); }
};

TEST_F(CameraLayoutTest, AutoSizeCameraFramesTheBoardAndPlacesTheHud) {
    struct Case {
        int width, height;
        std::optional<float> size;
    };
    // The second screen has no size in the rule, so the camera must keep the 7 it is given below.
    const Case cases[] = {{1440, 2880, 4.64f}, {1080, 2340, 7.f}};
    for (const Case& c : cases) {
        // The frame after the resize comes before the nodes are built, so the new component meets
        // the new screen size.
        host.Resize(c.width, c.height);
        Frames(1);
        engine::Node& node = World();
        node.AddComponent<engine::Camera>().SetOrthographicSize(7.f);
        engine::Node& timer = canvas->AddChild("Timer");
        engine::Node& marker = canvas->AddChild("TimerMarker");
        marker.Transform().SetAnchoredPosition({120, -300});
        {
            engine::SceneManager::BuildBatch batch(runtime.Scenes());
            auto& sizer = node.AddComponent<AutoSizeCamera>();
            sizer.timerObject = &timer;
            sizer.timerPosition = &marker;
        }
        // No frame has run since the batch closed, so the camera must already have its size here.
        EXPECT_EQ(node.GetComponent<engine::Camera>()->OrthographicSize(), c.size);
        EXPECT_EQ(node.GetComponent<AutoSizeCamera>()->sWidth, c.width);
        Frames(1);
        EXPECT_EQ(timer.Transform().Position(), marker.Transform().Position());
        // All three nodes go before the next pass, which builds its own set for the other screen.
        node.Destroy();
        timer.Destroy();
        marker.Destroy();
    }
}

TEST_F(CameraLayoutTest, TheLatestViewCameraIsMainUntilItGoes) {
    // With no main camera, both questions are answered with zero.
    EXPECT_EQ(CameraManager::GetScreenSize(), (engine::Vec2{}));
    EXPECT_EQ(CameraManager::GetPixelSize(), 0);
    engine::Node& lobby = World();  // the scene under a popup
    lobby.AddComponent<engine::Camera>().SetOrthographicSize(5);
    auto& first = lobby.AddComponent<ViewCamera>();
    engine::Node& game = World();
    game.AddComponent<engine::Camera>().SetOrthographicSize(10);
    auto& second = game.AddComponent<ViewCamera>();
    EXPECT_EQ(CameraManager::MainCamera(), &second);
    // Ten world units from the centre to the top of a 1080 by 1920 screen.
    EXPECT_EQ(CameraManager::GetScreenSize(), (engine::Vec2{11.25f, 20}));
    // The visible height is 2 * 10 = 20 and the width 20 * 1080 / 1920 = 11.25. Dividing that
    // width by the 1080 pixels across gives the world size of one pixel.
    EXPECT_FLOAT_EQ(CameraManager::GetPixelSize(), 11.25f / 1080);

    // The main one going leaves none, not the one before it.
    game.Destroy();
    Frames(1);
    EXPECT_EQ(CameraManager::MainCamera(), nullptr);
    // Registering by hand makes the lobby's camera main again. The popup's camera then replaces
    // it, and its going leaves none once more, so a scene that wants its camera back has to
    // register it again.
    CameraManager::Register(first);
    engine::Node& popup = World();
    popup.AddComponent<engine::Camera>();
    popup.AddComponent<ViewCamera>();
    popup.Destroy();
    Frames(1);
    EXPECT_EQ(CameraManager::MainCamera(), nullptr);
}

TEST(GridContentFitterRule, ColumnsOfAboutFiveHundredAndNeverNone) {
    struct Case {
        float width;
        engine::Padding padding;
        float spacing;
        int columns;
        float side;
    };
    // The column count comes from the full width, and padding counts just towards the side. In the
    // second row two columns share 1200 - 80 - 20 = 1100, which makes 550 each. There is one gap
    // fewer than there are columns, so the third row subtracts 2 * 10 and a single column
    // subtracts no spacing.
    const Case cases[] = {
        {1200, {}, 0, 2, 600},
        {1200, {.left = 50, .right = 30}, 20, 2, (1200 - 80 - 20) / 2.f},
        {1599.9f, {}, 10, 3, (1599.9f - 20) / 3},
        {500, {}, 10, 1, 500},
        {300, {.left = 20, .right = 20}, 10, 1, 260},  // narrower than one column
        {0, {}, 0, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GridContentFitter::Columns(c.width), c.columns) << c.width;
        EXPECT_FLOAT_EQ(GridContentFitter::CellSide(c.width, c.padding, c.spacing), c.side)
            << c.width;
    }
}

TEST_F(CameraLayoutTest, GridFitsItsCellsAndHeightAtTheEndOfItsFirstFrame) {
    engine::Node& list = canvas->AddChild("List");
    list.Transform().Place({0.5f, 0.5f}, {1000, 1400});
    engine::Node& node = list.AddChild("Grid");
    node.Transform().Place({0.5f, 0.5f}, {1200, 400});
    auto& grid = node.AddComponent<engine::GridLayoutGroup>();
    auto& element = node.AddComponent<engine::LayoutElement>();
    node.AddComponent<GridContentFitter>();
    // Adding the fitter changes nothing yet; the cells keep this size until the frame has run.
    EXPECT_EQ(grid.CellSize(), (engine::Vec2{100, 100}));
    Frames(1);
    EXPECT_EQ(grid.CellSize(), (engine::Vec2{600, 600}));
    // Axis 1 is the height. The expected 1400 is the height of the surrounding List, not the
    // grid's own 400.
    EXPECT_EQ(element.MinSize(1), 1400);
}

}  // namespace
}  // namespace hm
