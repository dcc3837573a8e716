/*
 * Throws car 9 at the barriers and the road of track 4 and checks that collisions hold it. Both
 * tests place the body with Teleport, run one frame, set the velocity and then record the extreme
 * positions after every step. Checking extremes rather than the final position also catches a car
 * that passes through and comes back.
 */
#include "TrackRaceHarness.h"

namespace {

// The fastest car aimed at the barrier of the long straight at 400 km/h: it never ends up beyond the
// wall or under the road.
TEST(Barriers, HoldACarThrownAtThemAtFourHundredKmh)
{
    struct Case
    {
        // Measured from the road's direction: 0 would run along it, 90 straight at the wall.
        float angleDeg;
        // 1 aims to the right of the road, -1 to the left.
        float side;
        const char* why;
    };
    const Case cases[] = {
        {30.0f, 1.0f, "a glancing blow on the right"},
        {60.0f, -1.0f, "a steep one on the left"},
        {89.0f, 1.0f, "nearly head-on"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        contenttest::TrackRace race(4);
        race.AddCar(9, 0);
        engine::GameObject& car = *race.cars[0].object;
        const content::CentreLine& line = race.track->line;
        // Turns a distance of 200 m along the line into a sample index.
        const int index = static_cast<int>(200.0f / line.spacing); // on the long straight
        const glm::vec3 along = line.directions[index];
        const glm::vec3 right = line.rights[index];
        const float turn = glm::radians(c.angleDeg);
        // At 30 degrees with side 1 this is 0.87 along plus 0.5 right.
        const glm::vec3 heading = glm::normalize(along * std::cos(turn) + right * (c.side * std::sin(turn)));
        auto* body = car.GetComponent<engine::Rigidbody>();
        // quatLookAt points the local -Z axis at its argument, so the negated heading makes +Z
        // face the direction of travel.
        body->Teleport(line.positions[index] + glm::vec3(0, 0.4f, 0),
                       glm::quatLookAt(-heading, glm::vec3(0, 1, 0)));
        race.engine.Frame(engine::TimeState::FIXED_STEP);
        // Converts km/h to m/s, about 111 m/s.
        body->SetVelocity(heading * (400.0f / 3.6f));
        const float wall = race.track->data.roadWidth * 0.5f + race.track->data.shoulder;
        float widest = 0.0f, lowest = 1e9f;
        for (int i = 0; i < 150; ++i) {
            race.engine.Frame(engine::TimeState::FIXED_STEP);
            const glm::vec3 p = car.transform().Position();
            const int nearest = race.path->Nearest(p);
            // Uses the right vector of the launch point throughout, which suits a car that stays
            // on this straight.
            widest = std::max(widest, std::abs(glm::dot(p - race.path->Point(nearest), right)));
            lowest = std::min(lowest, p.y - race.path->Point(nearest).y);
        }
        EXPECT_LT(widest, wall) << "the car's centre stays inside the barriers";
        EXPECT_GT(lowest, -0.5f) << "and above the road";
    }
}

TEST(Barriers, TheRoadStopsACarDroppedOntoItAtFourHundredKmh)
{
    contenttest::TrackRace race(4);
    race.AddCar(9, 0);
    engine::GameObject& car = *race.cars[0].object;
    const glm::vec3 road = race.track->line.positions[50];
    auto* body = car.GetComponent<engine::Rigidbody>();
    // glm::quat takes w first, so this is the identity rotation.
    body->Teleport(road + glm::vec3(0, 30, 0), glm::quat(1, 0, 0, 0));
    race.engine.Frame(engine::TimeState::FIXED_STEP);
    body->SetVelocity({0, -400.0f / 3.6f, 0});
    float lowest = 1e9f;
    for (int i = 0; i < 100; ++i) {
        race.engine.Frame(engine::TimeState::FIXED_STEP);
        lowest = std::min(lowest, car.transform().Position().y - road.y);
    }
    EXPECT_GT(lowest, -0.5f);
}

} // namespace
