/*
 * Registers, by name, the callbacks that build each car and the two target markers. For a car, the
 * id picks both the description and the sound, and one set of materials is made up front and used
 * for cars and markers alike.
 */
#include "content/Scenes.h"
#include "content/cars/CarTemplate.h"
#include "content/cars/HideNearCamera.h"
#include "content/sound/CarSound.h"
#include "engine/Engine.h"

#include <string>

namespace content {

void RegisterCarContent(engine::Engine& engine)
{
    const CarMaterials materials = CarMaterials::Make();
    for (int id = 0; id < CAR_COUNT; ++id) {
        // Both captures are by value, because id and materials are locals that are gone if the
        // callback runs after this function returns.
        engine.resources.RegisterTemplate("Cars/" + std::to_string(id),
                                          [id, materials](engine::GameObject& root) {
                                              BuildCarTemplate(root, CarDescriptionFor(id), materials);
                                              AddCarSound(root, id);
                                          });
    }
    engine.resources.RegisterTemplate("Misc/BlueTarget", [materials](engine::GameObject& root) {
        // The player's own marker small and low, so it does not hide the road ahead.
        BuildMarkerTemplate(root, {0.2f, 0.55f, 1.0f, 1.0f}, 0.16f, 1.95f, materials);
    });
    engine.resources.RegisterTemplate("Misc/RedTarget", [materials](engine::GameObject& root) {
        BuildMarkerTemplate(root, {1.0f, 0.2f, 0.12f, 1.0f}, 0.26f, 2.3f, materials);
        root.AddComponent<HideNearCamera>();
    });
}

} // namespace content
