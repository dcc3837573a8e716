/*
 * Gives physics tests a running engine and short helpers for building a scene of boxes, triggers
 * and bodies. A test makes objects, adds parts to them, and calls Steps to let the physics run.
 * Objects passed to Listen write their trigger events into one shared list, which Count searches.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace physicstest {

// Notes every trigger-enter it receives as "receiver<-other".
class TriggerLog : public engine::ComponentOf<TriggerLog>
{
public:
    // Not owned. It must be set before the first trigger event, as OnTriggerEnter uses it
    // unchecked; Listen does so.
    std::vector<std::string>* seen = nullptr;
    void OnTriggerEnter(engine::Collider& other) override
    {
        seen->push_back(gameObject().name + "<-" + other.gameObject().name);
    }
};

class PhysicsTest : public ::testing::Test
{
protected:
    engine::Engine engine;
    std::vector<std::string> seen;

    engine::PhysicsWorld& World() { return engine.System<engine::PhysicsWorld>(); }
    // Each frame is exactly one fixed step long, so at normal time scale count is the number of
    // physics steps: 50 make one second.
    void Steps(int count)
    {
        for (int i = 0; i < count; ++i) {
            engine.Frame(engine::TimeState::FIXED_STEP);
        }
    }
    engine::GameObject& Make(const std::string& name, const glm::vec3& position = glm::vec3(0.0f),
                             engine::GameObject* parent = nullptr)
    {
        engine::GameObject& object =
            engine::GameObject::Create(name, parent ? &parent->transform() : nullptr);
        object.transform().SetPosition(position);
        return object;
    }
    engine::BoxCollider& Box(engine::GameObject& object, const glm::vec3& size, const glm::vec3& center = {})
    {
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.size = size;
        box.center = center;
        return box;
    }
    engine::BoxCollider& Trigger(engine::GameObject& object, const glm::vec3& size)
    {
        auto& box = Box(object, size);
        box.isTrigger = true;
        return box;
    }
    engine::Rigidbody& Body(engine::GameObject& object, float mass = 1.0f)
    {
        auto& body = object.AddComponent<engine::Rigidbody>();
        body.mass = mass;
        // No damping, so that a spin set by a test does not fade.
        body.angularDamping = 0.0f;
        return body;
    }
    void Listen(engine::GameObject& object) { object.AddComponent<TriggerLog>().seen = &seen; }
    // Counts exact matches of "receiver<-other", so an event sent twice shows up as 2.
    int Count(const std::string& entry) const
    {
        return static_cast<int>(std::count(seen.begin(), seen.end(), entry));
    }
};

} // namespace physicstest
