#include "content/Scenes.h"

namespace content {

void RegisterRaceScenes(engine::Engine&) {}

} // namespace content
