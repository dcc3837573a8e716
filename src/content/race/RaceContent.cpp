#include "content/Scenes.h"

namespace content {

void RegisterRaceContent(engine::Engine&) {}

} // namespace content
