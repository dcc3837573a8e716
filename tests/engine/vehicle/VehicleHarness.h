/*
 * Gives vehicle tests an engine with the car templates registered and a long flat road to drive
 * on. SetUp builds the road, SpawnCar puts a configured car on it, and Steps and Seconds move time
 * on in whole physics steps. Each test gets a fresh fixture, so nothing carries over between
 * tests.
 */
#pragma once

#include "../../content/CatalogueCar.h"

#include "content/Scenes.h"
#include "engine/Engine.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/vehicle/VehicleController.h"

#include <gtest/gtest.h>

#include <memory>

namespace vehicletest {

// A flat road of triangles (400 m wide, 6 km long, starting 100 m behind the origin) and the game's
// car templates.
class VehicleTest : public ::testing::Test
{
protected:
    // Shares its name with the namespace; before a double colon the compiler looks only for
    // scopes, so both can be used in the tests.
    engine::Engine engine;

    void SetUp() override
    {
        content::RegisterCarContent(engine);
        auto mesh = std::make_shared<engine::MeshData>();
        for (int row = 0; row <= 300; ++row) {
            for (float x : {-200.0f, 200.0f}) {
                mesh->positions.push_back({x, 0.0f, -100.0f + 20.0f * static_cast<float>(row)});
            }
        }
        for (std::uint32_t row = 0; row < 300; ++row) {
            const std::uint32_t a = row * 2;
            // Two triangles a cell: a and a + 1 are its near edge, a + 2 and a + 3 its far one.
            // This order turns both faces upwards.
            for (std::uint32_t index : {a, a + 2, a + 1, a + 1, a + 2, a + 3}) {
                mesh->indices.push_back(index);
            }
        }
        engine::GameObject::Create("Road").AddComponent<engine::MeshCollider>().mesh = mesh;
    }

    engine::GameObject& SpawnCar(int carId, bool isOpponent = false, const glm::vec3& at = {0.0f, 0.3f, 0.0f})
    {
        // carId must name a registered template, as the loaded result is used unchecked. The car
        // faces +z and starts above the road, so it needs a moment to settle.
        engine::GameObject& car = engine::Instantiate(
            *engine::Resources::Load("Cars/" + std::to_string(carId)), at, glm::quat(1, 0, 0, 0));
        car.SetActive(true);
        contenttest::ApplyCatalogueCar(*car.GetComponent<engine::VehicleController>(), carId, isOpponent);
        return car;
    }
    static engine::VehicleController& Controller(engine::GameObject& car)
    {
        return *car.GetComponent<engine::VehicleController>();
    }
    void Steps(int count)
    {
        for (int i = 0; i < count; ++i) {
            engine.Frame(engine::TimeState::FIXED_STEP);
        }
    }
    // Rounds to the nearest step, since 0.3 / 0.02 may come out just under 15.
    void Seconds(double seconds) { Steps(static_cast<int>(seconds / engine::TimeState::FIXED_STEP + 0.5)); }
};

} // namespace vehicletest
