/*
 * Registers the game's sounds with the engine's audio system: a table of effects, two loops for
 * each engine kind, then the music. Effects and engine loops are handed over as a name and a maker
 * function, not as finished clips. Players ask for a clip by that name, so a change here must be
 * matched wherever the sound is played.
 */
#include "content/Scenes.h"
#include "content/sound/MusicClips.h"
#include "content/sound/SoundClips.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"

namespace content {

void RegisterSoundContent(engine::Engine& engine)
{
    // Makers are plain function pointers; the lambdas that pick a side capture nothing, so they
    // convert to the same type.
    const std::pair<const char*, std::shared_ptr<engine::AudioClip> (*)()> effects[] = {
        {"nos", MakeNosClip},
        {"click", MakeClickClip},
        {"light", MakeLightClip},
        {"go", MakeGoClip},
        {"won", MakeWonClip},
        {"lost", MakeLostClip},
        {"impact", MakeImpactClip},
        {"skid", MakeSkidClip},
        {"intake", MakeIntakeClip},
        {"whine", MakeWhineClip},
        {"pop", MakePopClip},
        {"road", [] { return MakeRoadClip(true); }},
        {"road_r", [] { return MakeRoadClip(false); }},
        {"kerb", MakeKerbClip},
        {"offroad", MakeOffRoadClip},
        {"scrape", MakeScrapeClip},
        {"whoosh", MakeWhooshClip},
        {"wind_l", [] { return MakeWindClip(true); }},
        {"wind_r", [] { return MakeWindClip(false); }},
        {"focus", MakeFocusClip},
        {"back", MakeBackClip},
        {"purchase", MakePurchaseClip},
        {"locked", MakeLockedClip}};
    for (const auto& [name, make] : effects) {
        engine.audio.RegisterClip(name, make);
    }
    for (int kind = 0; kind < ENGINE_KIND_COUNT; ++kind) {
        const EngineKind engineKind = static_cast<EngineKind>(kind);
        // Captured by value, so each maker keeps its own kind after the loop has moved on.
        engine.audio.RegisterClip(EngineRecipe(engineKind).name,
                                  [engineKind] { return MakeEngineClip(engineKind); });
        engine.audio.RegisterClip(EngineRecipe(engineKind).offName,
                                  [engineKind] { return MakeEngineClip(engineKind, true); });
    }
    RegisterMusic(engine.audio);
}

} // namespace content
