/*
 * Drives scene loading frame by frame: a start-up scene that switches after three seconds, and a
 * loading scene whose bar and background load must both finish before the next scene takes over. A
 * test puts the target's name in the static LoadName::LoadNameing, enters loadGame and then runs
 * frames. The shared flag isTrackReady is the gate that Track3's background work spins on, so a
 * test can make the load finish before or after the bar. With isBackgroundLoadAwaited set, the
 * release frame waits for the load's thread, which makes frame counts repeatable.
 */
#include "game/services/LoadingManager.h"
#include "content/Scenes.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/services/LoadName.h"
#include "game/services/loading.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace {

// Holds a load back until the loading bar releases it: in that frame's LateUpdate it opens the gate
// and notes the frame.
class OpenGateOnRelease : public engine::ComponentOf<OpenGateOnRelease>
{
public:
    OpenGateOnRelease(std::shared_ptr<std::atomic<bool>> gate, int* outReleasedAt)
        : gate(std::move(gate)), outReleasedAt(outReleasedAt)
    {
    }
    // Counts from one, so the noted number can be compared with the test's own frame count. The
    // object named LoadingManager must exist while this component runs, because the result of Find
    // is used unchecked. operation is tested since it can be null.
    void LateUpdate() override
    {
        ++frames;
        const auto* manager = engine::GameObject::Find("LoadingManager")->GetComponent<LoadingManager>();
        if (!gate->load() && manager->operation && manager->operation->allowSceneActivation) {
            *outReleasedAt = frames;
            gate->store(true);
        }
    }

private:
    std::shared_ptr<std::atomic<bool>> gate;
    int* outReleasedAt;
    int frames = 0;
};

// Scene 0 "Startup" with the start-up timer, "MainScreen" and "Track3" as empty stand-ins, and the real
// loading scene. Track3's background work can be held back to play a slow load.
class SceneLoadingTest : public ::testing::Test
{
protected:
    SceneLoadingTest()
    {
        engine.log.SetEchoErrors(false);
        // LoadNameing is static and would otherwise carry the name over from the test before.
        LoadName::LoadNameing.reset();
        engine.scenes.Register("Startup", [](const std::shared_ptr<void>&) {
            engine::GameObject::Create("Loading").AddComponent<loading>();
        });
        engine.scenes.Register("MainScreen", [](const std::shared_ptr<void>&) {});
        content::RegisterUiContent(engine);
        content::RegisterLoadingScene(engine);
        // The load's lambda holds its own share of the flag, so it doesn't reach into the fixture
        // from another thread.
        auto gate = isTrackReady;
        engine.scenes.Register(
            "Track3", [](const std::shared_ptr<void>&) {},
            [gate](std::atomic<float>& progress) -> std::shared_ptr<void> {
                while (!gate->load()) {
                    std::this_thread::yield();
                }
                progress = 1.0f;
                return nullptr;
            });
    }
    // Opens the gate before the members go: the engine is destroyed first, and a load still
    // spinning on a closed gate would never end.
    ~SceneLoadingTest() override { isTrackReady->store(true); }

    std::string ActiveScene() const { return engine.scenes.ActiveScene()->Name(); }
    LoadingManager& Manager()
    {
        return *engine::GameObject::Find("LoadingManager")->GetComponent<LoadingManager>();
    }

