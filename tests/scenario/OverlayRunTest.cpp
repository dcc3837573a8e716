/*
 * Checks that the developer overlay is visible in the log and the draw calls yet leaves the
 * simulated race untouched, and that overlay flags which cannot be honoured are refused. The first
 * test plays one race three times, headless, drawn plain and drawn with the overlay, under
 * separate names, stores and logs, and then compares the reports.
 */
#include "ProgramRun.h"
#include "engine/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

namespace enginetest {
namespace {

using OverlayRun = ProgramRun;

TEST_F(OverlayRun, TheOverlayWithEveryMarkChangesNothingTheReportTells)
{
    // F3 closes the overlay mid-race and opens it again; the headless run hears the same keys.
    TempFolder::Write(folder / "keys.txt", "@4 key F3\n+1 key F3\n");
    // The same seed, time limit and key script go to all three runs, so the back end and the
    // overlay are what differs; each run appends its own store path.
    const std::string race = "--race 5 --autopilot --seed 7 --max-seconds 9 --report - --script '" +
                             (folder / "keys.txt") + "' --store ";
    ASSERT_EQ(Run("--headless " + race + (folder / "a.db"), "headless"), 0) << Errors("headless");
    ASSERT_EQ(
        Run("--offscreen --size 320x180 --log '" + (folder / "plain.log") + "' " + race + (folder / "b.db"),
            "plain"),
        0)
        << Errors("plain");
    ASSERT_EQ(Run("--offscreen --size 320x180 --overlay all --log '" + (folder / "overlay.log") + "' " +
                      race + (folder / "c.db"),
                  "overlay"),
              0)
        << Errors("overlay");
    const std::string log = TempFolder::Read(folder / "overlay.log");
    // Both lines are searched as one string, so they must stand directly after one another in the
    // log.
    EXPECT_NE(log.find("[info] Developer overlay: F3 opens and closes it\n[info] Developer overlay open\n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("[info] Developer overlay closed\n"), std::string::npos) << "the script's first F3";
    EXPECT_EQ(TempFolder::Read(folder / "plain.log").find("Developer overlay"), std::string::npos)
        << "an offscreen run makes none unless asked";
    nlohmann::json headless = Report("headless"), plain = Report("plain"), overlay = Report("overlay");
    ASSERT_TRUE(overlay.contains("drawing")) << overlay.dump();
    EXPECT_GT(overlay["drawing"]["drawCalls"].get<int>(), plain["drawing"]["drawCalls"].get<int>())
        << "the marks are drawn as lines";
    // Both F3 steps ran, so the overlay was closed and reopened within the compared race.
    EXPECT_EQ(overlay["script"]["done"], 2);
    // The plain run served the draw call comparison and is left out here; the other two lose the
    // fields that depend on wall time or on drawing.
    for (nlohmann::json* report : {&headless, &overlay}) {
        report->erase("wallSeconds");
        report->erase("drawing");
    }
    EXPECT_EQ(headless, overlay);
}

TEST_F(OverlayRun, OverlayFlagsThatCannotBeMetAreRefused)
{
    struct Case
    {
        const char* arguments;
        const char* why;
    };
    // The shell strips the quotes in the last case, so the program receives an empty argument
    // after --overlay rather than none.
    const Case cases[] = {
        {"--headless --overlay all", "a headless run draws nothing to put the overlay on"},
        {"--offscreen --overlay path,lights", "no such mark"},
        {"--offscreen --overlay ''", "an empty list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Run(std::string(c.arguments) + " --max-seconds 0", "bad"), 2);
        // Status 2 alone could come from another bad argument, so the message also has to name the
        // flag.
        EXPECT_NE(Errors("bad").find("--overlay"), std::string::npos) << Errors("bad");
    }
}

} // namespace
} // namespace enginetest
