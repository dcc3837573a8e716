#pragma once

namespace engine {
class Engine;
}

namespace content {

// Registers the game's scenes in build-index order and the templates and pictures they use.
void RegisterGame(engine::Engine& engine);

} // namespace content
