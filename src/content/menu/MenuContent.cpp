#include "content/Scenes.h"

namespace content {

void RegisterMenuContent(engine::Engine&) {}

} // namespace content
