/*
 * Builds a small car hierarchy and checks that searching an object's children returns the first
 * match in depth-first order, and that the flag for inactive objects changes both the match and
 * the number collected.
 */
#include "engine/EngineHarness.h"

namespace enginetest {
namespace {

using GameObjects = EngineTest;

class Marker : public engine::ComponentOf<Marker>
{
};

TEST_F(GameObjects, ComponentInChildrenIsTheFirstDepthFirst)
{
    struct Case
    {
        bool includeInactive;
        const char* found;
        const char* why;
    };
    // Car: Body (inactive, marked), Wheels/Wheel_FL (marked), Wheel_FR (marked), NOS (unmarked)
    engine::GameObject& car = Make("Car");
    engine::GameObject& body = Make("Body", &car);
    body.AddComponent<Marker>();
    body.SetActive(false);
    engine::GameObject& wheels = Make("Wheels", &car);
    Make("Wheel_FL", &wheels).AddComponent<Marker>();
    Make("Wheel_FR", &wheels).AddComponent<Marker>();
    Make("NOS", &car);
    const Case cases[] = {
        {false, "Wheel_FL", "inactive objects are skipped, and later siblings do not override"},
        {true, "Body", "inactive objects count when asked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const Marker* found = car.GetComponentInChildren<Marker>(c.includeInactive);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->gameObject().name, c.found);
        // Body is the one inactive object with a marker, so the list holds Body and both wheels
        // (3) with the flag, or just the two wheels (2) without it.
        EXPECT_EQ(car.GetComponentsInChildren<Marker>(c.includeInactive).size(), c.includeInactive ? 3u : 2u);
    }
}

} // namespace
} // namespace enginetest
