/*
 * Builds ZIP archives in memory and checks what Bundle makes of them. Failures split into two
 * stages: a broken structure or an exceeded limit is reported by Open, while corrupt data or a
 * false size is reported by Read for the entry concerned. Most tests pack the shared Level list,
 * refer to its items by index and compare what Read returns with what went in.
 */
#include "engine/assets/bundle.h"

#include <cstring>
#include <thread>

#include <gtest/gtest.h>

#include "support/engine/zip_archive.h"

namespace engine {
namespace {

using Asset = std::pair<std::string, std::string>;  // a name and its contents

// Writes `size` over every uncompressed size the archive's headers declare.
void DeclareSize(Bytes& zip, std::uint32_t size) {
    // Scans byte by byte instead of walking the records, so it needs no knowledge of where headers
    // start. The bound covers the four bytes at `i + offset`, which lie beyond the signature, so
    // one check keeps both the read and the write inside the buffer. memcpy is used because a
    // header may start at an unaligned address.
    auto patch = [&](std::uint32_t signature, size_t offset) {
        for (size_t i = 0; i + offset + 4 <= zip.size(); ++i) {
            std::uint32_t found;
            std::memcpy(&found, zip.data() + i, 4);
            if (found == signature) std::memcpy(zip.data() + i + offset, &size, 4);
        }
    };
    // A ZIP states the size once before the entry's data and again in its directory; patching both
    // keeps the two in agreement.
    patch(0x04034b50, 22);  // Local header.
    patch(0x02014b50, 24);  // Central directory.
}

// The order matters. Index 0 is a folder and indexes 1 to 3 are files, and the tests below pick
// entries by these positions.
const std::vector<Asset> Level = {
    {"assets/", ""},
    {"assets/sprites/game/level7up.jpg", std::string(5000, 'u')},
    {"assets/sprites/game/level7down.jpg", std::string(5000, 'd')},
    {"assets/sprites/game/level7.json", R"({"points": [{"id": 1, "x": 2, "y": 3}]})"},
};

TEST(BundleTest, ReadsAssetsByTheirExactNames) {
    auto bundle = Bundle::Open(MakeZip(Level));
    ASSERT_TRUE(bundle.Ok()) << bundle.ErrorText();
    // The folder entry is left out and the files keep the order in which they were packed.
    EXPECT_EQ(bundle->Names(), (std::vector<std::string>{"assets/sprites/game/level7up.jpg",
                                                         "assets/sprites/game/level7down.jpg",
                                                         "assets/sprites/game/level7.json"}));
    auto points = bundle->Read("assets/sprites/game/level7.json");
    ASSERT_TRUE(points.Ok()) << points.ErrorText();
    EXPECT_EQ(AsText(*points), Level[3].second);
    EXPECT_EQ(bundle->Read("assets/sprites/game/level7up.jpg")->size(), 5000u);

    // Lookup does no guessing: a name without its extension, a bare file name, a folder and a
    // different letter case all miss, and the error must quote the name asked for.
    for (std::string_view missing : {"assets/sprites/game/level7", "level7.json", "assets/",
                                     "ASSETS/sprites/game/level7.json"}) {
        EXPECT_FALSE(bundle->Contains(missing)) << missing;
        auto read = bundle->Read(missing);
        ASSERT_FALSE(read.Ok()) << missing;
        EXPECT_NE(read.ErrorText().find(missing), std::string::npos) << read.ErrorText();
    }
    EXPECT_TRUE(Bundle::Open(MakeZip({{"assets/", ""}}))->Names().empty());
}

TEST(BundleTest, DamagedArchivesAreErrors) {
    Bytes good = MakeZip(Level);
    EXPECT_FALSE(Bundle::Open({}).Ok());
    EXPECT_FALSE(Bundle::Open(Bytes(AsBytes("PK\3\4 not really").begin(),
                                    AsBytes("PK\3\4 not really").end()))
                     .Ok());
    // A ZIP's closing record lies at its end, so cutting off 30 bytes, or half the file, leaves no
    // complete directory to open.
    EXPECT_FALSE(Bundle::Open(Bytes(good.begin(), good.begin() + good.size() - 30)).Ok());
    EXPECT_FALSE(Bundle::Open(Bytes(good.begin(), good.begin() + good.size() / 2)).Ok());

    // Damage inside an entry's data shows when it is read, not before.
    Bytes damaged = good;
    // Names are stored uncompressed, and the first match is the one in the entry's own header,
    // just ahead of its data.
    auto at =
        std::search(damaged.begin(), damaged.end(), Level[1].first.begin(), Level[1].first.end());
    ASSERT_NE(at, damaged.end());
    // XOR with a nonzero value changes the byte whatever it was, so the damage cannot turn out to
    // be a no-op.
    at[static_cast<long>(Level[1].first.size()) + 10] ^= 0x55;
    auto bundle = Bundle::Open(damaged);
    ASSERT_TRUE(bundle.Ok()) << bundle.ErrorText();
    auto read = bundle->Read(Level[1].first);
    ASSERT_FALSE(read.Ok());
    EXPECT_NE(read.ErrorText().find("damaged"), std::string::npos) << read.ErrorText();
    // The damage stays with its entry; the others still read.
    EXPECT_TRUE(bundle->Read(Level[3].first).Ok());
}

TEST(BundleTest, DeclaredSizesAreBoundedBeforeAnythingIsInflated) {
    // Each case breaks one limit and keeps within the other two: 1001 bytes exceed the entry limit
    // but not the total, 800 + 800 = 1600 exceed the total though each entry fits, and four
    // one-byte entries exceed the count.
    constexpr BundleLimits limits{.maxEntries = 3, .maxEntryBytes = 1000, .maxTotalBytes = 1500};
    struct Case {
        const char* name;
        std::vector<Asset> assets;
        const char* message;
    };
    std::vector<Case> cases = {
        {"oversized entry", {{"big.jpg", std::string(1001, 'x')}}, "more than the 1000 allowed"},
        {"oversized total",
         {{"a.jpg", std::string(800, 'a')}, {"b.jpg", std::string(800, 'b')}},
         "more than the 1500 bytes"},
        {"too many entries", {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}, "4 entries"},
    };
    for (const auto& test : cases) {
        auto bundle = Bundle::Open(MakeZip(test.assets), limits);
        ASSERT_FALSE(bundle.Ok()) << test.name;
        EXPECT_NE(bundle.ErrorText().find(test.message), std::string::npos)
            << test.name << ": " << bundle.ErrorText();
    }
    // The limits are inclusive, so an entry of exactly 1000 bytes opens.
    EXPECT_TRUE(Bundle::Open(MakeZip({{"a.jpg", std::string(1000, 'a')}}), limits).Ok());
}

TEST(BundleTest, AnEntryThatLiesAboutItsSizeStopsInflatingAtTheLie) {
    // Four megabytes of zeros pack into a few kilobytes; the headers claim a hundred bytes.
    Bytes bomb = MakeZip({{"level.json", std::string(4u << 20, '\0')}});
    ASSERT_LT(bomb.size(), 64u << 10);
    // With the true size declared, Open would refuse the entry for exceeding 1000 bytes. A
    // declared 100 passes, which leaves it to Read to notice that more comes out.
    DeclareSize(bomb, 100);
    auto bundle = Bundle::Open(bomb, {.maxEntryBytes = 1000});
    ASSERT_TRUE(bundle.Ok()) << bundle.ErrorText();
    auto read = bundle->Read("level.json");
    ASSERT_FALSE(read.Ok());
    EXPECT_NE(read.ErrorText().find("more than its declared size"), std::string::npos)
        << read.ErrorText();
}

TEST(BundleTest, ThreadsMayReadOneBundleAtOnce) {
    auto bundle = Bundle::Open(MakeZip(Level));
    ASSERT_TRUE(bundle.Ok());
    std::vector<std::thread> threads;
    threads.reserve(4);
    for (int t = 0; t < 4; ++t) {
        // `t` is copied because the loop goes on changing it; the bundle is shared by reference
        // and outlives the threads, which are joined below.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 20; ++i) {
                // The index runs over 1 to 3 and so skips the folder. Threads 0 and 3 begin on the
                // same entry and the others on different ones, which mixes reads of one entry with
                // reads of several.
                const auto& [name, contents] = Level[1 + (t + i) % 3];
                auto read = bundle->Read(name);
                EXPECT_TRUE(read.Ok() && AsText(*read) == contents);
            }
        });
    }
    for (auto& thread : threads) thread.join();
}

}  // namespace
}  // namespace engine
