#pragma once

#include "content/tracks/CentreLine.h"
#include "content/tracks/TrackData.h"
#include "content/tracks/TrackDressing.h"
#include "content/tracks/TrackMeshes.h"

#include <memory>
#include <string>

namespace engine {
class CollisionMesh;
class GameObject;
} // namespace engine

namespace content {

constexpr int TRACK_COUNT = 8;
constexpr int GRID_SLOTS = 12;
constexpr float LINE_SPACING = 2.0f; // m between the centre line's samples, the points of "AIPath"

// Everything about a track that can be made off the main thread: its data, centre line, meshes and
// collision shapes, and for runs that draw its dressing. error is set (and the rest empty) when the
// track file is missing or bad.
struct PreparedTrack
{
    int trackNumber = -1;
    std::string error;
    TrackData data;
    CentreLine line;
    TrackMeshes meshes;
    std::shared_ptr<engine::CollisionMesh> roadCollision;
    std::shared_ptr<engine::CollisionMesh> leftBarrierCollision; // the first half of meshes.barriers
    std::shared_ptr<engine::CollisionMesh> rightBarrierCollision;
    std::shared_ptr<engine::CollisionMesh> groundCollision;
    std::shared_ptr<const TrackDressing> dressing; // null unless prepared for drawing

    bool IsValid() const { return error.empty(); }
};

// assets/tracks/trackN.json
std::string TrackFilePath(int trackNumber);

// Where grid slot 0..GRID_SLOTS-1 stands (lifted above the road, the cars settle onto their wheels)
// and the way it faces.
glm::vec3 GridSlotPosition(const TrackData& data, const CentreLine& line, int slot, glm::vec3& outDirection);

// Reads and builds a track's geometry and collision, and its dressing when isDrawn; safe on a
// background thread. The collision shapes and the dressing are built side by side on threads of their
// own.
std::shared_ptr<PreparedTrack> PrepareTrack(int trackNumber, bool isDrawn = false);
std::shared_ptr<PreparedTrack> PrepareTrackData(TrackData data, int trackNumber = -1, bool isDrawn = false);

// Creates the track's objects in the current scene, on the main thread. Root objects:
//   "Track"               with children "Road" (MeshCollider), "Barriers" (two MeshColliders, left and
//                         right), "Ground" (MeshCollider), and the TrackDresser that dresses it when drawn
//   "Waypoints Container" children "Waypoint 0" (on the start/finish line), "Waypoint 1", ... in
//                         driving order, tag "waypoint", box triggers across road and verges
//   "StartPositions"      GRID_SLOTS grid slots behind the line, front row first
//   "AIPath"              the AiPath that AiDriver follows (engine::AiPath::OBJECT_NAME)
// A track that failed to prepare logs its error and builds nothing; returns the "Track" root or null.
engine::GameObject* BuildTrack(const std::shared_ptr<const PreparedTrack>& prepared);
engine::GameObject* BuildTrack(int trackNumber);

} // namespace content
