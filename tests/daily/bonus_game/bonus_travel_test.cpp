// The bonus board's travel: where it starts and ends, how fast it goes, and that every column
// of the pictures spends a fair while on screen, on the screens the game must hold.

#include "daily/bonus_game/bonus_travel.h"

#include <gtest/gtest.h>

namespace hm::daily {
namespace {

using namespace std::chrono_literals;
using Seconds = BonusTravel::Seconds;

TEST(BonusTravelTest, TheBoardMovesForTheLevelTimeLessTwoSeconds) {
    EXPECT_EQ(BonusTravel::TravelTime(70s), Seconds(68s));
    EXPECT_EQ(BonusTravel::TravelTime(10s), Seconds(8s));
    // A level time shorter than the lead still moves the board rather than jumping it.
    EXPECT_GT(BonusTravel::TravelTime(1s).count(), 0);
}

// View and picture widths in design units: a 540x960 or 432x936 phone shows 1080 across, a
// 720x960 tablet 1440; the pictures' width follows the height left below the header.
struct Screen {
    const char* name;
    float viewWidth;
    float pictureWidth;
};

class BonusTravelOnScreens : public ::testing::TestWithParam<Screen> {};

TEST_P(BonusTravelOnScreens, EveryColumnCrossesTheWholeScreenOnce) {
    const Screen& screen = GetParam();
    BonusTravel travel = BonusTravel::Across(screen.viewWidth, screen.pictureWidth, 70s);
    float half = screen.viewWidth / 2;

    // It starts with the picture's left edge at the right edge: nothing shows yet.
    EXPECT_FLOAT_EQ(travel.XAt(0), half);
    // It ends with the picture's right edge at the left edge: nothing shows any more.
    EXPECT_FLOAT_EQ(travel.XAt(1) + screen.pictureWidth, -half);
    // Linear: halfway through the time, halfway along.
    EXPECT_FLOAT_EQ(travel.XAt(0.5f), (travel.XAt(0) + travel.XAt(1)) / 2);
    // Out of range progress stays at the ends.
    EXPECT_FLOAT_EQ(travel.XAt(-1), travel.XAt(0));
    EXPECT_FLOAT_EQ(travel.XAt(2), travel.XAt(1));
    EXPECT_NEAR(travel.Speed(), (screen.viewWidth + screen.pictureWidth) / 68.0, 1e-3);

    // Each column, edges included, is on screen for the same span, well long enough to tap.
    Seconds expected((screen.viewWidth / travel.Speed()));
    for (float column :
         {0.f, 1.f, screen.pictureWidth / 2, screen.pictureWidth - 1, screen.pictureWidth}) {
        SCOPED_TRACE(column);
        BonusTravel::Span span = travel.OnScreen(column, screen.viewWidth);
        EXPECT_GE(span.enters.count(), 0);
        EXPECT_LE(span.leaves, travel.duration);
        EXPECT_NEAR((span.leaves - span.enters).count(), expected.count(), 1e-3);
        EXPECT_GT(span.leaves - span.enters, Seconds(20s));
    }
    // The left edge enters at once; the right edge leaves at the very end.
    EXPECT_NEAR(travel.OnScreen(0, screen.viewWidth).enters.count(), 0, 1e-6);
    EXPECT_NEAR(travel.OnScreen(screen.pictureWidth, screen.viewWidth).leaves.count(), 68, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Screens, BonusTravelOnScreens,
                         ::testing::Values(Screen{"phone 540x960", 1080, 1313},
                                           Screen{"narrow 432x936", 1080, 1626},
                                           Screen{"tablet 720x960", 1440, 1313},
                                           Screen{"picture narrower than the view", 1440, 600}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
}  // namespace hm::daily
