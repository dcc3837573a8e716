/*
 * Runs the scene manager through whole frames and checks when a scene gives way to the next, what
 * outlives the change and on which thread each part of a load runs. The fixture registers two
 * scenes whose objects write their lifecycle calls to a shared journal, so a test can compare the
 * exact order of calls. A load is only a request until a frame has run, which is why the tests put
 * a frame between asking and checking. The tests outside the fixture build their own engine,
 * either to watch it shut down or to register a scene with a preparing step.
 */
#include "engine/scene/SceneManager.h"
#include "engine/EngineHarness.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <thread>

using ::testing::ElementsAre;

namespace enginetest {
namespace {

// Two scenes, "MainScreen" (index 0) and "Track0" (index 1), each with one recorded object.
class Scenes : public EngineTest
{
protected:
    // The order matters. MainScreen must be registered first to get index 0, and GAME is made
    // after that scene is loaded, then moved to the survivors. The last frame and the Take() use
    // up the Awake and Start calls of the setup, so a test's journal begins with its own events.
    void SetUp() override
    {
        Register("MainScreen", "Menu");
        Register("Track0", "Road");
        engine.scenes.LoadSceneNow(0);
        engine::GameObject& game = Make("GAME");
        Record(game);
        engine::DontDestroyOnLoad(game);
        Frames(1);
        Take();
    }
    void Register(const std::string& scene, const std::string& object)
    {
        // The object name is captured by value because this runs at each load, long after the
        // arguments of Register are gone. These scenes have no preparing step, so the data handed
        // in is ignored.
        engine.scenes.Register(scene, [this, object](const std::shared_ptr<void>&) {
            Record(engine::GameObject::Create(object));
        });
    }
    std::string ActiveScene() const { return engine.scenes.ActiveScene()->Name(); }
};

TEST_F(Scenes, LoadReplacesTheSceneAtTheEndOfTheFrameAndKeepsTheSurvivor)
{
    engine.scenes.LoadScene("Track0");
    EXPECT_EQ(ActiveScene(), "MainScreen") << "not before the end of the frame";
    // The old scene still gets its full Update and LateUpdate round before it is torn down. Road
    // is woken in that same frame, but its Start waits for the next one.
    EXPECT_THAT(RecordFrame(),
                ElementsAre("Menu.Update", "GAME.Update", "Menu.LateUpdate", "GAME.LateUpdate",
                            "Menu.OnDisable", "Menu.OnDestroy", "Road.Awake", "Road.OnEnable"));
    EXPECT_EQ(ActiveScene(), "Track0");
    EXPECT_EQ(engine.scenes.ActiveScene()->BuildIndex(), 1);
    // GAME was made after Menu but before Road, and the updates follow that order: here it runs
    // ahead of the scene's object, where in the frame before it ran behind.
    EXPECT_THAT(RecordFrame(), ElementsAre("Road.Start", "GAME.Update", "Road.Update", "GAME.LateUpdate",
                                           "Road.LateUpdate"));

    engine.scenes.LoadScene(0);
    Frames(1);
    EXPECT_EQ(ActiveScene(), "MainScreen");
    EXPECT_EQ(engine::GameObject::Find("Road"), nullptr);
    EXPECT_NE(engine::GameObject::Find("GAME"), nullptr);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "GAME.Awake"), 0)
        << "the survivor is never woken again";
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "GAME.OnDisable"), 0);
}

TEST_F(Scenes, UnknownSceneIsAnErrorLineAndNothingChanges)
{
    // One request fails by name and one by index, as only indices 0 and 1 exist. Neither may leave
    // a pending load, or the next frame would unload MainScreen with nothing to replace it.
    engine.scenes.LoadScene("Track9");
    engine.scenes.LoadScene(7);
    EXPECT_FALSE(engine.scenes.IsLoadPending());
    Frames(1);
    EXPECT_EQ(ActiveScene(), "MainScreen");
    EXPECT_TRUE(LoggedError("Scene 'Track9' is not in the scene list"));
    EXPECT_TRUE(LoggedError("Scene index 7 is not in the scene list"));
}

