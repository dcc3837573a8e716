#include "game/services/PlayerSettingsApply.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "game/services/LocalText.h"

void ApplyPlayerSettings(const PlayerSettings& settings)
{
    engine::AudioSystem& audio = engine::Engine::Current().audio;
    const float full = static_cast<float>(PlayerSettings::VOLUME_MAX);
    audio.SetEffectsVolume(static_cast<float>(settings.effectsVolume) / full);
    audio.SetMusicVolume(static_cast<float>(settings.musicVolume) / full);
    LocalText::RefreshAll();
}
