#include "ProgramRun.h"
#include "engine/TempFolder.h"
#include "engine/render/FrameCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

namespace enginetest {
namespace {

using DrawnRun = ProgramRun;

TEST_F(DrawnRun, DrawingChangesNothingTheReportTells)
{
    const std::string race = "--race 5 --autopilot --seed 7 --max-seconds 9 --report - --store ";
    ASSERT_EQ(Run("--headless " + race + (folder / "a.db"), "headless"), 0) << Errors("headless");
    ASSERT_EQ(Run("--offscreen --size 320x180 " + race + (folder / "b.db"), "drawn"), 0) << Errors("drawn");
    nlohmann::json headless = Report("headless"), drawn = Report("drawn");
    ASSERT_TRUE(drawn.contains("drawing")) << drawn.dump();
    EXPECT_EQ(drawn["drawing"]["framesDrawn"], drawn["frames"]);
    EXPECT_GT(drawn["drawing"]["drawCalls"].get<int>(), 10);
    EXPECT_GT(drawn["drawing"]["frameMsMedian"].get<double>(), 0.0);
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

} // namespace
} // namespace enginetest
