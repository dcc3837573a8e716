#include "content/Scenes.h"

namespace content {

void RegisterMenuScene(engine::Engine&) {}

} // namespace content
