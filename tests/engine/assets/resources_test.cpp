/*
 * Checks how Resources turns a name into file contents, first against the folder staged beside the
 * test program and then against a temporary folder filled here. A name is a path relative to the
 * root whose extension may be dropped when that leaves one candidate. Failures come back as error
 * texts, which tell a missing resource, an ambiguous name and a malformed name apart.
 */
#include "engine/assets/resources.h"

#include <gtest/gtest.h>

#include "engine/io/file_system.h"
#include "engine/io/temporary_folder.h"

namespace engine {
namespace {

TEST(ResourcesTest, TheStagedFolderBesideTheProgramIsFound) {
    auto resources = Resources::BesideProgram();
    ASSERT_TRUE(resources.Ok()) << resources.ErrorText();
    auto strings = resources->Read("strings/en.json");
    ASSERT_TRUE(strings.Ok()) << strings.ErrorText();
    EXPECT_NE(AsText(*strings).find("\"texts_level\""), std::string_view::npos);
    EXPECT_TRUE(resources->Read("fonts/Medium").Ok());
}

TEST(ResourcesTest, NamesMayLeaveOutTheExtensionButNotTheFolder) {
    TemporaryFolder folder;
    ASSERT_TRUE(CreateFolders(folder / "DefaultLevel").Ok());
    ASSERT_TRUE(WriteFileAtomically(folder / "DefaultLevel" / "Level1Up.svg", "<svg/>").Ok());
    ASSERT_TRUE(WriteFileAtomically(folder / "DefaultLevel" / "Level1.json", "{}").Ok());
    // Two files that differ only in extension: the short name has two candidates, while a full
    // name still picks one.
    ASSERT_TRUE(WriteFileAtomically(folder / "Twice.png", "a").Ok());
    ASSERT_TRUE(WriteFileAtomically(folder / "Twice.svg", "b").Ok());
    // Placed just outside the root so that the escaping names below point at a file that exists.
    // Their refusal is then due to the name and not to a missing file.
    ASSERT_TRUE(WriteFileAtomically(folder.Path().parent_path() / "outside.txt", "secret").Ok());
    Resources resources(folder.Path());

    EXPECT_EQ(AsText(*resources.Read("DefaultLevel/Level1Up")), "<svg/>");
    EXPECT_EQ(AsText(*resources.Read("DefaultLevel/Level1Up.svg")), "<svg/>");
    // Level1Up.svg begins with the same letters, but the name up to the extension must match
    // whole, so this is not ambiguous.
    EXPECT_EQ(AsText(*resources.Read("DefaultLevel/Level1")), "{}");
    EXPECT_EQ(AsText(*resources.Read("Twice.png")), "a");

    struct Case {
        std::string name;
        const char* message;
    };
    // A folder counts as missing, not as a resource. The two climbing names and the absolute path
    // are refused for their form, as is the empty name.
    std::vector<Case> cases = {
        {"DefaultLevel/Level1Down", "No built-in resource DefaultLevel/Level1Down"},
        {"Level1Up", "No built-in resource Level1Up"},
        {"Missing/Level1", "No built-in resource Missing/Level1"},
        {"Twice", "ambiguous"},
        {"DefaultLevel", "No built-in resource DefaultLevel"},
        {"../outside.txt", "Not a resource name"},
        {"DefaultLevel/../../outside", "Not a resource name"},
        {(folder.Path().parent_path() / "outside.txt").string(), "Not a resource name"},
        {"", "Not a resource name"},
    };
    for (const auto& test : cases) {
        auto read = resources.Read(test.name);
        ASSERT_FALSE(read.Ok()) << test.name;
        EXPECT_NE(read.ErrorText().find(test.message), std::string::npos)
            << test.name << ": " << read.ErrorText();
    }
    std::filesystem::remove(folder.Path().parent_path() / "outside.txt");
}

}  // namespace
}  // namespace engine
