/*
 * Tests the input script in two halves: what Parse and Load accept or refuse with which message,
 * and what a parsed script does to a running engine. The run tests share a fixture with one button
 * that records its events. Each frame the script first queues its input and the engine then runs
 * the frame, so a step due after n whole frames shows its effect in frame n + 1. Expected frame
 * numbers follow from that and from the fixed frame length.
 */
#include "app/Script.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

// Fixed, so that script times turn into frame counts: 0.5 s is 30 frames, 0.1 s is 6.
constexpr double FRAME = 1.0 / 60.0;

TEST(ScriptParse, BadLinesNameTheirLineAndWhatIsWrong)
{
    struct Case
    {
        // A std::string because one case carries a NUL byte, at which a C string would end and
        // hide it from the parser.
        std::string text;
        std::string error;
        const char* why;
    };
    // Messages are compared whole, so a change of wording in the parser has to be made here too.
    // Bytes that could disturb a terminal must come back as \xNN, and a quoted word is cut after
    // 40 characters.
    const Case cases[] = {
        {"3 tap A", "s.txt:1: a step starts with @SECONDS or +SECONDS, not '3'", "no time sign"},
        {"@x tap A", "s.txt:1: a step starts with @SECONDS or +SECONDS, not '@x'", "time is no number"},
        {"+-1 tap A", "s.txt:1: a step starts with @SECONDS or +SECONDS, not '+-1'", "negative time"},
        {"# fine\n\n@1", "s.txt:3: the step has no action", "comments and blank lines count as lines"},
        {"@1 tpa A", "s.txt:1: unknown action 'tpa'", "unknown action"},
        {"@1 tap", "s.txt:1: tap needs an object path and at most a pointer number", "tap without a path"},
        {"@1 tap A B 2", "s.txt:1: tap needs an object path and at most a pointer number",
         "paths have no spaces"},
        {"@1 hold A 0", "s.txt:1: hold has a bad pointer number '0' (1 to 10)", "pointers count from 1"},
        {"@1 tap A 11", "s.txt:1: tap has a bad pointer number '11' (1 to 10)", "ten pointers at most"},
        {"@1 release now", "s.txt:1: release has a bad pointer number 'now' (1 to 10)",
         "release of no number"},
        {"@1 release 1 2", "s.txt:1: release takes at most a pointer number", "release of two"},
        {"@1 quit now", "s.txt:1: quit takes no argument", "quit with an argument"},
        {"@1 key k", "s.txt:1: key knows no key 'k'", "key names are upper case"},
        {"@1 key F13", "s.txt:1: key knows no key 'F13'", "function keys go up to F12"},
        {"@1 wait-for A soon", "s.txt:1: wait-for has a bad timeout 'soon'", "bad timeout"},
        {"@1 wait-scene", "s.txt:1: wait-scene needs a name and at most a timeout in seconds", "no scene"},
        {std::string("@1 key \x1b[2J\xff") + '\0', "s.txt:1: key knows no key '\\x1B[2J\\xFF\\x00'",
         "control bytes, a stray byte and NUL are escaped"},
        {"@1 " + std::string(100000, 'a'), "s.txt:1: unknown action '" + std::string(40, 'a') + "...'",
         "a long word is cut short"},
        {"\xEF\xBB\xBF\xEF\xBB\xBF@1 quit",
         "s.txt:1: a step starts with @SECONDS or +SECONDS, not '\xEF\xBB\xBF@1'",
         "only one byte-order mark is skipped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::string error;
        EXPECT_FALSE(app::Script::Parse(c.text, "s.txt", error).has_value());
        EXPECT_EQ(error, c.error);
    }
}

TEST(ScriptParse, GoodScriptKeepsItsSteps)
{
    std::string error;
    const auto script =
        app::Script::Parse("# menu\n@1.5 tap Canvas/PANEL_BOTTOM/ButtonRace  # race\n"
                           "+0.25 key ESCAPE\n+0 wait-scene Track0 90\n+2 hold A\n+1 release\n"
                           "+0 quit\n",
                           "s.txt", error);
    // An assert, since the lines below dereference the script and must not run without one.
    ASSERT_TRUE(script.has_value()) << error;
    ASSERT_EQ(script->Steps().size(), 6u);
    const auto& first = script->Steps()[0];
    EXPECT_FALSE(first.isRelative);
    EXPECT_DOUBLE_EQ(first.seconds, 1.5);
    // The trailing comment and the blanks before it are not part of the path.
    EXPECT_EQ(first.argument, "Canvas/PANEL_BOTTOM/ButtonRace");
    EXPECT_EQ(first.line, 2);
    EXPECT_EQ(script->Steps()[2].action, app::Script::Action::WAIT_SCENE);
    EXPECT_DOUBLE_EQ(script->Steps()[2].timeout, 90.0);
}

TEST(ScriptParse, ByteOrderMarkAheadOfTheFirstStepIsSkipped)
{
    std::string error;
    const auto script = app::Script::Parse("\xEF\xBB\xBF@1 quit\n", "s.txt", error);
    ASSERT_TRUE(script.has_value()) << error;
    ASSERT_EQ(script->Steps().size(), 1u);
    EXPECT_EQ(script->Steps()[0].action, app::Script::Action::QUIT);
}

TEST(ScriptParse, FileThatIsNoScriptIsRefusedUnread)
{
    struct Case
    {
        const char* path;
        const char* error;
        const char* why;
    };
    // The last case has no end to reach: a Load that read until the end of the file would hang
    // here instead of failing.
    const Case cases[] = {
        {"/nonexistent/script.txt", "the script /nonexistent/script.txt does not exist", "missing"},
        {"/tmp", "the script /tmp is a folder, not a file", "a folder would read as an empty script"},
        {"/dev/zero", "the script /dev/zero is larger than 1 MiB", "a device that never ends"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::string error;
        EXPECT_FALSE(app::Script::Load(c.path, error).has_value());
        EXPECT_EQ(error, c.error);
    }
}

// A canvas with one button that counts its clicks, presses and releases.
class ScriptRunTest : public ::testing::Test
{
protected:
    // The test framework builds a new fixture for each test, so time, frame count and counters
    // start from zero every time.
    ScriptRunTest()
    {
        engine.log.SetEchoErrors(false);
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& object = engine::GameObject::Create("Button", &canvas.transform());
        engine::Place(object, engine::Anchor::CENTER, {0, 0}, {200, 100});
        auto& button = object.AddComponent<engine::Button>();
        // Stores the frame and not just a count, so tests can check when a click landed.
        button.AddClick([this] { clickedAt.push_back(engine.time.frameCount); });
        button.AddPress([this] { ++presses; });
        button.AddRelease([this] { ++releases; });
    }
    app::Script Make(const std::string& text)
    {
        std::string error;
        auto script = app::Script::Parse(text, "test", error);
        // Not an assert, because that returns without a value and this function has to return a
        // script. After a failed parse the test goes on with an empty one.
        EXPECT_TRUE(script.has_value()) << error;
        return script ? *script : app::Script();
    }
    void Run(app::Script& script, int frames)
    {
        for (int i = 0; i < frames; ++i) {
            // Must come before the frame: input queued after it would be seen one frame later, and
            // the expected frame numbers would all be off by one.
            script.BeforeFrame(engine);
            engine.Frame(FRAME);
        }
    }

    engine::Engine engine;
    std::vector<std::int64_t> clickedAt;
    int presses = 0;
    int releases = 0;
};

TEST_F(ScriptRunTest, StepsRunAtTheirAbsoluteAndRelativeTimes)
{
    app::Script script = Make("@0.5 tap Canvas/Button\n+0.5 tap Canvas/Button\n");
    Run(script, 120);
    // The first tap is due after 30 frames and lands in the 31st; the second counts its half
    // second from the first, 30 frames on.
    EXPECT_EQ(clickedAt, (std::vector<std::int64_t>{31, 61})) << "input queued before frame 31 lands in it";
    EXPECT_TRUE(script.IsFinished());
    EXPECT_EQ(script.StepsDone(), 2);
}

TEST_F(ScriptRunTest, HoldPressesUntilTheRelease)
{
    app::Script script = Make("@0 hold Canvas/Button\n+1 release\n");
    // Half a second in, the release is still 30 frames away; the 60 frames run below carry the
    // script past it.
    Run(script, 30);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 0);
    EXPECT_TRUE(engine.input.IsPointerHeld());
    Run(script, 60);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(clickedAt.size(), 1u) << "lifted over the button";
    EXPECT_FALSE(engine.input.IsPointerHeld());
}

TEST_F(ScriptRunTest, TapWithAPointerThatIsDownLiftsItFirst)
{
    app::Script script = Make("@0 hold Canvas/Button\n+0 tap Canvas/Button\n");
    Run(script, 2);
    EXPECT_EQ(presses, 2);
    // Lifting the held pointer happens over the button and is a click itself: the hold presses,
    // the lift clicks, then the tap presses and clicks again.
    EXPECT_EQ(clickedAt.size(), 2u);
    EXPECT_FALSE(engine.input.IsPointerHeld());
}

// An old one-pointer hold, and a second pointer that taps the same button meanwhile: the button stays
// held until the hold is released.
TEST_F(ScriptRunTest, NumberedPointersTouchBesideEachOther)
{
    engine.input.QueuePointerDown({5.0f, 5.0f}); // the mouse, resting elsewhere
    // The hold starts at once, the tap follows six frames later and the release six after that.
    // The runs of 5, 6 and 10 frames below stop before the tap, between tap and release, and after
    // the release.
    app::Script script = Make("@0 hold Canvas/Button\n+0.1 tap Canvas/Button 2\n+0.1 release 1\n");
    Run(script, 5);
    EXPECT_EQ(presses, 1);
    Run(script, 6);
    EXPECT_EQ(releases, 0) << "pointer 1 still holds it";
    EXPECT_TRUE(engine.input.IsPointerHeld(app::Script::PointerId(1)));
    Run(script, 10);
    EXPECT_EQ(releases, 1);
    // Only the hold's own release clicks; the second pointer's tap on a button already held adds
    // neither a press nor a click.
    EXPECT_EQ(clickedAt.size(), 1u);
    EXPECT_TRUE(engine.input.IsPointerHeld(engine::PointerEvent::MOUSE))
        << "the script's pointers are its own";
}

TEST_F(ScriptRunTest, KeyIsPressedForOneFrame)
{
    app::Script script = Make("@0 key K\n");
    script.BeforeFrame(engine);
    engine.Frame(FRAME);
    EXPECT_TRUE(engine.input.IsKeyPressed(engine::Key::K));
    // The script has no step that lets go of the key; it has to be up by this frame all the same.
    script.BeforeFrame(engine);
    engine.Frame(FRAME);
    EXPECT_FALSE(engine.input.IsKeyHeld(engine::Key::K));
    EXPECT_TRUE(engine.input.IsKeyReleased(engine::Key::K));
}

TEST_F(ScriptRunTest, WaitHoldsTheFollowingStepsUntilTheObjectIsUp)
{
    engine::GameObject& later = engine::GameObject::Create("Later");
    // The object exists but is inactive, which must not satisfy the wait.
    later.SetActive(false);
    app::Script script = Make("@0 wait-for Later\n+0.25 tap Canvas/Button\n");
    Run(script, 60);
    EXPECT_TRUE(clickedAt.empty());
    later.SetActive(true);
    Run(script, 60);
    ASSERT_EQ(clickedAt.size(), 1u);
    // The relative time counts from the moment the wait is met, not from its start: 60 frames of
    // waiting, 15 more for the quarter second, and the click in the frame after.
    EXPECT_EQ(clickedAt[0], 60 + 16) << "a quarter second after the wait was met";
}

TEST_F(ScriptRunTest, WaitForAnyOfSeveralPaths)
{
    engine::GameObject& lost = engine::GameObject::Create("Lost");
    lost.SetActive(false);
    // No object called Won is ever made, so this also shows that a path leading nowhere doesn't
    // fail the wait while another may still come up.
    app::Script script = Make("@0 wait-for Won|Lost\n+0 tap Canvas/Button\n");
    Run(script, 30);
    EXPECT_TRUE(clickedAt.empty());
    lost.SetActive(true);
    Run(script, 3);
    EXPECT_EQ(clickedAt.size(), 1u);
}

TEST_F(ScriptRunTest, MissingTargetOrTimedOutWaitIsOneErrorLineAndEndsTheScript)
{
    struct Case
    {
        const char* text;
        const char* error;
        const char* why;
    };
    // The second step of both scripts aims at a button that is there, so a missing click can only
    // mean that the script stopped.
    const Case cases[] = {
        {"@0 tap Canvas/Nothing\n@0.1 tap Canvas/Button\n",
         "Script line 1: no active object at Canvas/Nothing", "tap on nothing"},
        {"@0 wait-for Nothing 0.5\n@0 tap Canvas/Button\n", "Script line 1: waited 0.5 s for Nothing",
         "wait that times out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Both cases run in one engine; what the first leaves in the log or the click list would
        // count against the second.
        engine.log.Clear();
        clickedAt.clear();
        app::Script script = Make(c.text);
        Run(script, 120);
        // A failed script counts as finished as well; the error text tells it from one that ran
        // through.
        EXPECT_TRUE(script.IsFinished());
        EXPECT_EQ(script.Error(), c.error);
        // The script is still asked before each of the remaining frames, and must not log its
        // failure again.
        EXPECT_EQ(engine.log.Count(c.error), 1);
        EXPECT_TRUE(clickedAt.empty()) << "the rest of the script does not run";
    }
}

TEST_F(ScriptRunTest, QuitAsksTheProgramToStop)
{
    app::Script script = Make("@0.1 quit\n");
    // Five frames are 0.083 s, just short of the step's time; five more make 0.167 s.
    Run(script, 5);
    EXPECT_FALSE(engine.IsQuitRequested());
    Run(script, 5);
    EXPECT_TRUE(engine.IsQuitRequested());
}

} // namespace
