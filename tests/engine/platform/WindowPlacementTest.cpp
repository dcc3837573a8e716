/*
 * Window settings are saved and loaded through real files in a temporary folder, and the default
 * paths for settings and store are derived under changed environment variables. Loading gives an
 * empty optional both for a missing file and for a damaged one, and the error log tells them
 * apart: nothing for the first, one line for the second. The path tests put the environment back
 * after each case, as it is shared by the whole process.
 */
#include "engine/platform/WindowPlacement.h"
#include "engine/EngineHarness.h"
#include "engine/TempFolder.h"
#include "engine/platform/DataFolder.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <pwd.h>
#include <unistd.h>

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

    // Position is optional. Saving over the file that held x -1200 must leave no x behind, so the
    // old contents are replaced, not merged.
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
        // Cleared for each case, so the count of 1 below belongs to this text alone.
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
    // A plain file in the folder's place makes the save fail for every user, while a folder
    // without write permission would not stop root.
    TempFolder::Write(folder / "blocker", "a file where the folder should be");
    EXPECT_FALSE(WindowPlacement().Save(folder / "blocker/window.json"));
    EXPECT_EQ(engine.log.ErrorCount("Cannot write the window settings"), 1);
}

// Sets environment variables for one scope and puts them back after it.
class ScopedEnvironment
{
public:
    void Set(const char* name, const char* value)
    {
        // Only the first Set of a name records the old value, so setting it twice still restores
        // what was there before the scope. The value is copied into a string because setenv may
        // invalidate the pointer from getenv.
        if (saved.count(name) == 0) {
            const char* old = std::getenv(name);
            saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnvironment()
    {
        // An empty optional means the variable did not exist, so it is removed; one that existed
        // but was empty is set to empty again.
        for (const auto& [name, value] : saved) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved;
};

TEST(UserFolders, FollowTheXdgRulesAndTheUsersHome)
{
    const passwd* entry = getpwuid(getuid());
    ASSERT_NE(entry, nullptr);
    // Copied at once, since getpwuid returns storage that a later call may overwrite.
    const std::string passwordHome = entry->pw_dir;
    struct Case
    {
        // A null pointer means unset and "" means set but empty; the cases expect both to fall
        // back in the same way.
        const char* xdg;  // XDG_CONFIG_HOME and XDG_DATA_HOME
        const char* home; // HOME
        std::string config, store;
        const char* why;
    };
    const Case cases[] = {
        {"/tmp/some", "/home/x", "/tmp/some/gridlight/window.json", "/tmp/some/gridlight/settings.db",
         "an absolute XDG folder wins"},
        {"rel/dir", "/home/x", "/home/x/.config/gridlight/window.json",
         "/home/x/.local/share/gridlight/settings.db", "a relative XDG folder is ignored"},
        {"", "/home/x", "/home/x/.config/gridlight/window.json", "/home/x/.local/share/gridlight/settings.db",
         "an empty XDG folder is ignored"},
        {nullptr, nullptr, passwordHome + "/.config/gridlight/window.json",
         passwordHome + "/.local/share/gridlight/settings.db", "without HOME the password database tells"},
        {nullptr, "", passwordHome + "/.config/gridlight/window.json",
         passwordHome + "/.local/share/gridlight/settings.db", "an empty HOME is no home"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Made inside the loop, so its destructor restores all three variables before the next
        // case sets its own.
        ScopedEnvironment environment;
        environment.Set("XDG_CONFIG_HOME", c.xdg);
        environment.Set("XDG_DATA_HOME", c.xdg);
        environment.Set("HOME", c.home);
        EXPECT_EQ(engine::DefaultWindowPlacementPath(), c.config);
        EXPECT_EQ(engine::DefaultStorePath(), c.store);
    }
}

} // namespace
} // namespace enginetest
