#pragma once

#include "engine/core/Picture.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace engine {

// How a surface is shaded. One material is shared by every renderer that uses it (a car's paint, a
// track's asphalt); a MeshRenderer's own tint and emission vary it per object without a copy.
// The lit colour of a pixel is
//   vertex colour x color x texture, lit by the sun (with its shadow) and the sky/ground ambient,
//   plus emission and the vertex glow, then hazed by the fog with distance.
struct Material
{
    std::string name;
    glm::vec4 color{1.0f};                  // multiplies the vertex colour (alpha too)
    std::shared_ptr<const Picture> texture; // sampled at the mesh's texCoords; none: plain white
    glm::vec3 emission{0.0f};               // light of its own, added after lighting (lamps): 0..4
    float gloss = 0.0f;                     // 0..1: strength of the sun's highlight (paint, glass)
    bool isUnlit = false;                   // colour as it is: no sun, ambient or shadow
    bool isTransparent = false;             // blended by alpha, drawn after the opaque world, far first
    bool isDoubleSided = false;             // back faces drawn too (thin cards, flags)
    bool isFogged = true;                   // hazed with distance like the rest of the world
    int drawOrder = 0; // opaque surfaces of a higher order draw after the rest: a field under everything
};

} // namespace engine
