/*
 * Checks how StringTables finds texts for a language and what it does when a table is absent,
 * broken or badly named. The fixture writes small JSON tables into a temporary folder and collects
 * log lines, so a test can see both the text returned and whether a problem was reported. Lookups
 * go from the chosen language to English and end at the key itself.
 */
#include "engine/assets/string_table.h"

#include <thread>

#include <gtest/gtest.h>

#include "engine/io/file_system.h"
#include "engine/io/temporary_folder.h"
#include "engine/log/log.h"

namespace engine {
namespace {

class StringTablesTest : public testing::Test {
protected:
    StringTablesTest() {
        // The sink captures `this`, so it must not outlive the fixture. SetSink hands back the
        // sink it replaces, which the destructor puts back while `logged` still exists.
        _previous =
            Log::SetSink([this](LogLevel, std::string_view text) { logged.emplace_back(text); });
        // EXPECT is used because gtest's ASSERT macros return from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(CreateFolders(folder / "strings").Ok());
        Write("en", R"({"texts_level": "Level", "texts_stage": "Stage", "only_en": "English"})");
        Write("fr", R"({"texts_level": "Niveau", "texts_stage": "Étape"})");
    }
    ~StringTablesTest() override { Log::SetSink(_previous); }

    // A failed ASSERT leaves this helper but not the test that called it. Writing a language again
    // replaces its table.
    void Write(std::string_view language, std::string_view json) {
        ASSERT_TRUE(
            WriteFileAtomically(folder / "strings" / fmt::format("{}.json", language), json).Ok());
    }

    TemporaryFolder folder;
    std::vector<std::string> logged;

private:
    Log::Sink _previous;
};

TEST_F(StringTablesTest, TextsFallBackToTheFallbackLanguageThenToTheKey) {
    StringTables strings{Resources(folder.Path())};
    EXPECT_EQ(strings.Language(), "en");
    EXPECT_EQ(strings.Get("texts_level"), "Level");

    strings.SetLanguage("fr");
    EXPECT_EQ(strings.Language(), "fr");
    EXPECT_EQ(strings.Get("texts_stage"), "Étape");
    // The French table lacks this key, so English answers. When both lack it, Find reports nothing
    // while Get returns the key, and neither is logged.
    EXPECT_EQ(strings.Get("only_en"), "English");
    EXPECT_EQ(strings.Find("nowhere"), std::nullopt);
    EXPECT_EQ(strings.Get("nowhere"), "nowhere");
    EXPECT_TRUE(logged.empty());

    // A language without a table is logged once and reads as the fallback.
    strings.SetLanguage("ja");
    EXPECT_EQ(strings.Get("texts_level"), "Level");
    EXPECT_EQ(strings.Get("texts_stage"), "Stage");
    // Two lookups followed the switch, yet there is one line: the missing table is not reported
    // again for each text.
    EXPECT_EQ(logged.size(), 1u);
}

TEST_F(StringTablesTest, ABrokenTableIsRefusedWithALogLine) {
    struct Case {
        const char* language;
        std::string json;
        const char* message;
    };
    // The tables fail for different reasons: a byte that UTF-8 never uses, a number in place of
    // text, an array at the top level, and an object that is not closed. In the first, `f` and `e`
    // are written as escapes because a hex escape would swallow them as further digits.
    std::vector<Case> cases = {
        {"de", "{\"texts_level\": \"Stu\xFF\x66\x65\"}", "UTF-8"},
        {"es", R"({"texts_level": 3})", "texts_level is not text"},
        {"it", R"(["Livello"])", "must be an object"},
        {"pt", R"({"texts_level": "Nível")", "Invalid JSON"},
    };
    for (const auto& test : cases) {
        Write(test.language, test.json);
        // Clearing the log and building new tables for each case keeps the count of one from
        // depending on earlier cases.
        logged.clear();
        StringTables strings{Resources(folder.Path())};
        strings.SetLanguage(test.language);
        EXPECT_EQ(strings.Get("texts_level"), "Level") << test.language;
        ASSERT_EQ(logged.size(), 1u) << test.language;
        EXPECT_NE(logged[0].find("is refused"), std::string::npos) << logged[0];
        EXPECT_NE(logged[0].find(test.message), std::string::npos) << logged[0];
    }
    EXPECT_EQ(StringTable::Parse(R"({"a": "b"})")->Find("a"), "b");
}

TEST_F(StringTablesTest, LanguageNamesCannotReachOtherFiles) {
    ASSERT_TRUE(WriteFileAtomically(folder / "secret.json", R"({"texts_level": "leak"})").Ok());
    StringTables strings{Resources(folder.Path())};
    // The first and third names would lead to the file written above. A refused name leaves the
    // language as it was, so "en" still stands after each.
    for (std::string_view name : {"../secret", "", "en/../../secret", "a b"}) {
        strings.SetLanguage(name);
        EXPECT_EQ(strings.Language(), "en") << name;
    }
    EXPECT_EQ(strings.Get("texts_level"), "Level");
}

TEST_F(StringTablesTest, ThreadsMayLookUpWhileTheLanguageChanges) {
    StringTables strings{Resources(folder.Path())};
    // The thread uses `strings` by reference, so it is joined before the tables go out of scope.
    std::thread switcher([&] {
        for (int i = 0; i < 100; ++i) strings.SetLanguage(i % 2 ? "fr" : "en");
    });
    for (int i = 0; i < 100; ++i) {
        std::string text = strings.Get("texts_level");
        // Either language may answer, depending on timing, but getting the key back would mean a
        // lookup saw a half-changed table.
        EXPECT_TRUE(text == "Level" || text == "Niveau") << text;
    }
    switcher.join();
}

TEST(StringTablesBuiltInTest, TheBuiltInEnglishTableLoads) {
    auto resources = Resources::BesideProgram();
    ASSERT_TRUE(resources.Ok()) << resources.ErrorText();
    StringTables strings(*resources);
    EXPECT_EQ(strings.Get("game_title"), "Harrowmere");
}

}  // namespace
}  // namespace engine
