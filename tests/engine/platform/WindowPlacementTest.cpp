#include "engine/platform/WindowPlacement.h"
#include "engine/EngineHarness.h"
#include "engine/TempFolder.h"

namespace enginetest {
namespace {

using engine::WindowPlacement;
using WindowPlacementTest = EngineTest;

TEST_F(WindowPlacementTest, SavedPlacementComesBackAndTheFolderIsMadeForIt)
{
    TempFolder folder;
    const std::string path = folder / "config/gridlight/window.json";
    EXPECT_FALSE(WindowPlacement::Load(path).has_value()) << "no file yet";
    EXPECT_EQ(engine.log.ErrorCount(), 0) << "a first run is no error";
    WindowPlacement placed;
    placed.width = 1600;
    placed.height = 900;
    placed.x = -1200; // a second screen left of the first
    placed.y = 40;
    placed.isFullscreen = true;
    ASSERT_TRUE(placed.Save(path));
    const auto loaded = WindowPlacement::Load(path);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->width, 1600);
    EXPECT_EQ(loaded->height, 900);
    EXPECT_EQ(loaded->x, -1200);
    EXPECT_EQ(loaded->y, 40);
    EXPECT_TRUE(loaded->isFullscreen);

    WindowPlacement unplaced; // the desktop chose where it went
    ASSERT_TRUE(unplaced.Save(path));
    EXPECT_FALSE(WindowPlacement::Load(path)->x.has_value());
}

TEST_F(WindowPlacementTest, DamagedFileIsOneErrorLineAndTheDefaults)
{
    engine.log.SetEchoErrors(false);
    struct Case
    {
        const char* text;
        const char* why;
    };
    const Case cases[] = {
        {"{\"width\": 1280, \"hei", "cut short"},
        {"[1280, 720]", "not an object"},
        {"{\"width\": 8, \"height\": 720, \"fullscreen\": false}", "too small to use"},
        {"{\"width\": 1280, \"height\": 99999999999, \"fullscreen\": false}", "too large"},
        {"{\"width\": 1280, \"height\": 720, \"fullscreen\": 1}", "fullscreen is no yes or no"},
        {"{\"width\": 1280, \"height\": 720, \"fullscreen\": false, \"x\": 10}", "half a position"},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        engine.log.Clear();
        TempFolder::Write(folder / "window.json", c.text);
        EXPECT_FALSE(WindowPlacement::Load(folder / "window.json").has_value());
        EXPECT_EQ(engine.log.ErrorCount("The window settings in"), 1);
    }
}

TEST_F(WindowPlacementTest, UnwritableFolderIsAnErrorLineNotACrash)
{
    engine.log.SetEchoErrors(false);
    TempFolder folder;
    TempFolder::Write(folder / "blocker", "a file where the folder should be");
    EXPECT_FALSE(WindowPlacement().Save(folder / "blocker/window.json"));
    EXPECT_EQ(engine.log.ErrorCount("Cannot write the window settings"), 1);
}

TEST(UserConfigFolder, FollowsTheDesktopsConfigHome)
{
    const char* old = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = old ? old : "";
    setenv("XDG_CONFIG_HOME", "/tmp/some-config", 1);
    EXPECT_EQ(engine::DefaultWindowPlacementPath(), "/tmp/some-config/gridlight/window.json");
    if (old) {
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    } else {
        unsetenv("XDG_CONFIG_HOME");
    }
}

} // namespace
} // namespace enginetest
