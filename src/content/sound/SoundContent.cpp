#include "content/Scenes.h"
#include "content/sound/SoundClips.h"

#include "engine/core/Engine.h"

namespace content {

void RegisterSoundContent(engine::Engine& engine)
{
    for (auto make : {MakeNosClip, MakeClickClip, MakeLightClip, MakeGoClip, MakeWonClip, MakeLostClip,
                      MakeImpactClip, MakeSkidClip}) {
        engine.audio.RegisterClip(make());
    }
    for (int kind = 0; kind < ENGINE_KIND_COUNT; ++kind) {
        engine.audio.RegisterClip(MakeEngineClip(static_cast<EngineKind>(kind)));
    }
}

} // namespace content