    // Frames at the given rate until Track3 runs; the last text shown and the bar's values on the way.
    struct Run
    {
        int frames = 0;
        std::string lastText;
        bool isMonotonic = true;
        bool showedHundredOnlyAtTheEnd = true;
    };
    // Returns after the frame that leaves loadGame, or after limit frames if none does; frames
    // counts the leaving frame too. The bar and text are read only in frames before it, so
    // lastText is what was last shown in the loading scene.
    Run LoadTrack3(double frameTime, int limit = 2000)
    {
        LoadName::LoadNameing = "Track3";
        // Headless frames run far faster than a thread starts: a run that counts frames waits for a
        // released load, as the headless program does, unless the test holds the load on purpose.
        engine.scenes.isBackgroundLoadAwaited = isTrackReady->load();
        engine.scenes.LoadSceneNow(engine.scenes.IndexOf("loadGame"));
        Run run;
        float previous = -1.0f;
        while (ActiveScene() == "loadGame" && run.frames < limit) {
            engine.Frame(frameTime);
            ++run.frames;
            // Left at once, since Manager() looks up an object of the loading scene and
            // dereferences it unchecked.
            if (ActiveScene() != "loadGame") {
                break;
            }
            const float value = Manager().slider->Value();
            run.isMonotonic = run.isMonotonic && value >= previous;
            previous = value;
            if (!run.lastText.empty() && run.lastText == "100%") {
                run.showedHundredOnlyAtTheEnd = false;
            }
            run.lastText = Manager().text->text;
        }
        return run;
    }

    std::shared_ptr<std::atomic<bool>> isTrackReady = std::make_shared<std::atomic<bool>>(true);
    engine::Engine engine;
};

TEST_F(SceneLoadingTest, BarTakesAboutFourAndAHalfSecondsAtSixtyAndAtThirtyFrames)
{
    struct Case
    {
        double frameTime;
        int expectedFrames;
        const char* why;
    };
    // At 30 frames a second the remaining gap is (29/30)^135, about 0.0103, and one frame later
    // about 0.0099, hence 136. In time the two runs take 275/60 = 4.58 and 136/30 = 4.53 seconds.
    const Case cases[] = {{1.0 / 60, 275, "60 frames a second: (59/60)^274 is still just above 0.01"},
                          {1.0 / 30, 136, "30 frames a second"}};
    double seconds[2] = {};
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const Run run = LoadTrack3(c.frameTime);
        EXPECT_EQ(ActiveScene(), "Track3");
        EXPECT_EQ(run.frames, c.expectedFrames);
        EXPECT_TRUE(run.isMonotonic);
        seconds[index++] = run.frames * c.frameTime;
    }
    EXPECT_NEAR(seconds[0], 4.5, 0.1);
    EXPECT_NEAR(seconds[1], seconds[0], 0.1) << "nearly independent of the frame rate";
}

TEST_F(SceneLoadingTest, TextClimbsToNinetyNineThenEndsAtAHundredWhenTheSceneIsReleased)
{
    isTrackReady->store(false); // hold the load so that the full bar can be watched
    // The bar is full at frame 275, so 400 frames leave well over a hundred in which the closed
    // gate alone holds the scene back.
    const Run run = LoadTrack3(1.0 / 60, 400);
    EXPECT_EQ(ActiveScene(), "loadGame") << "the bar is full but the load has not finished";
    EXPECT_EQ(run.lastText, "100%");
    EXPECT_FLOAT_EQ(Manager().slider->Value(), 1.0f);
    EXPECT_TRUE(Manager().operation->allowSceneActivation);
    EXPECT_TRUE(engine.log.Contains("加载的Track3"));

    isTrackReady->store(true);
    // Awaiting makes one frame enough; without it the frame could end before the load's thread has
    // seen the open gate.
    engine.scenes.isBackgroundLoadAwaited = true;
    engine.Frame(1.0 / 60);
    EXPECT_EQ(ActiveScene(), "Track3") << "takes over once both the bar and the load are done";
}

