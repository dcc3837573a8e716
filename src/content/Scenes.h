#pragma once

namespace engine {
class Engine;
}

namespace content {

// Registers the game's scenes in build-index order (0 the start-up scene, 1 "MainScreen", 2 "loadGame",
// 3 to 10 "Track0" to "Track7") and the templates and pictures they use.
void RegisterGame(engine::Engine& engine);

// Each area of content registers its own part; RegisterGame calls them in this order.
void RegisterCarContent(engine::Engine& engine);   // "Cars/0".."Cars/9", "Misc/BlueTarget", "Misc/RedTarget"
void RegisterTrackContent(engine::Engine& engine); // track data for the race scenes
void RegisterRaceContent(engine::Engine& engine);  // "Misc/Race"
void RegisterUiContent(engine::Engine& engine);    // the 2D layer's icons and pieces, "Icons/..", "UI/.."
void RegisterMenuContent(engine::Engine& engine);  // thumbnails, avatar pictures
void RegisterSoundContent(engine::Engine& engine); // the sound clips
void RegisterStartupScene(engine::Engine& engine); // scene 0
void RegisterMenuScene(engine::Engine& engine);    // scene 1 "MainScreen"
void RegisterLoadingScene(engine::Engine& engine); // scene 2 "loadGame"
void RegisterRaceScenes(engine::Engine& engine);   // scenes 3..10 "Track0".."Track7"

} // namespace content
