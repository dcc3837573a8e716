#include "content/Scenes.h"

#include "engine/core/Engine.h"

namespace content {

void RegisterStartupScene(engine::Engine& engine)
{
    engine.scenes.Register("Startup", [](const std::shared_ptr<void>&) {});
}

} // namespace content
