/*
 * Fills the engine with the game's content, one area after another.
 */
#include "content/Scenes.h"

namespace content {

void RegisterGame(engine::Engine& engine)
{
    RegisterCarContent(engine);
    RegisterTrackContent(engine);
    RegisterRaceContent(engine);
    RegisterUiContent(engine);
    RegisterMenuContent(engine);
    RegisterSoundContent(engine);
    // The order of these four calls settles the scenes' build indexes, so they must not be
    // swapped.
    RegisterStartupScene(engine);
    RegisterMenuScene(engine);
    RegisterLoadingScene(engine);
    RegisterRaceScenes(engine);
}

} // namespace content
