#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {
class MeshRenderer;
}
class RaceUI;

namespace content {

// On the start gantry: its lamps follow the race HUD's start lights (RaceUI on the object "RaceUI"):
// each lamp dark until its light comes on, then red; all green once the cars are released. Without a
// HUD the lamps stay dark.
class GantryLights : public engine::ComponentOf<GantryLights>
{
public:
    enum class Lamp
    {
        OFF,
        RED,
        GREEN
    };

    std::vector<engine::Weak<engine::MeshRenderer>> lamps; // in the order the lights come on
    glm::vec4 offColour{0.22f, 0.06f, 0.05f, 1.0f};
    glm::vec4 redColour{1.0f, 0.1f, 0.06f, 1.0f};
    glm::vec4 greenColour{0.1f, 1.0f, 0.15f, 1.0f};
    float litGlow = 2.4f; // how brightly a lit lamp shines in its own colour

    void LateUpdate() override;
    // What lamp k shows now.
    Lamp StateOf(int k) const;

private:
    RaceUI* Hud();
    engine::Weak<RaceUI> hud;
};

} // namespace content
