/*
 * Runs the built program as a child process, with and without a back end that draws, and checks
 * its exit status, standard error, JSON report and the files it leaves. The runs of one test share
 * a temporary folder. Each is filed under the name given to Run, and Report and Errors find the
 * output by that name, so the run has to come first and a reused name overwrites what was there.
 */
#include "ProgramRun.h"
#include "engine/TempFolder.h"
#include "engine/render/FrameCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include <sys/wait.h>

namespace enginetest {
namespace {

using DrawnRun = ProgramRun;

TEST_F(DrawnRun, DrawingChangesNothingTheReportTells)
{
    // The text ends in "--store " so that each run appends a database of its own; a shared one
    // would let the first race's saved results reach the second. "--report -" sends the report to
    // standard output, which Run redirects to the file that Report parses.
    const std::string race = "--race 5 --autopilot --seed 7 --max-seconds 9 --report - --store ";
    ASSERT_EQ(Run("--headless " + race + (folder / "a.db"), "headless"), 0) << Errors("headless");
    ASSERT_EQ(Run("--offscreen --size 320x180 " + race + (folder / "b.db"), "drawn"), 0) << Errors("drawn");
    nlohmann::json headless = Report("headless"), drawn = Report("drawn");
    ASSERT_TRUE(drawn.contains("drawing")) << drawn.dump();
    EXPECT_EQ(drawn["drawing"]["framesDrawn"], drawn["frames"]);
    EXPECT_GT(drawn["drawing"]["drawCalls"].get<int>(), 10);
    EXPECT_GT(drawn["drawing"]["frameMsMedian"].get<double>(), 0.0);
    // Wall time differs from run to run and the drawing section belongs to the drawn run. Erasing
    // a key that is absent does nothing, so one loop serves both reports, and the comparison below
    // then covers every field that is left.
    for (nlohmann::json* report : {&headless, &drawn}) {
        report->erase("wallSeconds");
        report->erase("drawing");
    }
    EXPECT_EQ(headless, drawn);
}

TEST_F(DrawnRun, ScreenshotIsTheLastFrameAtTheSurfaceSize)
{
    const std::string shot = folder / "shot.png";
    ASSERT_EQ(Run("--offscreen --size 400x240 --max-seconds 0.5 --screenshot '" + shot + "'", "shot"), 0)
        << Errors("shot");
    engine::RgbImage image;
    int channels = 0;
    ASSERT_TRUE(engine::ReadPng(shot, image, &channels));
    EXPECT_EQ(image.width, 400);
    EXPECT_EQ(image.height, 240);
    EXPECT_EQ(channels, 3);
}

TEST_F(DrawnRun, BadDrawingFlagsAreRefused)
{
    struct Case
    {
        const char* arguments;
        // 2 stands for a command line that is refused, 1 for a valid one whose work fails, as when
        // the screenshot's folder does not exist.
        int status;
        const char* why;
    };
    const Case cases[] = {
        {"--headless --screenshot x.png", 2, "a headless run draws nothing to capture"},
        {"--headless --offscreen", 2, "one back end at a time"},
        {"--offscreen --size 12x9000000", 2, "a size the surface cannot have"},
        {"--offscreen --max-seconds 0.1 --screenshot /no/such/folder/x.png", 1,
         "a screenshot that cannot be written"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Run(c.arguments, "bad"), c.status) << Errors("bad");
        EXPECT_FALSE(Errors("bad").empty());
    }
}

// With no display SDL falls back to a video driver that shows nothing; a window run refuses it and says
// so, unless that driver was asked for by name. The timeout only stops a run that would never end.
TEST_F(DrawnRun, AWindowWithNoDisplayIsRefusedUnlessAskedFor)
{
    const std::string config = folder / "config";
    // Dropping the three variables keeps the result independent of the desktop the tests run on,
    // and the private config folder makes the placement check below see this test's runs alone.
    const std::string noDisplay = "timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
                                  "SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME='" +
                                  config + "'";
    const std::string placement = config + "/gridlight/window.json";

    EXPECT_EQ(Run("--max-seconds 1", "refused", noDisplay), 1) << Errors("refused");
    EXPECT_NE(Errors("refused").find("cannot open a window"), std::string::npos) << Errors("refused");
    EXPECT_NE(Errors("refused").find("gridlight --headless"), std::string::npos) << Errors("refused");
    EXPECT_FALSE(std::filesystem::exists(placement)) << "no window was shown, so no place is kept";

    // The launcher ends inside env's list of assignments, so one more NAME=value can simply be
    // appended; env applies it after its -u removals.
    EXPECT_EQ(Run("--max-seconds 0.5 --size 320x180", "asked", noDisplay + " SDL_VIDEODRIVER=offscreen"), 0)
        << Errors("asked");
    EXPECT_EQ(Run("--offscreen --max-seconds 0.5 --size 320x180", "offscreen", noDisplay), 0)
        << Errors("offscreen");
}

} // namespace
} // namespace enginetest
