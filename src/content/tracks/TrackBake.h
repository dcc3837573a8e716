#pragma once

#include "engine/physics/CollisionBake.h"

#include <string>
#include <vector>

namespace content {

struct PreparedTrack;

// A track's collision bake: Bullet's trees and internal edges of its collision pieces (road, left and
// right barrier, ground, in that order), made by the build from the track files, so that a race's
// loading does not make them again. Each piece's bake names the triangles it was made from: a track
// whose geometry differs (another data folder, a newer builder) builds its own and loses nothing.
std::string TrackBakePath(int trackNumber);
bool WriteTrackBake(const PreparedTrack& track, const std::string& path, std::string& outError);
// The bakes of track trackNumber's pieces, or none: no file (a build that has none), or a refused one,
// which logs one error line.
std::vector<engine::CollisionBake> ReadTrackBake(int trackNumber);

} // namespace content
