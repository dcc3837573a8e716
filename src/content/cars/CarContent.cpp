#include "content/Scenes.h"
#include "content/cars/CarTemplate.h"
#include "content/sound/CarSound.h"
#include "engine/core/Engine.h"

#include <string>

namespace content {

void RegisterCarContent(engine::Engine& engine)
{
    for (int id = 0; id < CAR_COUNT; ++id) {
        engine.resources.RegisterTemplate("Cars/" + std::to_string(id), [id](engine::GameObject& root) {
            BuildCarTemplate(root, CarDescriptionFor(id));
            AddCarSound(root, id);
        });
    }
    engine.resources.RegisterTemplate("Misc/BlueTarget", [](engine::GameObject& root) {
        BuildMarkerTemplate(root, {0.15f, 0.45f, 1.0f, 0.9f});
    });
    engine.resources.RegisterTemplate("Misc/RedTarget", [](engine::GameObject& root) {
        BuildMarkerTemplate(root, {1.0f, 0.15f, 0.1f, 0.9f});
    });
}

} // namespace content
