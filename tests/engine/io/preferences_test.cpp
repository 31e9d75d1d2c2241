/*
 * Tests the preference store by writing through one Preferences object and reading through a new
 * one on the same file, so values are seen to pass through the disk. Both an explicit Save and the
 * closing of a store write changes, which is why many tests use inner scopes to close one before
 * opening the next. The fixture diverts the log into a list, so tests can count the complaints
 * about damaged files and refused values.
 */
#include "engine/io/preferences.h"

#include <thread>

#include <gtest/gtest.h>

#include "engine/io/file_system.h"
#include "engine/io/temporary_folder.h"
#include "engine/log/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public testing::Test {
protected:
    PreferencesTest() {
        _previous =
            Log::SetSink([this](LogLevel, std::string_view text) { logged.emplace_back(text); });
    }
    // The sink captures this object, so it is replaced here, before the list it writes to is
    // destroyed.
    ~PreferencesTest() override { Log::SetSink(_previous); }

    TemporaryFolder folder;
    // Built from folder, so it must be declared after it.
    fs::path file = folder / "prefs.json";
    std::vector<std::string> logged;

private:
    Log::Sink _previous;
};

TEST_F(PreferencesTest, ValuesOfEachKindSurviveARestart) {
    {
        Preferences preferences(file);
        preferences.SetInt("IsGDPRAccepted", 1);
        preferences.SetInt("Session", -7);
        preferences.SetFloat("MusicVolume", 0.25f);
        // A whole number must come back as a float and not turn into an int on the way through the
        // file; asking for it with GetInt below gives the fallback.
        preferences.SetFloat("Whole", 2.0f);
        preferences.SetString("ConsentHandler.PreviousStatus", "Obtained");
        ASSERT_TRUE(preferences.Save().Ok());
    }
    Preferences preferences(file);
    EXPECT_EQ(preferences.GetInt("IsGDPRAccepted"), 1);
    EXPECT_EQ(preferences.GetInt("Session"), -7);
    EXPECT_EQ(preferences.GetFloat("MusicVolume"), 0.25f);
    EXPECT_EQ(preferences.GetFloat("Whole"), 2.0f);
    EXPECT_EQ(preferences.GetString("ConsentHandler.PreviousStatus"), "Obtained");
    // One kind per key: another kind answers the fallback.
    EXPECT_EQ(preferences.GetInt("Whole", 9), 9);
    EXPECT_EQ(preferences.GetString("Session", "none"), "none");
    EXPECT_EQ(preferences.GetInt("Missing", 3), 3);
    EXPECT_TRUE(logged.empty());
}

TEST_F(PreferencesTest, UnsavedChangesAreWrittenWhenTheStoreCloses) {
    {
        // The temporary is destroyed at the end of this statement, and that alone writes the file.
        Preferences(file).SetInt("RateUsShown", 1);
    }
    EXPECT_EQ(Preferences(file).GetInt("RateUsShown"), 1);
}

TEST_F(PreferencesTest, KeysAreDeletedOneByOneOrAllTogether) {
    {
        Preferences preferences(file);
        preferences.SetInt("a", 1);
        preferences.SetString("b", "two");
        preferences.SetFloat("c", 3.5f);
        preferences.DeleteKey("a");
        preferences.DeleteKey("never there");
        EXPECT_FALSE(preferences.HasKey("a"));
        EXPECT_TRUE(preferences.HasKey("b"));
    }
    {
        Preferences preferences(file);
        EXPECT_FALSE(preferences.HasKey("a"));
        EXPECT_EQ(preferences.GetFloat("c"), 3.5f);
        // No Save follows, so clearing the store must itself count as a change to be written on
        // closing.
        preferences.DeleteAll();
    }
    Preferences preferences(file);
    EXPECT_FALSE(preferences.HasKey("b"));
    EXPECT_FALSE(preferences.HasKey("c"));
}

