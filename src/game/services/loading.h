#pragma once

#include "engine/scene/Component.h"

// Timer of the start-up scene: three seconds of game time after it starts, the menu replaces it.
class loading : public engine::ComponentOf<loading>
{
public:
    static constexpr double STARTUP_SECONDS = 3.0;

    void Start() override;
    void LoadScene();
};
