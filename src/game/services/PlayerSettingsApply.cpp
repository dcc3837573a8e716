/*
 * Hands each stored setting to the system that carries it out: audio, texts, then drawing. Nothing
 * is kept here, so calling it again with changed settings is enough.
 */
#include "game/services/PlayerSettingsApply.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "game/services/LocalText.h"

void ApplyPlayerSettings(const PlayerSettings& settings)
{
    engine::AudioSystem& audio = engine::Engine::Current().audio;
    // The stored volumes run up to VOLUME_MAX and the mix takes shares of it: half of VOLUME_MAX
    // gives 0.5.
    const float full = static_cast<float>(PlayerSettings::VOLUME_MAX);
    audio.SetEffectsVolume(static_cast<float>(settings.effectsVolume) / full);
    audio.SetMusicVolume(static_cast<float>(settings.musicVolume) / full);
    LocalText::RefreshAll();
    if (auto* renderer = engine::Engine::Current().FindSystem<engine::Renderer>()) {
        renderer->Apply(engine::RenderSettings::ForQuality(GraphicsQualityOf(settings)));
    }
}

engine::GraphicsQuality GraphicsQualityOf(const PlayerSettings& settings)
{
    return settings.quality == PlayerSettings::Quality::LOW ? engine::GraphicsQuality::LOW
                                                            : engine::GraphicsQuality::HIGH;
}
