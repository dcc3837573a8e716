/*
 * Stores a track's four collision bakes in one file and reads them back. WriteTrackBake takes them
 * from a prepared track; PrepareTrackData reads them through ReadTrackBake and passes each to its
 * collision mesh. Both sides rely on the same order of pieces.
 */
#include "content/tracks/TrackBake.h"

#include "content/tracks/TrackBuilder.h"
#include "engine/core/Log.h"
#include "engine/physics/CollisionBakeFile.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/platform/AssetFolder.h"

#include <filesystem>
#include <system_error>

namespace content {

std::string TrackBakePath(int trackNumber)
{
    return engine::BakedFolder() + "/track" + std::to_string(trackNumber) + ".collision";
}

bool WriteTrackBake(const PreparedTrack& track, const std::string& path, std::string& outError)
{
    // A track that failed to load has an error but no collision pieces to bake.
    if (!track.IsValid()) {
        outError = track.error;
        return false;
    }
    // PrepareTrackData picks bakes by position, so reordering these would give a piece another
    // one's bake.
    const engine::CollisionBake bakes[] = {track.roadCollision->Bake(), track.leftBarrierCollision->Bake(),
                                           track.rightBarrierCollision->Bake(),
                                           track.groundCollision->Bake()};
    return engine::WriteCollisionBakes(path, bakes, outError);
}

std::vector<engine::CollisionBake> ReadTrackBake(int trackNumber)
{
    const std::string path = TrackBakePath(trackNumber);
    // With an error code the check doesn't throw; a path that can't be examined counts as having
    // no bake.
    std::error_code missing;
    if (!std::filesystem::exists(path, missing)) {
        return {};
    }
    std::string error;
    std::vector<engine::CollisionBake> bakes = engine::ReadCollisionBakes(path, error);
    if (bakes.empty()) {
        engine::Debug::LogError("Track " + std::to_string(trackNumber) + "'s collision bake is refused (" +
                                error + "); the track builds its own");
    }
    return bakes;
}

} // namespace content
