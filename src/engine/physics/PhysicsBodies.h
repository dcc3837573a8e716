#pragma once

#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"

#include <LinearMath/btTransform.h>

namespace engine {

// World pose of a transform, and offsets, in Bullet's terms.
inline btTransform PoseOf(const Transform& t)
{
    return ToBt(t.Position(), t.Rotation());
}
inline btTransform Offset(const glm::vec3& offset)
{
    return btTransform(btQuaternion::getIdentity(), ToBt(offset));
}
// Where a collider's shape sits in its object's space.
glm::vec3 ColliderCenter(const Collider& collider);

} // namespace engine
