#include "window/XDisplay.h"

#include <gtest/gtest.h>

namespace windowtest {
namespace {

// The developer overlay in a real window on a virtual X display, worked with real keys and the mouse.
class OverlayWindow : public XDisplayTest
{
protected:
    // The pointer to a place in the game window's points, or a button action ("click 1", "mousedown 1"),
    // then time for a few of the game's frames to see it, even slow ones (a sanitizer build on a busy
    // machine): ImGui drags a window only when it saw the press and the move in frames of their own.
    void MoveTo(const std::string& window, int x, int y)
    {
        Mouse("mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y));
    }
    void Mouse(const std::string& action)
    {
        display->XDoTool(action);
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
};

TEST_F(OverlayWindow, ClicksOnTheOpenPanelStayWithItAndReachTheGameOnceF3ClosesIt)
{
    WindowGame game(*display, "");
    const std::string window = game.Window();
    ASSERT_FALSE(window.empty()) << game.Errors();
    display->XDoTool("windowfocus --sync " + window);
    ASSERT_TRUE(game.WaitForLog("Host activity: Init", 20.0)) << game.Log();
    display->XDoTool("key F3");
    ASSERT_TRUE(game.WaitForLog("Developer overlay open", 5.0)) << game.Log();

    // The panel's title dragged from the top left down over the menu's Race button (bottom right).
    MoveTo(window, 100, 122);
    Mouse("mousedown 1");
    MoveTo(window, 1000, 620);
    Mouse("mouseup 1");
    MoveTo(window, 1136, 680);
    Mouse("click 1");
    EXPECT_FALSE(game.WaitForLog("插屏2", 1.0)) << "the click landed on the panel over the button";

    display->XDoTool("key F3");
    ASSERT_TRUE(game.WaitForLog("Developer overlay closed", 5.0)) << game.Log();
    Mouse("click 1");
    EXPECT_TRUE(game.WaitForLog("插屏2", 10.0)) << "closed, the button gets the click\n" << game.Log();
    EXPECT_EQ(game.Log().find("[error]"), std::string::npos) << game.Log();
}

} // namespace
} // namespace windowtest
