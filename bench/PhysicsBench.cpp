// Physics step cost on a real track: every car driven by its AiDriver, waypoint triggers live. One
// iteration is one 0.02 s step with its FixedUpdate work (AI, vehicle forces) and trigger events.

#include "content/Scenes.h"
#include "content/tracks/TrackBuilder.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/vehicle/AiDriver.h"
#include "engine/vehicle/AiPath.h"
#include "engine/vehicle/VehicleController.h"

#include <benchmark/benchmark.h>

#include <glm/gtc/quaternion.hpp>

#include <string>

namespace {

// Opponent settings of a mid-ladder car.
void Configure(engine::VehicleController& controller, float topSpeedRating)
{
    controller.maxSpeedKmh = topSpeedRating / 10.0f * 500.0f;
    controller.engineTorque = topSpeedRating / 10.0f * 10000.0f;
    controller.brakeTorque = 7200.0f;
    controller.lowSpeedSteerAngleDeg = 63.0f;
    controller.wheelDrive = engine::DriveLayout::FRONT;
    controller.RebuildTorqueCurve();
    controller.canControl = true;
}

// Cars spread along the lap so they are all moving, in two lanes.
void AddCars(int count)
{
    const auto* path = engine::GameObject::Find(engine::AiPath::OBJECT_NAME)->GetComponent<engine::AiPath>();
    for (int i = 0; i < count; ++i) {
        const int index = i * path->Count() / count;
        const glm::vec3 direction = path->Direction(index);
        const glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), direction));
        const glm::vec3 place =
            path->Point(index) + right * (i % 2 == 0 ? -3.0f : 3.0f) + glm::vec3(0, 0.5f, 0);
        engine::GameObject& car =
            engine::Instantiate(*engine::Resources::Load("Cars/" + std::to_string(i % 10)), place,
                                glm::quatLookAt(-direction, glm::vec3(0, 1, 0)));
        car.AddComponent<engine::AiDriver>();
        car.SetActive(true);
        Configure(*car.GetComponent<engine::VehicleController>(), static_cast<float>(6 + i % 13));
    }
}

void BM_PhysicsStep(benchmark::State& state)
{
    engine::Engine engine;
    content::RegisterCarContent(engine);
    content::BuildTrack(0);
    AddCars(static_cast<int>(state.range(0)));
    for (int i = 0; i < 150; ++i) { // 3 s to get everyone rolling
        engine.Frame(engine::TimeState::FIXED_STEP);
    }
    for (auto _ : state) {
        engine.Frame(engine::TimeState::FIXED_STEP);
    }
    state.counters["cars"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_PhysicsStep)->Arg(1)->Arg(11)->Arg(50)->Unit(benchmark::kMicrosecond);

} // namespace
