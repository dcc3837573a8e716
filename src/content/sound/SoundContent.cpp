#include "content/Scenes.h"
#include "content/sound/SoundClips.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"

namespace content {

void RegisterSoundContent(engine::Engine& engine)
{
    const std::pair<const char*, std::shared_ptr<engine::AudioClip> (*)()> effects[] = {
        {"nos", MakeNosClip}, {"click", MakeClickClip}, {"light", MakeLightClip},   {"go", MakeGoClip},
        {"won", MakeWonClip}, {"lost", MakeLostClip},   {"impact", MakeImpactClip}, {"skid", MakeSkidClip}};
    for (const auto& [name, make] : effects) {
        engine.audio.RegisterClip(name, make);
    }
    for (int kind = 0; kind < ENGINE_KIND_COUNT; ++kind) {
        const EngineKind engineKind = static_cast<EngineKind>(kind);
        engine.audio.RegisterClip(EngineRecipe(engineKind).name,
                                  [engineKind] { return MakeEngineClip(engineKind); });
    }
}

} // namespace content
