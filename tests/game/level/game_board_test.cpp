#include <algorithm>

#include "engine/ui/canvas.h"
#include "game/board/game_play_view.h"
#include "game/board/zoom_rect.h"
#include "game/level/level_board.h"
#include "level_fixture.h"

namespace hm::testing {
namespace {

class GameBoardTest : public LevelTest {
protected:
    GameModuleController& Controller() { return *context->Controller(); }
    GamePlayView& View() { return *Find("Board")->GetComponentInChildren<GamePlayView>(); }
    ImageContainer& Pictures() { return *View().Board(); }
    void FindDifference(int i) {
        app.TapAt(
            Pictures().UpPoints.at(static_cast<std::size_t>(i))->Transform().WorldRect().Center());
        Frames(2);
    }
    bool Finished() const {
        return std::any_of(events.begin(), events.end(),
                           [](const std::string& e) { return e.starts_with("OnLevelFinished"); });
    }
};

TEST_F(GameBoardTest, TheFirstLevelIsWonOnTheGameBoardWithoutAPauseDuringTheWin) {
    StartLevel({.gameBoard = true});
    ASSERT_NE(gameBoard, nullptr);
    ASSERT_FALSE(context->Failure());
    int points = gameBoard->PointsCount();
    ASSERT_GT(points, 0);
    Wait(3.2s);
    EXPECT_EQ(gameBoard->GetTime(), 117s);

    for (int i = 0; i < points; ++i) FindDifference(i);
    EXPECT_EQ(Count("OnPointClicked"), points);
    EXPECT_EQ(Count("OnMissClick"), 0);
    Tap("Hud/Pause");  // the win has begun: nothing may interrupt it
    EXPECT_FALSE(Shown("PausePopup"));
    ASSERT_TRUE(app.WaitUntil([this] { return Finished(); }, 60s));
    EXPECT_EQ(Count("OnLevelFinished 3"), 1);
    EXPECT_FALSE(Controller().IsCountdownRunning());
}

// A tap beside the pause popup's panel reaches neither the board nor the HUD, nor closes it.
TEST_F(GameBoardTest, ThePausePopupTakesEveryTapBesideItsPanel) {
    StartLevel({.gameBoard = true});
    Wait(3.2s);
    Tap("Hud/Pause");
    Wait(1s);
    ASSERT_TRUE(Shown("PausePopup"));
    engine::Rect panel = Find("PausePopup/Panel")->Transform().WorldRect();
    int beside = 0;
    for (const auto& point : Pictures().UpPoints) {
        engine::Vec2 at = point->Transform().WorldRect().Center();
        if (panel.Contains(at)) continue;
        app.TapAt(at);
        Frames(2);
        ++beside;
    }
    ASSERT_GT(beside, 0);
    Tap("Hud/Hint");
    Frames(2);
    EXPECT_EQ(Count("OnPointClicked"), 0);
    EXPECT_EQ(Count("OnMissClick"), 0);
    EXPECT_EQ(Count("OnHintClicked"), 0);
    EXPECT_TRUE(Shown("PausePopup"));
}

// On every phone shape the two pictures take the full width that the height allows, below the
// HUD and above the banner's band, and nothing is drawn over them.
TEST_F(GameBoardTest, ThePicturesTakeTheWidthTheHeightAllowsAndNothingCoversThem) {
    StartLevel({.gameBoard = true});
    for (auto [width, height] : {std::pair{540, 960}, {432, 936}, {720, 960}}) {
        SCOPED_TRACE(::testing::Message() << width << "x" << height);
        app.Host().Resize(width, height);
        Frames(3);
        engine::Rect up = Pictures().UpRect->Viewport->Transform().WorldRect();
        engine::Rect down = Pictures().DownRect->Viewport->Transform().WorldRect();
        engine::Rect hud = Find("Hud")->Transform().WorldRect();
        engine::Rect banner = Find("BannerSpace")->Transform().WorldRect();
        EXPECT_NEAR(up.width / up.height, 17.9f / 11.55f, 0.01f);
        EXPECT_NEAR(down.width, up.width, 0.5f);
        // Full width, unless the height is what limits them.
        bool heightLimited = up.width < width - 1.f;
        if (heightLimited) EXPECT_LT(up.height * 2, hud.Min().y - banner.Max().y);
        EXPECT_LE(up.Max().y, hud.Min().y + 0.5f);
        EXPECT_GE(down.Min().y, banner.Max().y - 0.5f);
        EXPECT_GE(up.Min().x, -0.5f);
        EXPECT_LE(up.Max().x, width + 0.5f);
        // What answers a tap in the middle of each picture belongs to the board.
        for (engine::Rect picture : {up, down}) {
            auto hits =
                engine::Runtime::Get().FindSystem<engine::UISystem>()->RaycastAll(picture.Center());
            ASSERT_FALSE(hits.empty());
            EXPECT_NE(hits.front()->GetNode().GetComponentInParent<ZoomRect>(), nullptr);
        }
    }
}

}  // namespace
}  // namespace hm::testing