TEST_F(SceneLoadingTest, HeadlessRunTakesOverAtTheReleaseFrameHoweverSlowTheLoad)
{
    engine.scenes.isBackgroundLoadAwaited = true;
    isTrackReady->store(false);
    LoadName::LoadNameing = "Track3";
    engine.scenes.LoadSceneNow(engine.scenes.IndexOf("loadGame"));
    // The load is held until the frame that releases it: it can only finish after the release.
    int releasedAt = 0;
    // Added after loadGame is entered, because its LateUpdate needs the LoadingManager object. A
    // frame that waited for the load before the release would hang here, as only that LateUpdate
    // opens the gate.
    engine::GameObject::Create("Gate").AddComponent<OpenGateOnRelease>(isTrackReady, &releasedAt);
    int frames = 0;
    while (ActiveScene() == "loadGame" && frames < 1000) {
        engine.Frame(1.0 / 60);
        ++frames;
    }
    EXPECT_EQ(ActiveScene(), "Track3");
    EXPECT_EQ(releasedAt, 275);
    EXPECT_EQ(frames, 275) << "the release frame waited for the load";
}

TEST_F(SceneLoadingTest, FastLoadStillWaitsForTheBar)
{
    LoadName::LoadNameing = "Track3";
    engine.scenes.LoadSceneNow(engine.scenes.IndexOf("loadGame"));
    for (int i = 0; i < 30; ++i) { // half a second: the load is long done
        engine.Frame(1.0 / 60);
    }
    EXPECT_EQ(ActiveScene(), "loadGame");
    // After 30 frames the bar stands at 1 - (59/60)^30, about 0.40.
    EXPECT_LT(Manager().slider->Value(), 0.5f);
    EXPECT_FALSE(Manager().operation->allowSceneActivation);
}

TEST_F(SceneLoadingTest, UnknownSceneNameIsAnErrorLineAndTheLoadingSceneStays)
{
    LoadName::LoadNameing = "Track9";
    engine.scenes.LoadSceneNow(engine.scenes.IndexOf("loadGame"));
    for (int i = 0; i < 400; ++i) {
        engine.Frame(1.0 / 60);
    }
    EXPECT_EQ(ActiveScene(), "loadGame");
    EXPECT_TRUE(engine.log.Contains("加载的Track9"));
    EXPECT_EQ(Manager().text->text, "100%");
}

TEST_F(SceneLoadingTest, OutsideTheLoadingSceneTheBarFillsButNothingLoads)
{
    engine.scenes.LoadSceneNow(engine.scenes.IndexOf("MainScreen"));
    auto& slider = engine::GameObject::Create("Slider").AddComponent<engine::Slider>();
    auto& text = engine::GameObject::Create("Text").AddComponent<engine::Text>();
    auto& manager = engine::GameObject::Create("Manager").AddComponent<LoadingManager>();
    manager.slider = &slider;
    manager.text = &text;
    for (int i = 0; i < 400; ++i) {
        engine.Frame(1.0 / 60);
    }
    EXPECT_EQ(ActiveScene(), "MainScreen");
    EXPECT_EQ(manager.operation, nullptr);
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
    EXPECT_EQ(text.text, "100%");
}

TEST_F(SceneLoadingTest, StartupSceneShowsForThreeSecondsOfGameTime)
{
    engine.scenes.LoadSceneNow(0);
    // Stays negative when the switch never comes, which then fails the first check below.
    double switchedAt = -1.0;
    for (int i = 0; i < 400 && switchedAt < 0; ++i) {
        engine.Frame(1.0 / 60);
        if (ActiveScene() == "MainScreen") {
            switchedAt = engine.time.GameTime();
        }
    }
    EXPECT_GE(switchedAt, 3.0);
    // 0.05 seconds allows three frames of slack after the 180 that make up three seconds.
    EXPECT_LT(switchedAt, 3.05);
}

TEST_F(SceneLoadingTest, StartupWaitStandsStillWhileTheGameIsPaused)
{
    engine.scenes.LoadSceneNow(0);
    engine.time.timeScale = 0.0;
    // About 6.7 seconds' worth of frames, more than twice the normal wait.
    for (int i = 0; i < 400; ++i) {
        engine.Frame(1.0 / 60);
    }
    EXPECT_EQ(ActiveScene(), "Startup");
    engine.time.timeScale = 1.0;
}

} // namespace
