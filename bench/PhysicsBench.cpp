// Physics step cost on a real track: every car driven by its AiDriver, waypoint triggers live. One
// iteration is one 0.02 s step with its FixedUpdate work (AI, vehicle forces) and trigger events.

#include "content/Scenes.h"
#include "content/tracks/TrackBuilder.h"
#include "engine/Engine.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/vehicle/AiDriver.h"
#include "engine/vehicle/AiPath.h"
#include "engine/vehicle/VehicleController.h"

#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

namespace {

// Every allocation the program makes, through new and through Bullet's allocator.
std::atomic<long long> allocations{0};

void* CountedBulletAlloc(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}

void CountedBulletFree(void* memory)
{
    std::free(memory);
}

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
    const long long allocationsBefore = allocations.load();
    for (auto _ : state) {
        engine.Frame(engine::TimeState::FIXED_STEP);
    }
    state.counters["cars"] = static_cast<double>(state.range(0));
    state.counters["allocs/step"] =
        static_cast<double>(allocations.load() - allocationsBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PhysicsStep)->Arg(1)->Arg(11)->Arg(50)->Arg(80)->Unit(benchmark::kMicrosecond);

// Wheel-like rays on track 2: down from 0.7 m above the road, tilted a little, 0.7 m long, anywhere
// across the road and verges. Arg 0 asks the static lookup, arg 1 Bullet's ray test of the world.
void BM_WheelRay(benchmark::State& state)
{
    engine::Engine engine;
    const auto track = content::PrepareTrack(2);
    content::BuildTrack(track);
    engine::PhysicsWorld& world = engine.System<engine::PhysicsWorld>();
    world.Sync();
    std::vector<std::pair<glm::vec3, glm::vec3>> rays;
    const content::CentreLine& line = track->line;
    for (int i = 0; i < 4096; ++i) {
        const int at = (i * 7919) % line.Count();
        const float across = (static_cast<float>((i * 37) % 101) / 50.0f - 1.0f) * 8.0f;
        const glm::vec3 from = line.positions[at] + line.rights[at] * across + glm::vec3(0.0f, 0.7f, 0.0f);
        const glm::vec3 down = glm::normalize(glm::vec3(0.05f * static_cast<float>(i % 5 - 2), -1.0f, 0.03f));
        rays.emplace_back(from, from + down * 0.7f);
    }
    const bool isBullet = state.range(0) == 1;
    std::size_t next = 0;
    int hits = 0;
    for (auto _ : state) {
        const auto& [from, to] = rays[next++ % rays.size()];
        if (isBullet) {
            btCollisionWorld::ClosestRayResultCallback callback(engine::ToBt(from), engine::ToBt(to));
            callback.m_collisionFilterGroup = engine::GROUP_BODY;
            callback.m_collisionFilterMask = engine::GROUP_STATIC;
            world.World().rayTest(engine::ToBt(from), engine::ToBt(to), callback);
            hits += callback.hasHit() ? 1 : 0;
        } else {
            engine::StaticHit hit;
            hits += world.CastStaticRay(from, to, hit) ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(hits);
    state.SetLabel(isBullet ? "Bullet ray test" : "static lookup");
}
BENCHMARK(BM_WheelRay)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

// Making a track from its file, as a race's loading does: meshes, collision shapes, grids. Wall time,
// as the collision shapes are built side by side.
void BM_PrepareTrack(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(content::PrepareTrack(static_cast<int>(state.range(0))));
    }
}
BENCHMARK(BM_PrepareTrack)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

// Counting allocations program-wide: the step should make none once the cars are rolling. (GCC takes
// the malloc and free behind these for a mismatch.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace {
const bool isBulletCounted = [] {
    btAlignedAllocSetCustom(CountedBulletAlloc, CountedBulletFree);
    return true;
}();
} // namespace
