#pragma once

#include "engine/core/Picture.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace engine {
class Engine;
}

namespace content {

// The HUD map's road: the track's line from above as a light ribbon with a dark rim on a clear ground,
// laid out as the map lays out its car marks (MapFrame), with the start/finish line marked.
std::shared_ptr<engine::Picture> MakeTrackMapPicture(int trackNumber, const std::vector<glm::vec3>& line,
                                                     float roadWidth);

// Registers "TrackMaps/0".."TrackMaps/7", each made from its track file when first shown.
void RegisterTrackMapPictures(engine::Engine& engine);

} // namespace content
