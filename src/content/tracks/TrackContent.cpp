#include "content/Scenes.h"

namespace content {

void RegisterTrackContent(engine::Engine&) {}

} // namespace content
