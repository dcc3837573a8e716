/*
 * Pins down which callbacks a component receives, in what order and in which frame. Each test
 * arranges objects with recorders, then compares the journal after a direct change (Take) or after
 * one whole frame (RecordFrame). Taking the journal between steps keeps earlier callbacks out of
 * the next comparison. The cases run from waking and starting through activation, enabling and
 * fixed steps to destruction, and end with a scene load, where building must finish before
 * anything wakes.
 */
#include "engine/EngineHarness.h"
#include "engine/scene/Instantiate.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace enginetest {
namespace {

using Lifecycle = EngineTest;

TEST_F(Lifecycle, ActiveObjectWakesAtOnceAndStartsOnTheNextFrame)
{
    engine::GameObject& car = Make("Car");
    Record(car);
    EXPECT_THAT(Take(), ElementsAre("Car.Awake", "Car.OnEnable"));
    EXPECT_THAT(RecordFrame(), ElementsAre("Car.Start", "Car.Update", "Car.LateUpdate"));
    EXPECT_THAT(RecordFrame(), ElementsAre("Car.Update", "Car.LateUpdate"));
}

// Made during another component's Update: it wakes at once, but its Start waits for the next frame,
// and it gets no Update in the frame it was made.
class Spawner : public engine::ComponentOf<Spawner>
{
public:
    // The journal is borrowed, not owned, so it must outlive the component and the recorders it
    // hands the pointer to.
    explicit Spawner(Journal* journal = nullptr) : journal(journal) {}
    Journal* journal;
    void Update() override
    {
        // Without this flag each frame would create another object, and the second frame's journal
        // would hold more than one set of callbacks.
        if (!isDone) {
            isDone = true;
            engine::GameObject::Create("Spawned").AddComponent<Recorder>(journal);
        }
    }

private:
    bool isDone = false;
};

TEST_F(Lifecycle, ComponentMadeDuringUpdateStartsOnTheNextFrame)
{
    Make("Spawner").AddComponent<Spawner>(&journal);
    EXPECT_THAT(RecordFrame(), ElementsAre("Spawned.Awake", "Spawned.OnEnable"));
    EXPECT_THAT(RecordFrame(), ElementsAre("Spawned.Start", "Spawned.Update", "Spawned.LateUpdate"));
}

TEST_F(Lifecycle, ReactivationCallsOnEnableAgainButNeverAwakeOrStart)
{
    engine::GameObject& car = Make("Car");
    Record(car);
    Frames(1);
    Take();

    car.SetActive(false);
    EXPECT_THAT(Take(), ElementsAre("Car.OnDisable"));
    EXPECT_THAT(RecordFrame(), IsEmpty()) << "an inactive object gets no updates";
    car.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("Car.OnEnable"));
    EXPECT_THAT(RecordFrame(), ElementsAre("Car.Update", "Car.LateUpdate"));
}

TEST_F(Lifecycle, AwakeWaitsForTheFirstActivationInHierarchy)
{
    engine::GameObject& panel = Make("Panel");
    // The parent is switched off before the button exists, so the button is never active in the
    // hierarchy until the panel comes back.
    panel.SetActive(false);
    engine::GameObject& button = Make("Button", &panel);
    Record(button);
    EXPECT_THAT(RecordFrame(), IsEmpty()) << "active itself but under an inactive parent";

    panel.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("Button.Awake", "Button.OnEnable"));
    EXPECT_THAT(RecordFrame(), ElementsAre("Button.Start", "Button.Update", "Button.LateUpdate"));
}

TEST_F(Lifecycle, DisabledComponentAwakesButEnablesOnlyWhenSwitchedOn)
{
    engine::GameObject& car = Make("Car");
    // Switching the car off first keeps the recorder asleep until it has been disabled; on an
    // active car it would receive Awake and OnEnable as soon as it was added.
    car.SetActive(false);
    Recorder& recorder = Record(car);
    recorder.SetEnabled(false);
    car.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("Car.Awake"));
    EXPECT_THAT(RecordFrame(), IsEmpty());

    recorder.SetEnabled(true);
    EXPECT_THAT(Take(), ElementsAre("Car.OnEnable"));
    EXPECT_THAT(RecordFrame(), ElementsAre("Car.Start", "Car.Update", "Car.LateUpdate"));
    recorder.SetEnabled(false);
    EXPECT_THAT(Take(), ElementsAre("Car.OnDisable"));
}

