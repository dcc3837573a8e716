#include "content/Scenes.h"

namespace content {

void RegisterSoundContent(engine::Engine&) {}

} // namespace content
