#pragma once

#include "engine/core/MeshData.h"
#include "engine/render/Material.h"
#include "engine/render/MeshInstances.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace engine {

// The view of the camera that draws.
struct CameraView
{
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    float nearClip = 0.3f;
    float farClip = 1500.0f;
};

// The scene's light and air, as the Environment component gives it.
struct EnvironmentView
{
    glm::vec3 sunDirection{0.0f, 1.0f, 0.0f}; // normalised, toward the sun
    glm::vec3 sunColor{1.0f};
    glm::vec3 skyColor{0.3f, 0.5f, 0.85f};
    glm::vec3 horizonColor{0.7f, 0.8f, 0.9f};
    glm::vec3 groundColor{0.3f};
    float ambientIntensity = 0.5f;
    glm::vec3 fogColor{0.7f, 0.8f, 0.9f};
    float fogStart = 100.0f;
    float fogEnd = 1000.0f;
    float shadowStrength = 0.6f;
    float shadowDistance = 45.0f;
    float sunDiscSize = 0.03f;
};

struct MeshDraw
{
    std::shared_ptr<const MeshData> mesh;
    std::shared_ptr<const Material> material;   // never null in a snapshot
    std::shared_ptr<const MeshData> shadowMesh; // null: the mesh casts its own shadow
    glm::mat4 model{1.0f};
    glm::vec4 tint{1.0f};
    glm::vec3 emission{0.0f};
    float glowScale = 1.0f;
    bool castsShadows = true;
    // Set: the mesh is drawn once per placement (each after model), as MeshInstances tells.
    std::shared_ptr<const InstanceList> instances;
    std::shared_ptr<const MeshData> farMesh;
    float detailDistance = 0.0f;
    float drawDistance = 0.0f;
};

// The screen's stir for the feel of speed, from the camera's ScreenEffect.
struct EffectView
{
    float streaks = 0.0f; // 0..1
    glm::vec3 tintColor{0.0f};
    float tint = 0.0f; // 0..1
    float time = 0.0f; // s, wrapped to keep float precision
    bool IsActive() const { return streaks > 0.001f || tint > 0.001f; }
};

// A soft ground shadow: a unit square on the object's XZ plane, scaled and placed by model.
struct BlobDraw
{
    glm::mat4 model{1.0f};
    float opacity = 0.5f;
};

// One quad of the 2D layer, in drawable pixels from the top left.
struct UiQuad
{
    enum class Fill
    {
        NONE,
        HORIZONTAL, // from the left
        VERTICAL,   // from the bottom
        RADIAL      // clockwise from the top
    };
    glm::vec2 min{0.0f}, max{0.0f};
    glm::vec2 uvMin{0.0f}, uvMax{1.0f};
    glm::vec4 color{1.0f};
    std::shared_ptr<const Picture> picture; // none: the glyph atlas (glyphs, or its white texel)
    bool isGlyph = false;                   // from the atlas: its coverage is the alpha
    Fill fill = Fill::NONE;
    float fillAmount = 1.0f;
    float cornerRadius = 0.0f; // drawable pixels
    float bevel = 0.0f;        // 0..1: a light top edge and a darker foot, for pressable controls
};

// Everything a frame draws, taken at the frame's draw point. It holds copies and shared data only, so
// drawing it never touches the scene.
struct FrameSnapshot
{
    bool hasCamera = false;
    CameraView camera;
    EnvironmentView environment;
    EffectView effect;
    glm::vec3 shadowFocus{0.0f};
    std::vector<MeshDraw> meshes;
    std::vector<BlobDraw> blobs;
    std::vector<UiQuad> ui;
    glm::ivec2 drawableSize{0};

    void Clear()
    {
        hasCamera = false;
        effect = {};
        meshes.clear();
        blobs.clear();
        ui.clear();
    }
};

} // namespace engine
