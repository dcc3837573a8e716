/*
 * Checks what a copied object hierarchy takes along and what it starts afresh. A template is
 * registered as a function that builds a car; loading yields an inactive original, and
 * instantiating that gives a running copy. Handles that point inside the original must point to
 * the matching part of the copy, handles that point outside keep their target, and state kept
 * outside the settings struct starts over. A journal filled by the recorders shows which lifecycle
 * calls were made and in what order.
 */
#include "engine/scene/Instantiate.h"
#include "engine/EngineHarness.h"
#include "engine/scene/Resources.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace enginetest {
namespace {

// A car's wiring: handles into its own hierarchy and out of it, and plain values. No line of code
// names a field when it is copied: every field of the struct is copied because it is in the struct.
class Wiring;
// A value that a copy should carry over belongs in here. Wiring is declared ahead because one
// handle points to the component's own type.
struct WiringSettings
{
    engine::Weak<engine::GameObject> chassis;
    engine::Weak<Wiring> self;
    engine::Weak<engine::GameObject> track;
    std::vector<engine::Weak<engine::GameObject>> wheels;
    engine::Weak<Recorder> nos;
    float topSpeedKmh = 0.0f;
    std::string paint = "plain";
    std::vector<int> gearRatiosPercent;
};

class Wiring : public engine::ComponentWith<Wiring, WiringSettings>
{
public:
    Wiring() = default;
    // Hands only the base part on, so awakeCount and laps take their initial values. A defaulted
    // copy constructor would carry them over.
    Wiring(const Wiring& other) : ComponentWith(other) {}

    int awakeCount = 0; // live state: a copy starts from nothing
    std::vector<int> laps;

    void Awake() override { ++awakeCount; }
};

class Instantiating : public EngineTest
{
protected:
    // Runs when the fixture is constructed, so the track exists before a test registers the car
    // that refers to it.
    engine::GameObject& track = Make("Track");

    // "Cars/0": a root with the wiring, a chassis, two wheels and a NOS child, as content builds it.
    void RegisterCar()
    {
        // The builder holds on to this for track and journal, so it must not be run after the
        // fixture is gone.
        engine.resources.RegisterTemplate("Cars/0", [this](engine::GameObject& root) {
            engine::GameObject& chassis = engine::GameObject::Create("Chassis", &root.transform());
            Wiring& wiring = root.AddComponent<Wiring>();
            wiring.chassis = &chassis;
            wiring.self = &wiring;
            wiring.track = &track;
            wiring.topSpeedKmh = 240.0f;
            wiring.paint = "gold";
            wiring.gearRatiosPercent = {310, 190, 130};
            // Filled on the template so that an empty list in the copy proves it was left behind.
            wiring.laps = {61, 59};
            for (const char* name : {"Wheel_FL", "Wheel_FR"}) {
                wiring.wheels.emplace_back(&engine::GameObject::Create(name, &chassis.transform()));
            }
            engine::GameObject& nos = engine::GameObject::Create("NOS", &root.transform());
            wiring.nos = &nos.AddComponent<Recorder>(&journal);
        });
    }
};

TEST_F(Instantiating, TemplateCopyIsNamedCloneAndWiredToItsOwnParts)
{
    RegisterCar();
    engine::GameObject* original = engine::Resources::Load("Cars/0");
    ASSERT_NE(original, nullptr);
    EXPECT_FALSE(original->ActiveInHierarchy()) << "a template never runs";
    EXPECT_TRUE(journal.empty());

    engine::GameObject& car = engine::Instantiate(*original, glm::vec3(5, 0, 2), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(car.name, "0(Clone)") << "named after the template root, the last part of its path";
    EXPECT_EQ(car.transform().Position(), glm::vec3(5, 0, 2));
    ASSERT_NE(car.FindChild("Chassis/Wheel_FR"), nullptr) << "children keep their names";
    EXPECT_TRUE(car.ActiveInHierarchy());

    const Wiring& copy = *car.GetComponent<Wiring>();
    const Wiring& source = *original->GetComponent<Wiring>();
    EXPECT_EQ(copy.chassis.Get(), car.FindChild("Chassis"));
    EXPECT_EQ(copy.self.Get(), &copy);
    EXPECT_THAT(copy.wheels,
                ElementsAre(car.FindChild("Chassis/Wheel_FL"), car.FindChild("Chassis/Wheel_FR")));
    EXPECT_EQ(copy.nos.Get(), car.FindChild("NOS")->GetComponent<Recorder>());
    EXPECT_EQ(copy.track.Get(), &track) << "a handle out of the hierarchy keeps its target";
    EXPECT_EQ(copy.topSpeedKmh, 240.0f);
    EXPECT_EQ(copy.paint, "gold");
    EXPECT_THAT(copy.gearRatiosPercent, ElementsAre(310, 190, 130));
    EXPECT_EQ(copy.awakeCount, 1);
    EXPECT_TRUE(copy.laps.empty()) << "live state is not copied";

    EXPECT_EQ(source.chassis.Get(), original->FindChild("Chassis")) << "the template is untouched";
    EXPECT_EQ(source.awakeCount, 0);
    // One pair of calls: the copy's recorder writes to the same journal, and the template's own
    // has written nothing.
    EXPECT_THAT(journal, ElementsAre("NOS.Awake", "NOS.OnEnable"));
}

TEST_F(Instantiating, CopiesOfTheSameTemplateAreIndependent)
{
    RegisterCar();
    engine::GameObject& first = engine::Instantiate(*engine::Resources::Load("Cars/0"));
    engine::GameObject& second = engine::Instantiate(*engine::Resources::Load("Cars/0"));
    EXPECT_NE(first.GetComponent<Wiring>()->chassis.Get(), second.GetComponent<Wiring>()->chassis.Get());
    engine::Destroy(first);
    // The destruction is carried through within this frame, before the handles and counts are
    // checked.
    Frames(1);
    EXPECT_EQ(second.GetComponent<Wiring>()->chassis.Get(), second.FindChild("Chassis"));
    // The first copy is gone and the template is inactive, which leaves the second.
    EXPECT_EQ(engine.registry.Count<Wiring>(), 1);
    EXPECT_EQ(engine.registry.Count<Wiring>(true), 2) << "the template's own counts when asked";
}

TEST_F(Instantiating, CopyOfALiveObjectStartsItsOwnLifecycle)
{
    engine::GameObject& marker = Make("Marker");
    Record(marker);
    Frames(2);
    // Drops the marker's own start-up calls, so the next list holds only those of the copy.
    journal.clear();

    engine::GameObject& copy = engine::Instantiate(marker, &track.transform());
    EXPECT_EQ(copy.name, "Marker(Clone)");
    EXPECT_EQ(copy.transform().Parent(), &track.transform());
    EXPECT_THAT(Take(), ElementsAre("Marker(Clone).Awake", "Marker(Clone).OnEnable"));
    // Awake and OnEnable came inside Instantiate; Start waits for the next frame and comes before
    // both Updates.
    EXPECT_THAT(RecordFrame(), ElementsAre("Marker(Clone).Start", "Marker.Update", "Marker(Clone).Update",
                                           "Marker.LateUpdate", "Marker(Clone).LateUpdate"));
}

TEST_F(Instantiating, UnknownPathIsAnErrorLine)
{
    // A missing path gives null and a logged line, not an exception.
    EXPECT_EQ(engine::Resources::Load("Cars/99"), nullptr);
    EXPECT_TRUE(LoggedError("Resource not found: Cars/99"));
}

} // namespace
} // namespace enginetest
