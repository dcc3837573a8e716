/*
 * Runs AutoScreenshot in a drawn scene at a fixed 60 frames a second and checks when it writes,
 * under which name and in what format. Each test adds the component with an interval and a folder,
 * lets time pass with Seconds, and then looks at the Written counter and the files on disk.
 */
#include "game/services/AutoScreenshot.h"
#include "engine/TempFolder.h"
#include "engine/render/DrawnHarness.h"

#include <filesystem>

namespace rendertest {
namespace {

namespace fs = std::filesystem;

// Looks at the folder itself, not at subfolders, and the folder must exist or the iterator throws.
int PngCount(const fs::path& folder)
{
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        count += entry.path().extension() == ".png" ? 1 : 0;
    }
    return count;
}

class AutoScreenshotTest : public DrawnTest
{
protected:
    explicit AutoScreenshotTest(glm::ivec2 size = {320, 180}) : DrawnTest(size) {}

    AutoScreenshot& Add(float timeFactor, const std::string& folder)
    {
        AutoScreenshot& shots = engine::GameObject::Create("Shots").AddComponent<AutoScreenshot>();
        shots.timeFactor = timeFactor;
        shots.outputDirectory = folder;
        return shots;
    }
    // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not lose
    // one: 4.9 s is 294 frames.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    enginetest::TempFolder folder;
};

// Exactly 2 is still too short. Six seconds would hold three such intervals.
TEST_F(AutoScreenshotTest, AnIntervalOfTwoSecondsOrLessTakesNothing)
{
    Add(2.0f, folder.Path().string());
    Seconds(6.0);
    EXPECT_EQ(PngCount(folder.Path()), 0);
}

TEST_F(AutoScreenshotTest, FiveSecondsWritesTheFirstFileAfterFiveSecondsThenEveryFive)
{
    const AutoScreenshot& shots = Add(5.0f, folder.Path().string());
    Seconds(4.9);
    EXPECT_EQ(shots.Written(), 0);
    Seconds(0.2);
    EXPECT_EQ(shots.Written(), 1);
    EXPECT_TRUE(fs::exists(folder.Path() / AutoScreenshot::FileName(float(FRAME))));
    // Now at 10.1 s, past the second shot. It overwrites the first file, so Written says 2 while
    // the folder holds one.
    Seconds(5.0);
    EXPECT_EQ(shots.Written(), 2);
    EXPECT_EQ(PngCount(folder.Path()), 1) << "equal frame durations give the same name";
}

TEST_F(AutoScreenshotTest, AFolderThatCannotBeWrittenStopsTheCycleWithAnErrorLine)
{
    const AutoScreenshot& shots = Add(3.0f, (folder.Path() / "missing").string());
    const auto errorsBefore = engine->log.ErrorCount();
    // Long enough for tries at 3, 6 and 9 s, yet only the first may log an error.
    Seconds(10.0);
    EXPECT_EQ(shots.Written(), 0);
    EXPECT_EQ(engine->log.ErrorCount(), errorsBefore + 1) << "one error, then no more tries";
}

// Shortest means the fewest digits that still give back the same float, so 0.02f is written as
// 0.02.
TEST(AutoScreenshotName, IsTheFrameDurationInItsShortestForm)
{
    EXPECT_EQ(AutoScreenshot::FileName(1.0f / 60.0f), "Screenshot0.016666668.png");
    EXPECT_EQ(AutoScreenshot::FileName(0.02f), "Screenshot0.02.png");
}

class AutoScreenshotFullHd : public AutoScreenshotTest
{
protected:
    AutoScreenshotFullHd() : AutoScreenshotTest({1920, 1080}) {}
};

TEST_F(AutoScreenshotFullHd, AFullHdSurfaceGivesAFullHdPngWithoutAlpha)
{
    // The interval must be above 2 to take anything, and 2.5 puts one shot inside the 2.6 s run.
    Add(2.5f, folder.Path().string());
    Seconds(2.6);
    engine::RgbImage png;
    int channels = 0;
    ASSERT_TRUE(
        engine::ReadPng((folder.Path() / AutoScreenshot::FileName(float(FRAME))).string(), png, &channels));
    EXPECT_EQ(png.width, 1920);
    EXPECT_EQ(png.height, 1080);
    EXPECT_EQ(channels, 3);
}

} // namespace
} // namespace rendertest