TEST_F(PreferencesTest, ADamagedFileIsLoggedKeptAsideAndTheStoreStartsEmpty) {
    // In turn: cut short, nested 100,000 deep, an array instead of an object, a value of no
    // supported kind, 2^32, which is too large for a 32-bit int, bytes that are not UTF-8, and
    // three zero bytes. The last gives its length because a plain literal would end at the first
    // zero.
    std::vector<std::string> damaged = {
        "{\"Session\": 3",        std::string(100'000, '['),   "[1, 2]",
        "{\"Session\": [1]}",     "{\"Session\": 4294967296}", "{\"Name\": \"\xC3\x28\"}",
        std::string("\0\0\0", 3),
    };
    for (const auto& contents : damaged) {
        ASSERT_TRUE(WriteFileAtomically(file, contents).Ok());
        logged.clear();
        {
            Preferences preferences(file);
            EXPECT_FALSE(preferences.HasKey("Session")) << contents.substr(0, 20);
            ASSERT_EQ(logged.size(), 1u) << contents.substr(0, 20);
            EXPECT_NE(logged[0].find("is damaged"), std::string::npos) << logged[0];
            // Setting a value after the damage shows that the store still works and writes a fresh
            // file on closing.
            preferences.SetInt("Session", 1);
        }
        EXPECT_EQ(Preferences(file).GetInt("Session"), 1);
        fs::remove(file);
    }
    EXPECT_TRUE(Exists(folder / "prefs.json.damaged-1"));
}

TEST_F(PreferencesTest, RefusedValuesLeaveTheFileReadable) {
    {
        Preferences preferences(file);
        // JSON has no way to write NaN, and the byte FF never occurs in UTF-8, so each of these
        // three calls is refused with one log line.
        preferences.SetFloat("MusicVolume", std::numeric_limits<float>::quiet_NaN());
        preferences.SetString("Name", "\xFF\xFE");
        preferences.SetString("\xFF", "x");
        preferences.SetInt("Kept", 5);
        EXPECT_FALSE(preferences.HasKey("MusicVolume"));
        EXPECT_FALSE(preferences.HasKey("Name"));
        EXPECT_EQ(logged.size(), 3u);
    }
    EXPECT_EQ(Preferences(file).GetInt("Kept"), 5);
}

TEST_F(PreferencesTest, AFailedSaveIsReportedAndTriedAgain) {
    fs::path blocked = folder / "blocked";
    ASSERT_TRUE(WriteFileAtomically(blocked, "a file where the folder should be").Ok());
    {
        Preferences preferences(blocked / "prefs.json");
        preferences.SetInt("Session", 2);
        EXPECT_FALSE(preferences.Save().Ok());
        EXPECT_EQ(preferences.GetInt("Session"), 2);
        // The blocking file must go before the scope ends, since closing the store is what tries
        // the write again.
        fs::remove(blocked);
    }  // Still unsaved: closing the store writes it, now that it can.
    EXPECT_EQ(Preferences(blocked / "prefs.json").GetInt("Session"), 2);
}

TEST_F(PreferencesTest, ThreadsMaySetAndSaveAtOnce) {
    Preferences preferences(file);
    std::vector<std::thread> threads;
    threads.reserve(4);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 50; ++i) {
                // Each thread sets only its own key, so the last value is 49 whatever the
                // interleaving.
                preferences.SetInt(fmt::format("key{}", t), i);
                if (i % 10 == 0) EXPECT_TRUE(preferences.Save().Ok());
            }
        });
    }
    for (auto& thread : threads) thread.join();
    // The threads last save at 40, so this call makes sure that 41 to 49 reach the disk. The first
    // store is still open when the file is reread, so its closing cannot help.
    ASSERT_TRUE(preferences.Save().Ok());
    Preferences reread(file);
    for (int t = 0; t < 4; ++t) EXPECT_EQ(reread.GetInt(fmt::format("key{}", t)), 49);
}

}  // namespace
}  // namespace engine
