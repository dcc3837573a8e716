#include "content/Scenes.h"

namespace content {

// Tracks are files read when their race scene loads (see TrackBuilder.h); nothing to register ahead.
void RegisterTrackContent(engine::Engine&) {}

} // namespace content
