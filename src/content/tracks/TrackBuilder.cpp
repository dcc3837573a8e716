/*
 * Turns track data into a drivable track in two stages. PrepareTrack loads the file and
 * PrepareTrackData makes the centre line, meshes, collision shapes and optional dressing, without
 * creating scene objects. BuildTrack then creates the surfaces, waypoints, starting grid and AI
 * path from that result. A load failure travels inside the PreparedTrack as its error text, and
 * BuildTrack logs it and returns null.
 */
#include "content/tracks/TrackBuilder.h"

#include "content/tracks/TrackBake.h"
#include "content/tracks/TrackDresser.h"

#include "engine/core/Alongside.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/platform/AssetFolder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/vehicle/AiPath.h"
#include "game/race/RaceObjects.h"

#include <glm/gtc/quaternion.hpp>

#include <initializer_list>

namespace content {

namespace {

constexpr float SAMPLE_SPACING = LINE_SPACING;
constexpr float WAYPOINT_HEIGHT = 8.0f;  // m; reaches from below the road to above any car
constexpr float WAYPOINT_DEPTH = 4.0f;   // m along the road
constexpr float GRID_FIRST_ROW = 8.0f;   // m behind the line
constexpr float GRID_ROW_SPACING = 9.0f; // m between rows
constexpr float GRID_STAGGER = 4.5f;     // m the right column sits behind the left
constexpr float GRID_LIFT = 0.5f;        // m above the road; cars settle onto their wheels

// The direction must be neither zero, which can't be normalised, nor vertical, which leaves the
// look-at without a sideways axis.
glm::quat Facing(const glm::vec3& direction)
{
    // Our forward is +Z; glm's look-at looks down -Z.
    return glm::quatLookAt(-glm::normalize(direction), glm::vec3(0, 1, 0));
}

// A drawn surface with a mesh collider for each of its collision pieces.
engine::GameObject& AddSurface(engine::GameObject& parent, const char* name,
                               const std::shared_ptr<engine::MeshData>& mesh,
                               std::initializer_list<std::shared_ptr<engine::CollisionMesh>> pieces)
{
    engine::GameObject& object = engine::GameObject::Create(name, &parent.transform());
    object.AddComponent<engine::MeshRenderer>().mesh = mesh;
    // The barriers pass two pieces, so one object carries two colliders that share the drawn mesh.
    for (const std::shared_ptr<engine::CollisionMesh>& piece : pieces) {
        auto& collider = object.AddComponent<engine::MeshCollider>();
        collider.mesh = mesh;
        collider.collisionMesh = piece;
    }
    return object;
}

void BuildWaypoints(const PreparedTrack& track)
{
    engine::GameObject& container = engine::GameObject::Create(RaceObjects::WAYPOINTS);
    const CentreLine& line = track.line;
    const int count = track.data.waypointCount;
    // Covers the road, both shoulders and 1 m beyond each side: a 12 m road with 1.5 m shoulders
    // gives 17 m.
    const float span = track.data.roadWidth + 2.0f * track.data.shoulder + 2.0f;
    for (int k = 0; k < count; ++k) {
        // Spreads the waypoints evenly by sample, with waypoint 0 on sample 0: for 16 waypoints on
        // 1000 samples, k = 3 lands on sample 187. The product is taken in long long so that it
        // can't overflow an int.
        const int index = line.Wrap(static_cast<int>(static_cast<long long>(k) * line.Count() / count));
        engine::GameObject& waypoint =
            engine::GameObject::Create(RaceObjects::WaypointName(k), &container.transform());
        waypoint.tag = RaceObjects::WAYPOINT_TAG;
        waypoint.transform().SetPositionAndRotation(line.positions[index], Facing(line.directions[index]));
        auto& trigger = waypoint.AddComponent<engine::BoxCollider>();
        trigger.isTrigger = true;
        trigger.size = {span, WAYPOINT_HEIGHT, WAYPOINT_DEPTH};
        // Centred 2.5 m up, the 8 m box runs from 1.5 m below the road to 6.5 m above it, so a dip
        // or a raised edge doesn't open a gap under it.
        trigger.center = {0.0f, WAYPOINT_HEIGHT * 0.5f - 1.5f, 0.0f};
    }
}

void BuildGrid(const PreparedTrack& track)
{
    engine::GameObject& grid = engine::GameObject::Create(RaceObjects::START_POSITIONS);
    for (int slot = 0; slot < GRID_SLOTS; ++slot) {
        glm::vec3 direction;
        const glm::vec3 place = GridSlotPosition(track.data, track.line, slot, direction);
        engine::GameObject& slotObject =
            engine::GameObject::Create("Start " + std::to_string(slot), &grid.transform());
        slotObject.transform().SetPositionAndRotation(place, Facing(direction));
    }
}

void BuildAiPath(const PreparedTrack& track)
{
    engine::GameObject& object = engine::GameObject::Create(engine::AiPath::OBJECT_NAME);
    auto& path = object.AddComponent<engine::AiPath>();
    path.points = track.line.positions;
    // One half-width for each point, so the two arrays must stay the same length.
    path.halfWidths.assign(track.line.positions.size(), track.data.roadWidth * 0.5f);
    path.pace = track.data.aiPace;
}

} // namespace

// Even slots stand left of the centre line and odd ones right, two to a row. Slot 3 is in row 1 on
// the right, so it sits 8 + 9 + 4.5 = 21.5 m behind the line; slots 0 to 2 sit at 8, 12.5 and 17
// m. On a 12 m road each column is 2.64 m from the centre.
glm::vec3 GridSlotPosition(const TrackData& data, const CentreLine& line, int slot, glm::vec3& outDirection)
{
    const float lateral = data.roadWidth * 0.22f;
    const int row = slot / 2;
    const bool isRight = slot % 2 == 1;
    const float behind =
        GRID_FIRST_ROW + GRID_ROW_SPACING * static_cast<float>(row) + (isRight ? GRID_STAGGER : 0.0f);
    // Uses the line's real spacing, which can be a little less than the one asked for. The index
    // is negative because the grid lies before sample 0, and Wrap brings it round to the end of
    // the loop: at 2 m spacing, 21.5 m becomes -11.
    const int index = line.Wrap(-static_cast<int>(std::lround(behind / line.spacing)));
    outDirection = line.directions[index];
    return line.positions[index] + line.rights[index] * (isRight ? lateral : -lateral) +
           glm::vec3(0.0f, GRID_LIFT, 0.0f);
}

std::string TrackFilePath(int trackNumber)
{
    return engine::AssetFolder() + "/tracks/track" + std::to_string(trackNumber) + ".json";
}

std::shared_ptr<PreparedTrack> PrepareTrackData(TrackData data, int trackNumber, bool isDrawn)
{
    auto prepared = std::make_shared<PreparedTrack>();
    prepared->trackNumber = trackNumber;
    prepared->data = std::move(data);
    // Read from prepared->data, since the parameter has been moved from; the meshes in turn need
    // the finished line.
    prepared->line = CentreLine::Through(prepared->data.points, SAMPLE_SPACING);
    prepared->meshes = MakeTrackMeshes(prepared->data, prepared->line);
    // The collision shapes (trees, internal edges, grids) are most of a track's making: from the build's
    // bake where it has one for these triangles, else made side by side.
    const std::vector<engine::CollisionBake> bakes =
        trackNumber >= 0 ? ReadTrackBake(trackNumber) : std::vector<engine::CollisionBake>();
    // Returns null for a piece without a bake. The pointers lead into bakes, which must stay alive
    // and unchanged until the tasks below are done.
    const auto bake = [&bakes](std::size_t piece) { return piece < bakes.size() ? &bakes[piece] : nullptr; };
    const TrackMeshes& meshes = prepared->meshes;
    // The barrier mesh holds the left side's triangles first and then as many for the right: of
    // 2000, the left piece takes 0 to 999 and the right 1000 to 1999.
    const std::size_t half = meshes.barriers->TriangleCount() / 2;
    using Piece = std::shared_ptr<engine::CollisionMesh>;
    // The tasks read prepared and the other locals by reference, so its data, line and meshes must
    // not change until each get() below has returned.
    auto road = engine::RunAlongside([&] {
        return std::make_shared<engine::CollisionMesh>(*meshes.road, 0, meshes.road->TriangleCount(),
                                                       bake(0));
    });
    auto left = engine::RunAlongside(
        [&] { return std::make_shared<engine::CollisionMesh>(*meshes.barriers, 0, half, bake(1)); });
    auto right = engine::RunAlongside(
        [&] { return std::make_shared<engine::CollisionMesh>(*meshes.barriers, half, half, bake(2)); });
    // The dressing, for runs that draw, alongside too.
    std::future<std::shared_ptr<TrackDressing>> dressing;
    if (isDrawn) {
        dressing =
            engine::RunAlongside([&prepared] { return MakeTrackDressing(prepared->data, prepared->line); });
    }
    // Made on the calling thread while the other pieces are under way.
    prepared->groundCollision =
        std::make_shared<engine::CollisionMesh>(*meshes.ground, 0, meshes.ground->TriangleCount(), bake(3));
    // Each get() waits for its task and can be called only once.
    prepared->roadCollision = Piece(road.get());
    prepared->leftBarrierCollision = Piece(left.get());
    prepared->rightBarrierCollision = Piece(right.get());
    // The future is empty when nothing is drawn, and get() on an empty one is not allowed.
    if (dressing.valid()) {
        prepared->dressing = dressing.get();
    }
    return prepared;
}

std::shared_ptr<PreparedTrack> PrepareTrack(int trackNumber, bool isDrawn)
{
    std::string error;
    std::optional<TrackData> data = LoadTrackData(TrackFilePath(trackNumber), error);
    if (!data) {
        // Returns an object that carries the error, not null, so that the caller still learns the
        // reason and the track number.
        auto failed = std::make_shared<PreparedTrack>();
        failed->trackNumber = trackNumber;
        failed->error = error;
        return failed;
    }
    return PrepareTrackData(std::move(*data), trackNumber, isDrawn);
}

engine::GameObject* BuildTrack(const std::shared_ptr<const PreparedTrack>& prepared)
{
    // Null has no error text of its own, so it gets a general message.
    if (!prepared || !prepared->IsValid()) {
        engine::Debug::LogError(prepared ? prepared->error : std::string("No track to build"));
        return nullptr;
    }
    engine::GameObject& root = engine::GameObject::Create("Track");
    // Flat surfaces cast no shadow worth its cost.
    AddSurface(root, "Road", prepared->meshes.road, {prepared->roadCollision})
        .GetComponent<engine::MeshRenderer>()
        ->castsShadows = false;
    AddSurface(root, "Barriers", prepared->meshes.barriers,
               {prepared->leftBarrierCollision, prepared->rightBarrierCollision});
    AddSurface(root, "Ground", prepared->meshes.ground, {prepared->groundCollision})
        .GetComponent<engine::MeshRenderer>()
        ->castsShadows = false;
    root.AddComponent<TrackDresser>().track = prepared;
    // These three create their own objects outside the "Track" root, so removing the returned
    // object alone would leave the waypoints, grid and AI path in the scene.
    BuildWaypoints(*prepared);
    BuildGrid(*prepared);
    BuildAiPath(*prepared);
    return &root;
}

// Prepares and builds in one blocking call; a track file that doesn't load ends in a logged error
// and null.
engine::GameObject* BuildTrack(int trackNumber)
{
    return BuildTrack(PrepareTrack(trackNumber));
}

} // namespace content
