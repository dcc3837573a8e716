#include "content/Scenes.h"

namespace content {

void RegisterLoadingScene(engine::Engine&) {}

} // namespace content
