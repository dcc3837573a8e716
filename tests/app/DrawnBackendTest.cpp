/*
 * Checks the frame clock, the frame time statistics and the naming of screenshots. The clock is
 * fed made-up time points, so no test waits; the screenshot test works in a temporary folder.
 */
#include "app/FrameClock.h"
#include "app/Screenshots.h"
#include "engine/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

using namespace std::chrono_literals;

TEST(FrameClock, AStallCostsTheGameAtMostATenthOfASecond)
{
    app::FrameClock clock;
    const auto start = std::chrono::steady_clock::time_point() + 1h;
    EXPECT_NEAR(clock.Tick(start), 1.0 / 60.0, 1e-9) << "the first frame";
    EXPECT_NEAR(clock.Tick(start + 16ms), 0.016, 1e-9);
    // Three seconds passed, but the game is told of MAX_FRAME only.
    EXPECT_NEAR(clock.Tick(start + 16ms + 3s), app::FrameClock::MAX_FRAME, 1e-9) << "a dragged window";
    // The clock must remember the real end of the stall: counting on from the capped time would
    // leave 2.917 s here and cap again.
    EXPECT_NEAR(clock.Tick(start + 16ms + 3s + 17ms), 0.017, 1e-9) << "then on as before";
}

TEST(FrameTimes, MedianAndPercentileOfTheFrames)
{
    app::FrameTimes times;
    EXPECT_EQ(times.Percentile(0.5), 0.0);
    for (int ms = 1; ms <= 100; ++ms) {
        times.Add(ms);
    }
    // The tolerance admits 50 and 51, the two middle values.
    EXPECT_NEAR(times.Percentile(0.5), 50.5, 0.6);
    EXPECT_NEAR(times.Percentile(0.99), 99.0, 1.0);
}

TEST(PicturesFolder, ScreenshotsGetFreshNamesInTheUsersPicturesFolder)
{
    enginetest::TempFolder folder;
    setenv("XDG_PICTURES_DIR", folder.Path().c_str(), 1);
    std::string error;
    const std::string first = app::NewPicturesPath(error);
    ASSERT_FALSE(first.empty()) << error;
    EXPECT_EQ(std::filesystem::path(first).parent_path(), folder.Path() / "Gridlight") << "made when missing";
    // The name counts as taken only once a file has it.
    std::ofstream(first) << "taken";
    EXPECT_NE(app::NewPicturesPath(error), first) << "never over an earlier screenshot";
    unsetenv("XDG_PICTURES_DIR");
}

} // namespace
