#include "engine/audio/SoundListener.h"

#include "engine/core/Engine.h"

namespace engine {

void SoundListener::OnEnable()
{
    Engine::Current().audio.SetListener(&gameObject());
}

void SoundListener::OnDisable()
{
    Engine::Current().audio.ClearListener(&gameObject());
}

} // namespace engine
