#pragma once

#include "content/tracks/TrackLook.h"

#include <glm/glm.hpp>

namespace content {

class MeshBuilder;
class Scatter;

// The things that stand beside a track, each made of a few dozen flat-shaded triangles in the track's
// palette and appended to a builder in world space. base is the foot on the field; facing is the
// horizontal unit direction the thing's front looks along.
void AddTree(MeshBuilder& builder, TreeKind kind, const glm::vec3& base, float scale, Scatter& scatter,
             const TrackLook& look);
void AddRock(MeshBuilder& builder, const glm::vec3& base, float size, Scatter& scatter,
             const TrackLook& look);
void AddBush(MeshBuilder& builder, const glm::vec3& base, float size, Scatter& scatter,
             const TrackLook& look);
// A street lamp whose arm reaches along facing (over the road).
void AddLampPost(MeshBuilder& builder, const glm::vec3& base, const glm::vec3& facing, const TrackLook& look);
void AddBillboard(MeshBuilder& builder, const glm::vec3& base, const glm::vec3& facing, Scatter& scatter,
                  const TrackLook& look);
// A grandstand of length metres along along, its seats facing facing.
void AddStand(MeshBuilder& builder, const glm::vec3& base, const glm::vec3& facing, float length,
              Scatter& scatter, const TrackLook& look);
void AddBuilding(MeshBuilder& builder, const glm::vec3& base, const glm::vec3& facing, Scatter& scatter,
                 const TrackLook& look);
void AddContainers(MeshBuilder& builder, const glm::vec3& base, const glm::vec3& facing, Scatter& scatter,
                   const TrackLook& look);

// How far a thing reaches from its base on the field, for keeping it off the road, m.
float TreeRadius(TreeKind kind, float scale);

} // namespace content
