#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/render/DebugLines.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/FrameSnapshot.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace engine {

class GlyphAtlas;
class GpuCache;
class SceneTarget;
class ShaderProgram;
class SnapshotBuilder;
struct TextAudit;

// Where the renderer draws: the default framebuffer of the GL context current on this thread.
// The variants of the world's shader.
enum WorldFeature : int
{
    WORLD_TEXTURED = 1,
    WORLD_SHADOWED = 2,
    WORLD_UNLIT = 4,
    WORLD_GLOSSY = 8,
    WORLD_DOUBLE_SIDED = 16,
    WORLD_INSTANCED = 32,
    WORLD_FEATURE_COUNT = 64
};

class RenderSurface
{
public:
    virtual ~RenderSurface() = default;
    virtual glm::ivec2 DrawableSize() const = 0; // pixels
};

enum class ShadowQuality
{
    OFF,
    LOW, // soft patches under the objects that ask for one
    HIGH // the sun's shadow map around the followed car, soft patches beyond it
};

// How the edges of the drawn world are smoothed.
enum class AntiAliasing
{
    NONE,
    SMOOTH_PASS, // a pass over the drawn frame blends along sharp edges
    MULTISAMPLE  // four samples a pixel, resolved
};

// The player's choice of picture: low is the cheapest frame that still looks finished, high adds
// smoothed edges, the sun's shadow map with soft edges, and scenery drawn further out.
enum class GraphicsQuality
{
    LOW,
    HIGH
};

struct RenderSettings
{
    ShadowQuality shadows = ShadowQuality::HIGH;
    int shadowMapSize = 768; // texels a side: about 4 cm a texel over the shadowed square
    AntiAliasing antiAliasing = AntiAliasing::NONE;
    float detailReach = 1.0f; // scales the distance out to which fine scenery is drawn
    float worldScale = 1.0f;  // 0.5..1: share of the screen's width and height the world is drawn at
    std::string fontPath;     // empty: the system's CJK font

    static RenderSettings ForQuality(GraphicsQuality quality);
};

// Counts of the frames drawn so far.
struct RenderStats
{
    long long framesDrawn = 0;
    long long drawCalls = 0; // summed over all frames
    long long triangles = 0;
    int lastDrawCalls = 0;
    int lastTriangles = 0;
};

// The renderer: at each frame's draw point it takes a read-only snapshot of the scene (the camera,
// the visible meshes and their drawn matrices, the 2D layer in canvas order) and draws it: shadow
// map, the lit world sorted by material, the sky, ground shadows, see-through surfaces, then the 2D
// layer on top. It never changes game state, time or the random generator. Made by the program's
// drawing back end once a GL context is current; the only code with GL calls is in engine/render.
class Renderer : public EngineSystem
{
public:
    static constexpr SystemSlot SLOT = SystemSlot::RENDER;

    explicit Renderer(const RenderSurface& surface, RenderSettings settings = {});
    ~Renderer() override;

    // False when the context lacks what the renderer needs; an error line tells why.
    bool IsReady() const { return isReady; }
    bool IsEs() const { return isEs; }
    // Whether the context draws on the CPU (Mesa's llvmpipe or softpipe, SwiftShader).
    bool IsSoftware() const { return isSoftware; }

    void Draw() override;
    bool DrawsFrames() const override { return true; }

    // Reads back the frame drawn last (before it is presented).
    bool Capture(RgbImage& outImage) const;
    // Waits until the GPU has finished the frame, for honest frame times.
    void Finish() const;
    // GL errors raised since the last call (and clears them): none on a sound frame.
    int TakeGlErrors() const;

    const RenderStats& Stats() const { return stats; }
    // The drawn texts that overflowed their rectangles or showed Chinese, over the whole run.
    const TextAudit& Texts() const;
    const FrameSnapshot& LastSnapshot() const { return snapshot; }
    const RenderSettings& Settings() const { return settings; }
    // Takes other settings from the next frame on (the font stays); what the context cannot do is
    // dropped with an error line.
    void Apply(const RenderSettings& wanted);
    // Lines for this frame's world, drawn over it at the draw point and then emptied (developer tools).
    DebugLines& Lines() { return debugLines; }

private:
    struct Programs;
    struct DrawState;
    void DrawWorld(DrawState& state);
    void DrawShadowMap(DrawState& state);
    void DrawSky(const DrawState& state);
    void DrawBlobs(const DrawState& state);
    void DrawMeshes(DrawState& state, bool isTransparentPass);
    void DrawDebugLines(DrawState& state);
    void DrawUi();
    // Where the world is drawn this frame: the scene target when the frame is smoothed, else the screen.
    unsigned BeginWorldTarget(glm::ivec2 size);
    void FinishWorldTarget(glm::ivec2 size);
    void DrawSpeedEffect(glm::ivec2 size);
    bool UsesSceneTarget() const;
    void Smooth(glm::ivec2 size); // the edge-smoothing pass from the scene target to the screen
    void UploadAtlas();
    bool MakeShadowMap(int size);
    // The world's program for a set of WorldFeature flags, made on first use.
    ShaderProgram* WorldProgram(int features);

    const RenderSurface& surface;
    RenderSettings settings;
    bool isReady = false;
    bool isEs = false;
    bool isSoftware = false;
    std::unique_ptr<GlyphAtlas> atlas;
    std::unique_ptr<SnapshotBuilder> builder;
    std::unique_ptr<GpuCache> cache;
    std::unique_ptr<Programs> programs;
    FrameSnapshot snapshot;
    RenderStats stats;
    unsigned atlasTexture = 0;
    unsigned uiSampler = 0, worldSampler = 0;
    unsigned uiArray = 0, uiBuffer = 0, uiIndexBuffer = 0;
    int uiIndexQuads = 0;
    int uiDrawCalls = 0, uiTriangles = 0;
    long long frameIndex = 0;
    unsigned skyArray = 0, skyBuffer = 0;
    unsigned blobArray = 0, blobBuffer = 0;
    unsigned shadowFramebuffer = 0, shadowTexture = 0;
    DebugLines debugLines;
    unsigned debugArray = 0, debugBuffer = 0;
    float debugLineWidth = 1.0f;
    int shadowSize = 0;
    std::unique_ptr<SceneTarget> sceneTarget;
    unsigned worldFramebuffer = 0; // bound while the world is drawn
    glm::ivec2 worldSize{0};       // its size in pixels
};

} // namespace engine
