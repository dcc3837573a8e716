/*
 * Registers the component's object as listener on enable and passes the same object to clear it on
 * disable.
 */
#include "engine/audio/SoundListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/EngineCore.h"

namespace engine {

void SoundListener::OnEnable()
{
    EngineCore::Current().Part<AudioSystem>().SetListener(&gameObject());
}

void SoundListener::OnDisable()
{
    EngineCore::Current().Part<AudioSystem>().ClearListener(&gameObject());
}

} // namespace engine
