#pragma once

#include "engine/core/Picture.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace content {

// The menu's pictures, drawn by code: track thumbnails and driver avatars.
// A track seen from above: its road along the outline (x, z in metres) over its ground colour.
std::shared_ptr<engine::Picture> MakeTrackThumbnail(int trackNumber, const std::vector<glm::vec2>& outline,
                                                    glm::vec3 groundColour);
// A closed outline (x, z in metres) standing in for a track whose data is not at hand.
std::vector<glm::vec2> SketchTrackOutline(int trackNumber);
std::shared_ptr<engine::Picture> MakeAvatarPicture(int avatarId);

} // namespace content
