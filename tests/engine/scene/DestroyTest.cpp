/*
 * Follows what happens between asking for a destruction and the object being gone. Destroy only
 * marks its target, which stays findable and updated until the frame ends; then it is removed
 * along with its children and components. Weak handles are the means of watching this, since they
 * turn empty when their target goes and can still be asked afterwards. The tests hold such handles
 * outside the scene and inside components.
 */
#include "engine/EngineHarness.h"
#include "engine/scene/Instantiate.h"

namespace enginetest {
namespace {

using Destruction = EngineTest;

// Keeps a handle that outlives its target, the way a static instance or a car record does.
class Holder : public engine::ComponentOf<Holder>
{
public:
    // Does not keep its target alive, so it has to be checked through Get() on each use.
    engine::Weak<engine::GameObject> target;
    bool sawTargetInLateUpdate = false;
    void LateUpdate() override { sawTargetInLateUpdate = target.Get() != nullptr; }
};

TEST_F(Destruction, ObjectLivesToTheEndOfTheFrameThenEveryHandleReadsNone)
{
    engine::GameObject& car = Make("Car");
    engine::GameObject& wheel = Make("Wheel", &car);
    Recorder& recorder = Record(wheel);
    // The holder sits on a separate object, so it goes on running after the car is gone.
    Holder& holder = Make("RaceManager").AddComponent<Holder>();
    holder.target = &car;
    const engine::Weak<engine::GameObject> carHandle(car);
    const engine::Weak<engine::GameObject> wheelHandle(wheel);
    const engine::Weak<Recorder> recorderHandle(recorder);
    // Runs the scene once undisturbed, so the objects are already taking part in frames when the
    // destruction is requested.
    Frames(1);

    engine::Destroy(car);
    EXPECT_TRUE(carHandle) << "destruction is deferred";
    EXPECT_EQ(engine::GameObject::Find("Wheel"), &wheel);
    Frames(1);
    EXPECT_TRUE(holder.sawTargetInLateUpdate) << "still there for the rest of the frame";

    EXPECT_FALSE(carHandle);
    EXPECT_EQ(wheelHandle.Get(), nullptr) << "children go with their parent";
    EXPECT_EQ(recorderHandle.Get(), nullptr) << "and so do their components";
    EXPECT_EQ(holder.target.Get(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Wheel"), nullptr);
    EXPECT_EQ(engine.registry.Count<Recorder>(), 0);
    // The flag still has its value from the car's last frame, when LateUpdate ran before the
    // removal. It takes another LateUpdate to see the empty handle.
    Frames(1);
    EXPECT_FALSE(holder.sawTargetInLateUpdate);
}

TEST_F(Destruction, DestroyingAComponentLeavesItsObject)
{
    engine::GameObject& car = Make("Car");
    Recorder& recorder = Record(car);
    const engine::Weak<Recorder> handle(recorder);
    engine::Destroy(recorder);
    engine::Destroy(recorder); // twice in a frame is harmless
    Frames(1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(car.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Car"), &car);
}

// Two objects point at each other, and each asks for the other's destruction when its own begins.
// The test destroys only the first, so the second can go in the same frame only if requests made
// during the removal are handled before it ends.
TEST_F(Destruction, DestructionsRequestedWhileDestroyingHappenInTheSameFrame)
{
    class Chain : public engine::ComponentOf<Chain>
    {
    public:
        engine::Weak<engine::GameObject> next;
        void OnDestroy() override
        {
            // The target may already be gone, in which case the handle gives null and there is
            // nothing to request.
            if (engine::GameObject* object = next.Get()) {
                engine::Destroy(*object);
            }
        }
    };
    engine::GameObject& first = Make("First");
    engine::GameObject& second = Make("Second");
    first.AddComponent<Chain>().next = &second;
    second.AddComponent<Chain>().next = &first; // already going: must not be freed twice
    const engine::Weak<engine::GameObject> secondHandle(second);
    engine::Destroy(first);
    Frames(1);
    EXPECT_FALSE(secondHandle);
}

} // namespace
} // namespace enginetest
