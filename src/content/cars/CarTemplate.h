#pragma once

#include "content/cars/CarDescription.h"

#include <glm/glm.hpp>

#include <memory>

namespace engine {
class GameObject;
struct Material;
} // namespace engine

namespace content {

// The looks every car shares, made once for all ten.
struct CarMaterials
{
    std::shared_ptr<const engine::Material> paint;  // body, glass, lamps and livery: glossy
    std::shared_ptr<const engine::Material> tyres;  // wheels: a faint sheen on the rims
    std::shared_ptr<const engine::Material> flame;  // the nitro flame: see-through, its own light
    std::shared_ptr<const engine::Material> marker; // the markers above the cars: their own light

    static CarMaterials Make();
};

// Fills a car template: the root carries the Rigidbody, two box colliders (body and cabin), the
// VehicleController, the BrakeLights and the CarDetail; child "Chassis" carries the drawn body, its
// "TailLights", its four wheels and the ChassisLean; child "NOS" (inactive) the nitro flame.
void BuildCarTemplate(engine::GameObject& root, const CarDescription& description,
                      const CarMaterials& materials);

// A marker that rides above a car ("Misc/BlueTarget", "Misc/RedTarget"): a gem of radius size
// (m) pointing down at the roof from height (m above the road).
void BuildMarkerTemplate(engine::GameObject& root, const glm::vec4& colour, float size, float height,
                         const CarMaterials& materials);

} // namespace content
