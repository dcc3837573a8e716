/*
 * Sets up the GL objects and shader programs that drawing shares, then runs each frame from
 * snapshot to finished picture. The constructor sets isReady only when the needed programs build,
 * and Draw does nothing without it. Draw first takes the snapshot, then draws the world and its
 * debug lines, the speed effect and the 2D layer in that order, and last adds up the counts. World
 * shader variants are built on demand by WorldProgram and kept for later frames.
 */
#include "engine/render/Renderer.h"

#include "engine/core/EngineCore.h"
#include "engine/core/Log.h"
#include "engine/render/Gl.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/GpuCache.h"
#include "engine/render/PoseHistory.h"
#include "engine/render/RendererState.h"
#include "engine/render/SceneTarget.h"
#include "engine/render/SnapshotBuilder.h"

#include <cstring>
#include <string>

namespace engine {

namespace {

constexpr glm::vec3 EMPTY_SCREEN{0.05f, 0.06f, 0.08f}; // behind a scene with nothing to look through
constexpr long long SWEEP_FRAMES = 300;                // frames between looks for freed meshes

// The filter and wrap modes live in a sampler object, which overrides a texture's own settings
// while both are bound to the same unit.
unsigned MakeSampler(GLint minFilter)
{
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minFilter);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return sampler;
}

} // namespace

// The surface is held by reference and must outlive the renderer. The builder takes a reference to
// the atlas, so the atlas has to be declared, and thus constructed, before it.
Renderer::Renderer(const RenderSurface& surface, RenderSettings renderSettings)
    : surface(surface), settings(std::move(renderSettings)), atlas(std::make_unique<GlyphAtlas>()),
      builder(std::make_unique<SnapshotBuilder>(*atlas)), cache(std::make_unique<GpuCache>()),
      programs(std::make_unique<Programs>())
{
    // glGetString returns null when no context is current, which makes it a cheap test before any
    // other GL call.
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version) {
        Debug::LogError("No GL context is current: nothing is drawn");
        return;
    }
    isEs = std::strncmp(version, "OpenGL ES", 9) == 0;
    const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string renderer = name ? name : "";
    isSoftware = renderer.find("llvmpipe") != std::string::npos ||
                 renderer.find("softpipe") != std::string::npos ||
                 renderer.find("SwiftShader") != std::string::npos;
    programs->header = ShaderHeader(isEs);
    using namespace shaders;
    // The chain stops at the first program that fails. The plain world variant is built here too,
    // so a context that cannot compile the world shader is found at start and not in the middle of
    // a frame.
    isReady =
        programs->depth.Build("depth", programs->header, DEPTH_VERTEX, DEPTH_FRAGMENT) &&
        programs->depthInstanced.Build("depth instanced", programs->header + "#define INSTANCED\n",
                                       DEPTH_VERTEX, DEPTH_FRAGMENT) &&
        programs->sky.Build("sky", programs->header, SKY_VERTEX, SKY_FRAGMENT) &&
        programs->blob.Build("blob", programs->header, BLOB_VERTEX, BLOB_FRAGMENT) &&
        programs->debug.Build("debug lines", programs->header, DEBUG_VERTEX, DEBUG_FRAGMENT) &&
        programs->smooth.Build("smooth edges", programs->header, SCREEN_VERTEX, SMOOTH_FRAGMENT) &&
        programs->speed.Build("speed", programs->header, SCREEN_VERTEX, SPEED_FRAGMENT) &&
        programs->ui[0].Build("ui", programs->header, UI_VERTEX, UI_FRAGMENT) &&
        programs->ui[1].Build("ui shaped", programs->header + "#define SHAPED\n", UI_VERTEX, UI_FRAGMENT) &&
        programs->ui[2].Build("ui radial", programs->header + "#define SHAPED\n#define RADIAL\n", UI_VERTEX,
                              UI_FRAGMENT) &&
        WorldProgram(0) != nullptr;
    if (!isReady) {
        return;
    }
    atlas->Load(settings.fontPath.empty() ? GlyphAtlas::DEFAULT_FONT : settings.fontPath);
    glGenTextures(1, &atlasTexture);
    glBindTexture(GL_TEXTURE_2D, atlasTexture);
    // The atlas has one byte per texel and its rows are packed tight; GL's default alignment of 4
    // would expect padding after any row whose length is not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::SIZE, GlyphAtlas::SIZE, 0, GL_RED, GL_UNSIGNED_BYTE,
                 atlas->Texels().data());
    atlas->MarkUploaded();
    uiSampler = MakeSampler(GL_LINEAR);
    worldSampler = MakeSampler(GL_LINEAR_MIPMAP_LINEAR);

    // One triangle reaching past the screen's corners covers all of clip space from -1 to 1, with
    // no diagonal seam as two triangles would have.
    const float sky[6] = {-1.0f, -1.0f, 3.0f, -1.0f, -1.0f, 3.0f};
    glGenVertexArrays(1, &skyArray);
    glBindVertexArray(skyArray);
    glGenBuffers(1, &skyBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, skyBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(sky), sky, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindVertexArray(0);
    // Losing the shadow map is not fatal: the settings drop to LOW, so Settings() reports what is
    // really in use.
    if (settings.shadows == ShadowQuality::HIGH && !MakeShadowMap(settings.shadowMapSize)) {
        Debug::LogError("No shadow map on this context: ground shadows are soft patches only");
        settings.shadows = ShadowQuality::LOW;
    }
}

