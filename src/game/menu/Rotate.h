#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

// Spins its object about the vertical axis at a constant rate of game time, holding the other two
// angles where they started.
class Rotate : public engine::ComponentOf<Rotate>
{
public:
    static constexpr float DEGREES_PER_SECOND = 100.0f;

    glm::vec3 angle{0.0f}; // Euler angles, degrees

    void Start() override;
    void Update() override;
};
