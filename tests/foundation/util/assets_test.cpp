/*
 * Checks the singleton asset fallback, the free space query and small text helpers. The first two
 * depend on the state of a run, so they use the records fixture, while the text helpers need no
 * runtime.
 */
#include <string>

#include <gtest/gtest.h>

#include "foundation/records/records_fixture.h"
#include "foundation/util/singleton_asset.h"
#include "foundation/util/storage_space.h"
#include "foundation/util/string_extension.h"
#include "platform/platform_services.h"
#include "support/platform/fake_device.h"

namespace hm {
namespace {

using AssetsTest = RecordsTest;

struct NoSuchAsset {
    int stages = 3;
    static constexpr std::string_view TypeName = "NoSuchAsset";
    static constexpr auto Fields = engine::Fields(engine::Field("stages", &NoSuchAsset::stages));
};

TEST_F(AssetsTest, AMissingAssetIsOneDefaultInstancePerRun) {
    NoSuchAsset& first = SingletonAsset<NoSuchAsset>::Instance();
    EXPECT_EQ(first.stages, 3);
    // Changes the shared instance, so the default of 3 seen after Restart proves that a new one
    // was made.
    first.stages = 4;
    EXPECT_EQ(&SingletonAsset<NoSuchAsset>::Instance(), &first);
    Restart();
    EXPECT_EQ(SingletonAsset<NoSuchAsset>::Instance().stages, 3);
}

TEST_F(AssetsTest, FreeSpaceComesFromTheDeviceOrIsNoFigure) {
    // Without a device the answer is -1, which differs from the 0 of a device whose query failed.
    EXPECT_EQ(DefaultStorage().GetFreeSpace(), -1);
    auto device = std::make_shared<platform::FakeDevice>();
    platform::Current().device = device;
    device->freeSpace = 5'000'000;
    EXPECT_EQ(StorageSpace::GetFreeSpace(), 5'000'000) << "chosen once, with the device there";
    device->freeSpace = std::nullopt;
    EXPECT_EQ(StorageSpace::GetFreeSpace(), 0) << "a failed query";
    platform::Current().device = nullptr;
    // The handler was chosen while a device was there, so losing the device gives 0 and not -1.
    EXPECT_EQ(StorageSpace::GetFreeSpace(), 0) << "the handler stays for the run";
}

TEST(StringExtensionTest, SearchIgnoresCase) {
    EXPECT_TRUE(StringExtension::ContainsAnyCaseInvariant("Glimmora/BundlesAndroid", "bundles"));
    EXPECT_FALSE(StringExtension::ContainsAnyCase("Daily", "weekly"));
    // The colour leaves no trace in this text; only the tag and the message are joined.
    EXPECT_EQ(ColorString::Paint(0xff0000, "[INTER]", "shown"), "[INTER] : shown");
}

}  // namespace
}  // namespace hm