// The GL context must still be current here. GL ignores the name 0, so objects that were never
// made need no test.
Renderer::~Renderer()
{
    cache.reset();
    programs.reset();
    sceneTarget.reset();
    glDeleteTextures(1, &atlasTexture);
    glDeleteSamplers(1, &uiSampler);
    glDeleteSamplers(1, &worldSampler);
    glDeleteVertexArrays(1, &uiArray);
    glDeleteBuffers(1, &uiBuffer);
    glDeleteBuffers(1, &uiIndexBuffer);
    glDeleteVertexArrays(1, &skyArray);
    glDeleteBuffers(1, &skyBuffer);
    glDeleteVertexArrays(1, &blobArray);
    glDeleteBuffers(1, &blobBuffer);
    glDeleteVertexArrays(1, &debugArray);
    glDeleteBuffers(1, &debugBuffer);
    glDeleteFramebuffers(1, &shadowFramebuffer);
    glDeleteTextures(1, &shadowTexture);
}

// features indexes the table directly and must lie in 0..63. A failed build leaves its slot empty
// and returns null, so a later call tries again.
ShaderProgram* Renderer::WorldProgram(int features)
{
    std::unique_ptr<ShaderProgram>& program = programs->world[features];
    if (!program) {
        std::string defines = programs->header;
        // The order must match the bits of WorldFeature: features = 5 has bits 0 and 2 set and
        // defines TEXTURED and UNLIT.
        const char* names[] = {"TEXTURED", "SHADOWED", "UNLIT", "GLOSSY", "DOUBLE_SIDED", "INSTANCED"};
        for (int bit = 0; bit < 6; ++bit) {
            if (features & (1 << bit)) {
                defines += std::string("#define ") + names[bit] + "\n";
            }
        }
        program = std::make_unique<ShaderProgram>();
        if (!program->Build("world", defines, shaders::WORLD_VERTEX, shaders::WORLD_FRAGMENT)) {
            program.reset();
            return nullptr;
        }
        // The table starts at 0, which could pass for a real frame number; -1 marks that no frame
        // has set this program's shared uniforms yet.
        programs->worldFrame[features] = -1;
    }
    return program.get();
}

const TextAudit& Renderer::Texts() const
{
    return builder->Texts();
}

void Renderer::Draw()
{
    if (!isReady) {
        return;
    }
    const glm::ivec2 size = surface.DrawableSize();
    builder->Take(snapshot, size, EngineCore::Current().FindSystem<PoseHistory>());
    glViewport(0, 0, size.x, size.y);
    DrawState state;
    BeginWorldTarget(size);
    if (snapshot.hasCamera) {
        DrawWorld(state);
        DrawDebugLines(state);
        FinishWorldTarget(size);
        DrawSpeedEffect(size);
    } else {
        // glClear leaves the depth buffer alone while depth writes are off, so they are turned on
        // first.
        glDepthMask(GL_TRUE);
        glClearColor(EMPTY_SCREEN.r, EMPTY_SCREEN.g, EMPTY_SCREEN.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // Emptied with or without a camera, so lines do not pile up over frames that draw no world.
    debugLines.Clear();
    DrawUi();
    stats.framesDrawn += 1;
    stats.lastDrawCalls = state.drawCalls + uiDrawCalls;
    stats.lastTriangles = state.triangles + uiTriangles;
    stats.drawCalls += stats.lastDrawCalls;
    stats.triangles += stats.lastTriangles;
    if (stats.framesDrawn % SWEEP_FRAMES == 0) {
        cache->Sweep();
    }
}

void Renderer::Finish() const
{
    glFinish();
}

int Renderer::TakeGlErrors() const
{
    int count = 0;
    // Each glGetError call clears one flag. The cap ends the loop on a context that keeps
    // reporting an error, such as a lost one.
    while (glGetError() != GL_NO_ERROR && count < 100) {
        ++count;
    }
    return count;
}

} // namespace engine
