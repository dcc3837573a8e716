#pragma once

#include "content/cars/CarDescription.h"
#include "engine/core/MeshData.h"

#include <memory>
#include <vector>

namespace content {

class MeshBuilder;

constexpr float CAR_GROUND_CLEARANCE = 0.25f; // m from the road to the body colliders' underside

// The drawn parts of one car, in the car root's space (+Z forward, +X right, road at y 0).
struct CarMeshes
{
    std::shared_ptr<engine::MeshData> body;       // paint, glass, head lamps, livery, wing
    std::shared_ptr<engine::MeshData> farBody;    // a plainer body with the wheels built in, for afar
    std::shared_ptr<engine::MeshData> tailLights; // their own mesh, so they can shine brighter
    std::shared_ptr<engine::MeshData> leftWheel;  // one wheel about its centre, axle along X, rim to -X
    std::shared_ptr<engine::MeshData> rightWheel; // the same with its rim to +X
    std::shared_ptr<engine::MeshData> flame;      // the nitro flames, pointing back from the exhausts
};

// The shape every part of a car is placed by: heights, lengths and where the wheels are.
struct CarFrame
{
    float halfLength = 2.2f;
    float halfWidth = 0.92f; // of the drawn body between the wheels
    float sillY = 0.22f;     // underside of the drawn body
    float sillTopY = 0.35f;  // top of the dark sill
    float topY = 0.9f;       // waist, where the glasshouse stands
    float noseTopY = 0.7f;
    float tailTopY = 0.85f;
    float roofY = 1.3f;
    float frontAxleZ = 1.3f;
    float rearAxleZ = -1.3f;
    float cabinRearZ = -1.0f; // the glasshouse's foot at the back
    float cabinFrontZ = 0.6f; // the windscreen's foot
    float roofRearZ = -0.7f;
    float roofFrontZ = 0.1f;
    float wheelRadius = 0.34f;
    float archRadius = 0.4f;
    float hipFlare = 0.04f;

    static CarFrame Of(const CarDescription& d);
    float HalfWidthAt(float z) const;
    float TopAt(float z) const;
    // Where the wheel arch lifts the body's lower edge at z; sillY outside the arches.
    float SideBottomAt(float z) const;
};

CarMeshes MakeCarMeshes(const CarDescription& description);

// Across the car from its centre line to the physics wheels' centres, m.
float WheelHalfTrack(const CarDescription& description);

// Parts of the body, in CarParts.cpp and CarLivery.cpp.
// isPlain: for the far body, plain panes without edges and pillars.
void AddGlasshouse(MeshBuilder& builder, const CarDescription& d, const CarFrame& f, bool isPlain);
void AddLamps(MeshBuilder& builder, const CarDescription& d, const CarFrame& f);
void AddWing(MeshBuilder& builder, const CarDescription& d, const CarFrame& f);
void AddExhausts(MeshBuilder& builder, const CarFrame& f);
void AddNumbers(MeshBuilder& builder, const CarDescription& d, const CarFrame& f);
std::shared_ptr<engine::MeshData> MakeTailLightMesh(const CarFrame& f);
// side -1: a left wheel, rim toward -X; 1: a right one.
std::shared_ptr<engine::MeshData> MakeWheelMesh(const CarDescription& d, float side);
std::shared_ptr<engine::MeshData> MakeFlameMesh();
// A flat polygon turned to face along facing, whatever order its points came in.
void AddFacingPolygon(MeshBuilder& builder, const std::vector<glm::vec3>& points, const glm::vec3& facing,
                      const glm::vec4& colour);

// Across the car from its centre line, where the nitro flames and the exhausts sit, m.
constexpr float EXHAUST_X = 0.48f;
// How far the drawn wheels sit outside the physics wheels, so they fill the arches, m.
constexpr float WHEEL_OUTSET = 0.03f;

} // namespace content
