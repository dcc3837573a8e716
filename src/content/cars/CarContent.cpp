#include "content/Scenes.h"

namespace content {

void RegisterCarContent(engine::Engine&) {}

} // namespace content