TEST_F(Scenes, TimeScaleSurvivesALoad)
{
    engine::Time::SetTimeScale(0.5);
    engine.scenes.LoadScene("Track0");
    Frames(1);
    // Taken after the frame of the load, so only the 60 frames that follow are measured: 60 frames
    // of 1/60 s at half speed make 0.5 s of game time.
    const double before = engine::Time::GameTime();
    Frames(60);
    EXPECT_EQ(engine::Time::TimeScale(), 0.5);
    EXPECT_NEAR(engine::Time::GameTime() - before, 0.5, 1e-9);
}

// Leaves a wreck behind when it goes, as effects on destroyed cars do. With a counter, it counts the
// wrecks and itself while they live.
class LeavesWreck : public engine::ComponentOf<LeavesWreck>
{
public:
    explicit LeavesWreck(int* alive = nullptr) : alive(alive) { Count(1); }
    // A copy has to count itself, because its destructor will take one off again. The implicit
    // copy constructor would skip that and the total would end below zero.
    LeavesWreck(const LeavesWreck& other) : ComponentOf(other), alive(other.alive) { Count(1); }
    ~LeavesWreck() override { Count(-1); }
    // The wreck carries the same component, so destroying a wreck asks for yet another. A teardown
    // that kept going until no new object appeared would never end.
    void OnDestroy() override { engine::GameObject::Create("Wreck").AddComponent<LeavesWreck>(alive); }

private:
    void Count(int change)
    {
        if (alive) {
            *alive += change;
        }
    }
    // Not owned, and null when nobody counts. The integer must outlive each component pointing to
    // it, since the destructor still writes through it.
    int* alive;
};

TEST_F(Scenes, ObjectsMadeWhileASceneUnloadsGoWithIt)
{
    Make("Car").AddComponent<LeavesWreck>();
    engine.scenes.LoadScene("Track0");
    Frames(1);
    EXPECT_EQ(ActiveScene(), "Track0");
    EXPECT_EQ(engine::GameObject::Find("Wreck"), nullptr) << "neither in the new scene nor in the survivors";
    // The car holds this component as well as the wrecks, so a count of zero covers both.
    EXPECT_EQ(engine.registry.Count<LeavesWreck>(true), 0);
}

TEST(SceneManager, ShutdownWithObjectsMadeDuringItIsClean)
{
    // Declared outside the block because the components write to it while the engine is being
    // destroyed at the closing brace.
    int alive = 0;
    {
        engine::Engine engine;
        engine::GameObject& keeper = engine::GameObject::Create("Keeper");
        keeper.AddComponent<LeavesWreck>(&alive);
        // One object is a survivor and the other belongs to the scene, so shutdown has to cope
        // with wrecks made from both groups.
        engine::DontDestroyOnLoad(keeper);
        engine::GameObject::Create("Car").AddComponent<LeavesWreck>(&alive);
        EXPECT_EQ(alive, 2);
    }
    EXPECT_EQ(alive, 0) << "the wrecks made while the engine shut down went with it";
}

