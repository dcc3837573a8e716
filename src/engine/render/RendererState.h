#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Shaders.h"

#include <glm/glm.hpp>

#include <array>
#include <memory>

namespace engine {

// The renderer's programs: the world's variants made on first use, and the fixed ones.
struct Renderer::Programs
{
    std::string header;
    std::array<std::unique_ptr<ShaderProgram>, WORLD_FEATURE_COUNT> world; // by WorldFeature flags
    std::array<long long, WORLD_FEATURE_COUNT> worldFrame{}; // the frame whose shared uniforms are set
    ShaderProgram depth;
    ShaderProgram depthInstanced;
    ShaderProgram sky;
    ShaderProgram blob;
    ShaderProgram debug;
    ShaderProgram smooth;            // edges smoothed over the drawn frame
    ShaderProgram speed;             // streaks and tint
    std::array<ShaderProgram, 3> ui; // plain, shaped, radial
};

// What one frame's passes share.
struct Renderer::DrawState
{
    glm::mat4 viewProjection{1.0f};
    std::array<glm::vec4, 6> planes{}; // the view's frustum, inside where dot(plane, p) >= 0
    bool hasShadow = false;
    glm::mat4 shadowMatrix{1.0f}; // world to shadow-map texture space
    glm::mat4 shadowViewProjection{1.0f};
    std::array<glm::vec4, 6> shadowPlanes{};   // the shadowed box, seen from the sun: what casts
    std::array<glm::vec4, 6> receiverPlanes{}; // the same box cut short along the sun: what can be shaded
    int drawCalls = 0;
    int triangles = 0;
};

} // namespace engine
