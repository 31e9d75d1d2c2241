/*
 * Exercises named spots: code raises a spot with a list of parameters, and the listeners added
 * under that name run by priority, while catch-alls receive the name of whichever spot was raised.
 * The parameter helpers read that list by index and type, and a record can be raised as one spot
 * per field. Invoke runs the listeners before it returns, so the tests check the results on the
 * next line.
 */
#include "foundation/util/spot_service.h"

#include <any>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/records/records_fixture.h"

namespace hm {
namespace {

using SpotServiceTest = RecordsTest;

struct Downloader {};

TEST_F(SpotServiceTest, ListenersRunHighestPriorityFirstAndCatchAllsHearEverySpot) {
    std::vector<std::string> heard;
    auto listener = [&](std::string name) {
        // The name is captured by value because the parameter is gone by the time the spot is
        // raised, whereas heard outlives the calls.
        return MakeSpotAction([&heard, name](const SpotParameters&) { heard.push_back(name); });
    };
    const std::string spot(SpotNames::SimpleDownloader::Error);
    // This action is kept in a variable because RemoveListener needs the same one to find it
    // again.
    SpotAction low = listener("1");
    // Priorities are added as 1, 5, 3, so running in order of adding would put "1" first and fail
    // the check for "5".
    SpotService::AddListener(spot, low, 1);
    SpotService::AddListener(spot, listener("5"), 5);
    SpotService::AddListener(spot, listener("3"), 3);
    SpotCatchAll all = MakeSpotCatchAll([&](const std::string& name) { heard.push_back(name); });
    SpotService::AddListener(all, 0);
    SpotService::Invoke(spot, {std::string("Downloader")});
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard.front(), "5");
    EXPECT_EQ(heard.back(), spot);

    heard.clear();
    EXPECT_TRUE(SpotService::RemoveListener(spot, low));
    EXPECT_FALSE(SpotService::RemoveListener(spot, low));
    // A spot that never had a listener answers true, unlike the false for an action already
    // removed from a known spot.
    EXPECT_TRUE(SpotService::RemoveListener("Never.Used", low));
    SpotService::Invoke("Quiet.Spot", {});
    EXPECT_EQ(heard, std::vector<std::string>{"Quiet.Spot"});
    EXPECT_TRUE(SpotService::RemoveListener(all));
    heard.clear();
    SpotService::Invoke("Quiet.Spot", {});
    EXPECT_TRUE(heard.empty());
}

TEST_F(SpotServiceTest, ParametersReadBackByTypeWithDefaults) {
    // Element 0 tells the place of the call, here as a type, and the arguments proper start at
    // index 1.
    SpotParameters parameters{std::type_index(typeid(Downloader)), true};
    EXPECT_TRUE(SpotParams::IsNotEmpty(&parameters));
    EXPECT_TRUE(SpotParams::GetParameterByIndex<bool>(&parameters, 1));
    EXPECT_FALSE(SpotParams::GetParameterByIndex<bool>(&parameters, 2));
    // A value of another type gives the default for the requested one, 0 for an int, and logs an
    // error instead of throwing.
    EXPECT_EQ(SpotParams::GetParameterByIndex<int>(&parameters, 1), 0);
    EXPECT_EQ(LogCount("error: Spot parameter 1 holds a bool, not a int"), 1);
    EXPECT_NE(SpotParams::GetInvokePlaceName(&parameters).find("Downloader"), std::string::npos);
    EXPECT_EQ(SpotParams::GetInvokePlaceName(nullptr), "unknown");
    SpotParameters placeOnly{std::string("Lobby")};
    EXPECT_FALSE(SpotParams::IsNotEmpty(&placeOnly));
    EXPECT_EQ(SpotParams::GetInvokePlaceName(&placeOnly), "Lobby");
}

struct Profile {
    std::string name = "Ada";
    int level = 4;
    static constexpr auto Fields = engine::Fields(engine::Field("Name", &Profile::name),
                                                  engine::Field("Level", &Profile::level));
};

TEST_F(SpotServiceTest, EveryFieldOfARecordCanBeRaised) {
    std::vector<std::string> heard;
    SpotCatchAll all = MakeSpotCatchAll([&](const std::string& name) { heard.push_back(name); });
    SpotService::AddListener(all, 0);
    int level = 0;
    SpotService::AddListener("Profile.Level", MakeSpotAction([&](const SpotParameters& p) {
                                 level = SpotParams::GetParameterByIndex<int>(&p, 1);
                             }),
                             0);
    // The place "Sync" takes index 0 and the field's value index 1, so the listener for
    // Profile.Level reads 4. The spots are raised in the order of Fields, under the names given
    // there.
    SpotExtensionMethods::InvokeUpdateAllProperties(Profile{}, "Profile", std::string("Sync"));
    EXPECT_EQ(heard, (std::vector<std::string>{"Profile.Name", "Profile.Level"}));
    EXPECT_EQ(level, 4);
}

}  // namespace
}  // namespace hm
