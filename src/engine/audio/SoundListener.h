#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Marks its object as the listener's ears: the audio system hears placed sounds from this object's
// position and axes while it is active. Put it on the camera the player looks through.
class SoundListener : public ComponentOf<SoundListener>
{
public:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