TEST_F(Lifecycle, FixedUpdateRunsEachStepBeforeUpdate)
{
    Record(Make("Car")).recordsPhysics = true;
    Frames(1);
    Take();
    // 1/60 s frames owe a 0.02 s step on five frames out of six.
    int steps = 0;
    // Six frames of 1/60 s add up to 0.1 s, which is five steps of 0.02 s.
    for (int i = 0; i < 6; ++i) {
        const Journal seen = RecordFrame();
        // A frame is shorter than a step, so it never owes two: three entries mean one fixed step,
        // two entries mean none.
        if (seen.size() == 3) {
            EXPECT_THAT(seen, ElementsAre("Car.FixedUpdate", "Car.Update", "Car.LateUpdate"));
            ++steps;
        }
    }
    EXPECT_EQ(steps, 5);
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrameThenDisablesBeforeDestroying)
{
    engine::GameObject& car = Make("Car");
    Record(car);
    Record(Make("Wheel", &car));
    Frames(1);
    Take();

    engine::Destroy(car);
    EXPECT_THAT(Take(), IsEmpty());
    // The doomed objects still get their updates in this frame. The whole hierarchy is then
    // disabled before any part of it is destroyed, so no OnDestroy comes between the two OnDisable
    // calls.
    EXPECT_THAT(RecordFrame(),
                ElementsAre("Car.Update", "Wheel.Update", "Car.LateUpdate", "Wheel.LateUpdate",
                            "Car.OnDisable", "Wheel.OnDisable", "Car.OnDestroy", "Wheel.OnDestroy"));
    EXPECT_THAT(RecordFrame(), IsEmpty());
}

TEST_F(Lifecycle, DestroyingAnInactiveObjectSendsOnlyTheCallbacksItHasEarned)
{
    engine::GameObject& woken = Make("Woken");
    Record(woken);
    // Its OnDisable is sent here and taken out of the journal below, which leaves OnDestroy as the
    // one callback still due.
    woken.SetActive(false);
    engine::GameObject& sleeper = Make("Sleeper");
    // Inactive before the recorder is added, so that component never receives Awake and is owed no
    // OnDestroy.
    sleeper.SetActive(false);
    Record(sleeper);
    Take();

    engine::Destroy(woken);
    engine::Destroy(sleeper);
    EXPECT_THAT(RecordFrame(), ElementsAre("Woken.OnDestroy")) << "never-awoken components hear nothing";
}

TEST_F(Lifecycle, SceneLoadCreatesEverythingThenWakesInHierarchyOrder)
{
    // Notes whether the scene's last object can already be found when the first one wakes.
    class Witness : public engine::ComponentOf<Witness>
    {
    public:
        explicit Witness(Journal* journal = nullptr) : journal(journal) {}
        Journal* journal;
        void Awake() override
        {
            journal->push_back(gameObject().name +
                               (engine::GameObject::Find("Last") ? " sees Last" : " alone"));
        }
    };
    engine.scenes.Register("Garage", [this](const std::shared_ptr<void>&) {
        engine::GameObject& a = engine::GameObject::Create("A");
        // Added before the recorder, so the note about Last comes ahead of A.Awake in the journal.
        a.AddComponent<Witness>(&journal);
        Record(a);
        Record(engine::GameObject::Create("A1", &a.transform()));
        engine::GameObject& hidden = engine::GameObject::Create("Hidden");
        // Its recorder must stay silent through the load and the following frame, because loading
        // does not wake inactive objects.
        hidden.SetActive(false);
        Record(hidden);
        engine::GameObject::Create("Last");
        EXPECT_THAT(journal, IsEmpty()) << "nothing wakes while the scene is being built";
    });
    engine.scenes.LoadSceneNow(0);
    EXPECT_THAT(Take(), ElementsAre("A sees Last", "A.Awake", "A.OnEnable", "A1.Awake", "A1.OnEnable"));
    EXPECT_THAT(RecordFrame(),
                ElementsAre("A.Start", "A1.Start", "A.Update", "A1.Update", "A.LateUpdate", "A1.LateUpdate"));
}

} // namespace
} // namespace enginetest
