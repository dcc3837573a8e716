#pragma once

#include "engine/core/MeshData.h"

#include <glm/glm.hpp>

#include <vector>

namespace content {

class Scatter;

// Appends flat-shaded low-poly solids to a mesh: every flat face gets vertices of its own with the
// normal of the face (shared by its triangles). Faces wind counter-clockwise seen from outside: the normal is
// cross(b - a, c - a). Colours are RGBA 0..1; the glow set last (0..1) makes the following faces
// shine in their own colour (lamps), and the ground shade darkens vertices near the ground (the
// baked contact darkening of trunks, walls and posts).
class MeshBuilder
{
public:
    explicit MeshBuilder(engine::MeshData& mesh) : mesh(mesh) {}

    void SetGlow(float value) { glow = value; }
    // Vertices at groundY are darkened by strength, fading to none at groundY + height.
    void SetGroundShade(float groundY, float height, float strength);
    void ClearGroundShade() { shadeStrength = 0.0f; }

    void Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec4& colour);
    // The triangles a-b-c and a-c-d: one face when they lie in one plane, else two.
    void Quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
              const glm::vec4& colour);
    // A quad with a colour per corner (smooth colour across a flat face).
    void Quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
              const glm::vec4 colours[4]);
    // A convex polygon, its points counter-clockwise seen from outside.
    void Polygon(const std::vector<glm::vec3>& points, const glm::vec4& colour);
    // The same polygon drawn on both sides (a thin card).
    void Card(const std::vector<glm::vec3>& points, const glm::vec4& colour);

    void Box(const glm::vec3& centre, const glm::vec3& size, const glm::vec4& colour);
    // A box turned by axes (its columns are the box's own x, y and z directions, unit length).
    void Box(const glm::mat3& axes, const glm::vec3& centre, const glm::vec3& size, const glm::vec4& colour);
    // A closed prism of sides faces around the axis from base to base + axis * length.
    void Cylinder(const glm::vec3& base, const glm::vec3& axis, float radius, float length, int sides,
                  const glm::vec4& colour);
    // A cone from a disc at base to the tip, with the disc closed.
    void Cone(const glm::vec3& base, const glm::vec3& tip, float radius, int sides, const glm::vec4& colour);
    // A frustum: rings of radius r0 at base and r1 at top, both closed unless isOpen (a band).
    void Frustum(const glm::vec3& base, const glm::vec3& top, float r0, float r1, int sides,
                 const glm::vec4& colour, bool isOpen = false);
    // A lumpy ball (twenty faces, each corner pushed in or out by up to lumpiness of its radius):
    // tree crowns, bushes, rocks.
    void Lump(const glm::vec3& centre, const glm::vec3& radii, float lumpiness, Scatter& scatter,
              const glm::vec4& colour);

    engine::MeshData& Mesh() { return mesh; }

private:
    void Vertex(const glm::vec3& p, const glm::vec3& normal, const glm::vec4& colour);

    engine::MeshData& mesh;
    float glow = 0.0f;
    float shadeGround = 0.0f;
    float shadeHeight = 1.0f;
    float shadeStrength = 0.0f;
};

// Two unit vectors at right angles to axis (unit), for rings around it.
void RingAxes(const glm::vec3& axis, glm::vec3& outU, glm::vec3& outV);

} // namespace content
