/*
 * The search for the asset folder is checked in two parts: the candidate list derived from a
 * program's path alone, in order, and the folder finally chosen, where an environment variable
 * goes before the search. The second part reads the disk and needs the real assets to be found.
 */
#include "engine/platform/AssetFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct LayoutCase
{
    std::string programPath;
    std::vector<std::string> candidates;
    const char* why;
};

TEST(AssetFolder, LooksBesideTheProgramWhereverItLies)
{
    const std::vector<LayoutCase> cases = {
        {"/usr/games/gridlight",
         {"/usr/share/games/gridlight", "/usr/games/assets", "/usr/assets"},
         "installed package"},
        {"/tmp/unpacked/usr/games/gridlight",
         {"/tmp/unpacked/usr/share/games/gridlight", "/tmp/unpacked/usr/games/assets",
          "/tmp/unpacked/usr/assets"},
         "package unpacked under another folder"},
        {"/src/build/tests/gridlight_tests",
         {"/src/build/tests/../share/games/gridlight", "/src/build/tests/assets", "/src/build/assets"},
         "a test program one folder down in a build tree"},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<std::string> candidates = engine::AssetFolderCandidates(c.programPath);
        ASSERT_EQ(candidates.size(), c.candidates.size());
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            // Both sides are normalised as text, without touching the disk, so
            // "/src/build/tests/../share" equals "/src/build/share" and the spelling of a
            // candidate does not matter.
            EXPECT_EQ(std::filesystem::path(candidates[i]).lexically_normal(),
                      std::filesystem::path(c.candidates[i]).lexically_normal());
        }
    }
}

TEST(AssetFolder, EnvironmentPointsElsewhereAndTheBuildTreeFindsItsOwn)
{
    ::setenv("GRIDLIGHT_ASSETS", "/elsewhere/data", 1);
    // The variable's value comes back as given; the test makes no folder there.
    EXPECT_EQ(engine::AssetFolder(), "/elsewhere/data");
    ::unsetenv("GRIDLIGHT_ASSETS");
    EXPECT_TRUE(std::filesystem::exists(engine::AssetFolder() + "/tracks/track0.json"))
        << engine::AssetFolder();
}

} // namespace
