#include "window/XDisplay.h"

#include <gtest/gtest.h>

namespace windowtest {
namespace {

// The game in a real window on a virtual X display (SDL's x11 driver), played with real key presses
// and clicks from xdotool. They run on the real clock, so each takes some seconds.
class WindowPlay : public XDisplayTest
{
protected:
    // Starts the game and gives its window the keyboard focus, as a click on it would.
    std::unique_ptr<WindowGame> Start(const std::string& arguments)
    {
        auto game = std::make_unique<WindowGame>(*display, arguments);
        const std::string window = game->Window();
        EXPECT_FALSE(window.empty()) << "no game window came up\n" << game->Errors();
        if (!window.empty()) {
            display->XDoTool("windowfocus --sync " + window);
        }
        return game;
    }
    // The display's root window takes the focus: the game's window loses it.
    void FocusElsewhere()
    {
        const std::string roots = display->XDoTool("search --maxdepth 0 --name ''");
        display->XDoTool("windowfocus " + roots.substr(0, roots.find('\n')));
    }
};

TEST_F(WindowPlay, HoldingTheUpArrowDrivesTheCarForward)
{
    auto game = Start("--race 0 --max-seconds 8");
    ASSERT_FALSE(game->Window().empty());
    display->XDoTool("keydown Up");
    int status = -1;
    const nlohmann::json report = game->Finish(40.0, status);
    display->XDoTool("keyup Up");
    ASSERT_EQ(status, 0) << game->Errors();
    ASSERT_TRUE(report.is_object());
    // Released at 4 s: about four seconds of full throttle.
    EXPECT_GT(report.value("playerDistance", 0.0), 15.0) << report.dump();
}

TEST_F(WindowPlay, ClickingTheMenusRaceButtonOpensCarSelection)
{
    auto game = Start("");
    const std::string window = game->Window();
    ASSERT_FALSE(window.empty());
    ASSERT_TRUE(game->WaitForLog("Host activity: Init", 20.0)) << game->Log();
    // The Race button, at the bottom right of the 1280x720 window.
    display->XDoTool("mousemove --window " + window + " 1136 666");
    EXPECT_FALSE(game->WaitForLog("插屏2", 0.5)) << "a pointer over the button presses nothing";
    display->XDoTool("click 1");
    EXPECT_TRUE(game->WaitForLog("插屏2", 10.0)) << "car selection opens\n" << game->Log();
    EXPECT_EQ(game->Log().find("[error]"), std::string::npos) << game->Log();
}

TEST_F(WindowPlay, LosingTheFocusInARacePausesItAndEscapeResumes)
{
    auto game = Start("--race 0 --max-seconds 60");
    const std::string window = game->Window();
    ASSERT_FALSE(window.empty());
    ASSERT_TRUE(game->WaitForLog("Initializing 12 Start Positions", 20.0)) << game->Log();
    EXPECT_FALSE(game->WaitForLog("暂停插屏", 1.0)) << "no pause while the window has the focus";

    FocusElsewhere();
    EXPECT_TRUE(game->WaitForLog("The game left the front: the race pauses", 10.0)) << game->Log();
    EXPECT_TRUE(game->WaitForLog("暂停插屏", 1.0)) << "the pause panel opens";

    display->XDoTool("windowfocus --sync " + window);
    EXPECT_FALSE(game->WaitForLog("ShowpauseAd", 1.0)) << "coming back leaves the panel open";
    display->XDoTool("key Escape");
    EXPECT_TRUE(game->WaitForLog("ShowpauseAd", 10.0)) << "Esc resumes\n" << game->Log();
    EXPECT_EQ(game->Log().find("[error]"), std::string::npos) << game->Log();
}

// The window opens where the player left it: size and place, then fullscreen, each from the last run,
// kept in the user's config folder.
TEST_F(WindowPlay, TheWindowOpensWhereTheLastRunLeftIt)
{
    TempFolder config;
    const std::string placementFile = config / "gridlight/window.json";
    {
        WindowGame game(*display, "", config.Path().string());
        const std::string window = game.Window();
        ASSERT_FALSE(window.empty()) << game.Errors();
        EXPECT_EQ(game.Geometry(), "1280x720+160+90") << "centred at first";
        display->XDoTool("windowsize --sync " + window + " 1000 600");
        display->XDoTool("windowmove --sync " + window + " 100 50");
        ASSERT_TRUE(WaitUntil(5.0, [&] { return game.Geometry() == "1000x600+100+50"; })) << game.Geometry();
        ASSERT_EQ(game.Quit(), 0) << game.Errors();
    }
    {
        WindowGame game(*display, "", config.Path().string());
        const std::string window = game.Window();
        ASSERT_FALSE(window.empty()) << game.Errors();
        EXPECT_EQ(game.Geometry(), "1000x600+100+50");
        EXPECT_TRUE(game.WaitForLog("Window: 1000x600 at 100,50\n", 5.0)) << game.Log();
        display->XDoTool("windowfocus --sync " + window);
        display->XDoTool("key F11"); // a bare X server has no window manager to make it fill the screen
        ASSERT_EQ(game.Quit(), 0) << game.Errors();
    }
    const std::string saved = TempFolder::Read(placementFile);
    const nlohmann::json placement = nlohmann::json::parse(saved, nullptr, false);
    EXPECT_EQ(placement.value("fullscreen", false), true) << saved;
    EXPECT_EQ(placement.value("width", 0), 1000) << "the size to come back to out of fullscreen";
    {
        WindowGame game(*display, "", config.Path().string());
        ASSERT_FALSE(game.Window().empty()) << game.Errors();
        EXPECT_TRUE(game.WaitForLog("Window: 1000x600 at 100,50, fullscreen", 5.0)) << game.Log();
    }
    {
        TempFolder::Write(placementFile, "{ not json");
        WindowGame game(*display, "--size 800x450", config.Path().string());
        ASSERT_FALSE(game.Window().empty()) << game.Errors();
        EXPECT_EQ(game.Geometry(), "800x450+400+225") << "a damaged file: the defaults, centred";
        EXPECT_TRUE(game.WaitForLog("cannot be read; the window opens at its defaults", 5.0) ||
                    game.Errors().find("cannot be read") != std::string::npos)
            << game.Errors();
    }
}

} // namespace
} // namespace windowtest
