#pragma once

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <vector>

namespace engine {

class Collider;

// A collider as part of a body's compound shape, with its box in the body's frame for trigger sweeps.
struct BodyPart
{
    Collider* collider = nullptr;
    btTransform local;         // in the body's (centre-of-mass) frame
    glm::vec3 boxCenter{0.0f}; // bounding box of the part in its own frame
    glm::vec3 boxHalf{0.0f};
    glm::vec3 previousCenter{0.0f}; // world centre after the previous step
    bool hasPrevious = false;
};

// Live Bullet side of a Rigidbody.
struct BodyState
{
    std::unique_ptr<btCompoundShape> compound;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::unique_ptr<btRigidBody> body;
    std::vector<BodyPart> parts;
    btVector3 size{0, 0, 0}; // m, extent of the shape along the body's own axes
    glm::vec3 writtenPosition{0.0f};
    glm::quat writtenRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool isInWorld = false;
    bool isShapeDirty = true;
};

} // namespace engine