TEST(SceneManager, BackgroundLoadPreparesOffTheMainThreadAndWaitsForItsSwitch)
{
    engine::Engine engine;
    engine.log.SetEchoErrors(false);
    // Holds the preparing step halfway until the test has seen the progress it reported.
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    std::thread::id prepareThread;
    std::thread::id buildThread;
    int builtWith = 0;
    engine.scenes.Register("loadGame",
                           [](const std::shared_ptr<void>&) { engine::GameObject::Create("Loading"); });
    engine.scenes.Register(
        "Track0",
        [&](const std::shared_ptr<void>& prepared) {
            buildThread = std::this_thread::get_id();
            // A pointer to void carries no type to check, so this cast must name the same type
            // that the preparing step put in.
            builtWith = *std::static_pointer_cast<int>(prepared);
            engine::GameObject::Create("Road");
        },
        [&](std::atomic<float>& progress) -> std::shared_ptr<void> {
            prepareThread = std::this_thread::get_id();
            progress = 0.5f;
            opened.wait();
            return std::make_shared<int>(42);
        });
    engine.scenes.LoadSceneNow(0);

    const std::shared_ptr<engine::AsyncOperation> load = engine.scenes.LoadSceneAsync("Track0");
    // Set before the first frame runs, since otherwise the scene could switch as soon as its data
    // is ready.
    load->allowSceneActivation = false;
    // Runs frames until the condition holds, sleeping a millisecond after each to give the other
    // thread time. The bound of 5000 frames turns a load that never gets there into a failed test
    // instead of a hang.
    auto frameUntil = [&](auto isReached) {
        for (int i = 0; i < 5000 && !isReached(); ++i) {
            engine.Frame(FRAME);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return isReached();
    };
    // The step reports 0.5 and preparing fills the first 0.9 of the bar, so the load shows 0.5 *
    // 0.9 = 0.45. Passing 0.4 therefore means the other thread has stored its half and is waiting
    // at the gate.
    ASSERT_TRUE(frameUntil([&] { return load->Progress() > 0.4f; }));
    EXPECT_NEAR(load->Progress(), 0.45f, 1e-6f) << "preparing counts to 0.9";
    EXPECT_EQ(engine.scenes.ActiveScene()->Name(), "loadGame");

    gate.set_value();
    ASSERT_TRUE(frameUntil([&] { return load->Progress() >= 0.9f; }));
    // The data is ready by now. Thirty more frames show that the load is really held and not
    // merely a frame late.
    for (int i = 0; i < 30; ++i) {
        engine.Frame(FRAME);
    }
    EXPECT_FALSE(load->IsDone()) << "held by its switch";
    EXPECT_EQ(engine.scenes.ActiveScene()->Name(), "loadGame");
    EXPECT_NE(engine::GameObject::Find("Loading"), nullptr);

    load->allowSceneActivation = true;
    // One frame is enough, as only the building is left to do.
    engine.Frame(FRAME);
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(load->Progress(), 1.0f);
    EXPECT_EQ(engine.scenes.ActiveScene()->Name(), "Track0");
    EXPECT_EQ(engine::GameObject::Find("Loading"), nullptr);
    EXPECT_EQ(builtWith, 42);
    EXPECT_NE(prepareThread, std::this_thread::get_id());
    EXPECT_EQ(buildThread, std::this_thread::get_id()) << "objects are made on the main thread only";
}

TEST(SceneManager, WithoutAThreadTheLoadPreparesAtTheEndOfItsFirstFrameAndWaitsForItsSwitch)
{
    engine::Engine engine;
    engine.scenes.hasPrepareThread = false;
    const std::thread::id mainThread = std::this_thread::get_id();
    // Both steps note themselves here, so one list shows what ran, in which order and in which
    // frame.
    std::vector<std::string> events;
    engine.scenes.Register("loadGame",
                           [](const std::shared_ptr<void>&) { engine::GameObject::Create("Loading"); });
    engine.scenes.Register(
        "Track0",
        [&](const std::shared_ptr<void>& prepared) {
            events.push_back("build " + std::to_string(*std::static_pointer_cast<int>(prepared)));
        },
        [&](std::atomic<float>&) -> std::shared_ptr<void> {
            // The comparison turns into \"1\" when the step runs on the main thread and \"0\" when
            // it does not.
            events.push_back("prepare on the main thread: " +
                             std::to_string(std::this_thread::get_id() == mainThread));
            return std::make_shared<int>(42);
        });
    engine.scenes.LoadSceneNow(0);

    const std::shared_ptr<engine::AsyncOperation> load = engine.scenes.LoadSceneAsync("Track0");
    load->allowSceneActivation = false;
    EXPECT_TRUE(events.empty()) << "nothing runs inside the request";
    engine.Frame(FRAME);
    EXPECT_THAT(events, ElementsAre("prepare on the main thread: 1"));
    EXPECT_EQ(load->Progress(), 0.9f);
    for (int i = 0; i < 10; ++i) {
        engine.Frame(FRAME);
    }
    EXPECT_FALSE(load->IsDone()) << "held by its switch";
    EXPECT_EQ(engine.scenes.ActiveScene()->Name(), "loadGame");

    load->allowSceneActivation = true;
    // The value 42 made many frames earlier is still kept for the build, and the preparing step
    // does not run a second time.
    engine.Frame(FRAME);
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(engine.scenes.ActiveScene()->Name(), "Track0");
    EXPECT_THAT(events, ElementsAre("prepare on the main thread: 1", "build 42"));
}

} // namespace
} // namespace enginetest
