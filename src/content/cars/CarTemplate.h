#pragma once

#include "content/cars/CarDescription.h"

namespace engine {
class GameObject;
}

namespace content {

// Fills a car template: the root carries the Rigidbody, two box colliders (body and cabin), the
// VehicleController; child "Chassis" carries the drawn body with its wheels and the ChassisLean;
// child "NOS" (inactive) the nitro flame.
void BuildCarTemplate(engine::GameObject& root, const CarDescription& description);

// A marker that rides above a car ("Misc/BlueTarget", "Misc/RedTarget").
void BuildMarkerTemplate(engine::GameObject& root, const glm::vec4& colour);

} // namespace content
