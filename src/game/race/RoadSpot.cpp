/*
 * Projects a world position onto the track's line and measures how far to the side of it the
 * position lies, in a frame flattened to the horizontal. An empty line yields the default axes and
 * zero width.
 */
#include "game/race/RoadSpot.h"

#include "engine/scene/GameObject.h"
#include "engine/vehicle/AiPath.h"

namespace {

glm::vec3 FlatUnit(glm::vec3 v, const glm::vec3& fallback)
{
    v.y = 0.0f;
    const float length = glm::length(v);
    // A near-vertical or zero vector has no flat direction to normalise.
    return length > 1e-4f ? v / length : fallback;
}

} // namespace

RoadSpot RoadSpot::Of(const engine::AiPath& path, const glm::vec3& position, int hint)
{
    RoadSpot spot;
    if (path.Count() == 0) {
        spot.centre = position;
        return spot;
    }
    spot.index = path.Nearest(position, hint);
    spot.centre = path.Point(spot.index);
    spot.direction = FlatUnit(path.Direction(spot.index), glm::vec3(0, 0, 1));
    // Forward +z, right +x: the right-hand side is the direction turned a quarter clockwise from above.
    spot.right = glm::vec3(spot.direction.z, 0.0f, -spot.direction.x);
    // With right (1, 0, 0), a point 3 m towards -x of the centre gives -3.
    spot.across = glm::dot(position - spot.centre, spot.right);
    spot.halfWidth = path.HalfWidth(spot.index);
    return spot;
}

const engine::AiPath* RoadSpot::FindPath()
{
    const engine::GameObject* object = engine::GameObject::Find(engine::AiPath::OBJECT_NAME);
    return object ? object->GetComponent<engine::AiPath>() : nullptr;
}
