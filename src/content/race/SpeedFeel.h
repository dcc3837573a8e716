#pragma once

#include "engine/scene/Component.h"

namespace content {

// On the race camera, beside its ScreenEffect: stirs the view with the followed car's speed. Near
// its top speed and where its wheels run over the road's edge (the kerbs) the view shakes a little;
// while its nitro burns, the view widens more, streaks rush past and the screen's edges glow. It only
// reads the race, so a race runs the same drawn or not.
class SpeedFeel : public engine::ComponentOf<SpeedFeel>
{
public:
    void LateUpdate() override;

private:
    float nitro = 0.0f; // 0..1, eased in and out
    float kerb = 0.0f;  // 0..1, eased
};

} // namespace content
